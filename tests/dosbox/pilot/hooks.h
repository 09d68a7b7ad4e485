// Puts the pilot's interrupt hooks (hooks.S) in place and takes them away.
#pragma once

namespace pilot {

void InstallHooks();
void RemoveHooks();

}  // namespace pilot
