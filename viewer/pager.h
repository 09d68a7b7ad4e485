// Shows the payload line by line with the more prompt at every screenful;
// returns at the end of the text or when Esc waits after a line.
#pragma once

namespace viewer {

void RunPager();

}  // namespace viewer
