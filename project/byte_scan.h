#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Index of the first byte in [bytes, bytes + size) that equals one of Wanted,
// or size when there is none. Pages are mostly plain text between a few
// special bytes, so this scan, sixteen bytes at a time where the processor
// allows, sets the speed of page building.
template <char... Wanted> std::size_t FindAnyOf(const char* bytes, std::size_t size) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= size; i += 16) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Wanted)))), ...);
    if (int mask = _mm_movemask_epi8(hits))
      return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; i < size; ++i)
    if (((bytes[i] == Wanted) || ...))
      return i;
  return size;
}
