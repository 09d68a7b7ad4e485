// The memory routines g++ may call on its own, even in freestanding code.
#include <stddef.h>

extern "C" {

void* memcpy(void* to, const void* from, size_t count) {
  // The string instruction advances `to`, so the start is kept for the return value.
  void* result = to;
  asm volatile("rep movsb" : "+D"(to), "+S"(from), "+c"(count) : : "memory");
  return result;
}

void* memmove(void* to, const void* from, size_t count) {
  // Copying upwards is right even for overlapping blocks when the target lies lower.
  if (to <= from) return memcpy(to, from, count);
  void* result = to;
  char* last_to = static_cast<char*>(to) + count - 1;
  const char* last_from = static_cast<const char*>(from) + count - 1;
  // Runs from the last byte down, so overlapped source bytes are read before they are overwritten;
  // cld restores the upward direction the other routines here rely on.
  asm volatile("std\n\trep movsb\n\tcld" : "+D"(last_to), "+S"(last_from), "+c"(count) : : "memory");
  return result;
}

void* memset(void* to, int value, size_t count) {
  void* result = to;
  asm volatile("rep stosb" : "+D"(to), "+c"(count) : "a"(value) : "memory");
  return result;
}

int memcmp(const void* a, const void* b, size_t count) {
  const unsigned char* x = static_cast<const unsigned char*>(a);
  const unsigned char* y = static_cast<const unsigned char*>(b);
  for (; count; --count, ++x, ++y)
    if (*x != *y) return *x - *y;
  // Also the result for a count of 0.
  return 0;
}

}
