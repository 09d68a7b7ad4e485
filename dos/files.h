// DOS file services through handles.  Every call returns the DOS error code,
// 0 when it worked.  Paths are NUL-terminated.
#pragma once

#include <stdint.h>

namespace dos {

using Handle = uint16_t;

namespace access {
constexpr uint8_t Read = 0, Write = 1, ReadWrite = 2;
}

namespace seek {
constexpr uint8_t FromStart = 0, FromCurrent = 1, FromEnd = 2;
}

uint16_t Open(const char* path, uint8_t access_mode, Handle& handle);
uint16_t Create(const char* path, uint16_t attributes, Handle& handle);
uint16_t Close(Handle handle);
uint16_t Read(Handle handle, void* buffer, uint16_t count, uint16_t& done);
uint16_t Seek(Handle handle, uint8_t method, int32_t offset, uint32_t& position);

}  // namespace dos
