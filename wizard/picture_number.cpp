/*
 * Produces picture numbers from one shared state; the same seed repeats the same sequence.
 */
#include "wizard/picture_number.h"

#include <cstdint>

namespace {
std::uint32_t g_state = 1;
}

void SeedPictureNumbers(unsigned seed) {
  g_state = seed;
}

int NextPictureNumber() {
  // Unsigned arithmetic wraps at 32 bits, as the generator needs. From state 1 it gives 2745024,
  // and the number returned is 41.
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}
