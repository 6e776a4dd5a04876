#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define FOLIVO_SCAN_AVX2 1
#endif

// Scanning for a few special bytes sets the speed of page building: pages
// are mostly plain text between them. Where the processor allows, sixteen
// bytes are looked at in one step. A byte set is a type with Contains(char)
// and, with SSE2, Matches(block): a bit per byte of the block in the set.

// The template mark-up: ? [ ] { }.
struct MarkupBytes {
  static bool Contains(char c) { return c == '?' || c == '[' || c == ']' || c == '{' || c == '}'; }
#if defined(__SSE2__)
  static unsigned Matches(__m128i block) {
    // [ ] and { } differ only in bit 5, so one OR folds them together.
    const __m128i folded = _mm_or_si128(block, _mm_set1_epi8(0x20));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8('{')), _mm_cmpeq_epi8(folded, _mm_set1_epi8('}'))),
        _mm_cmpeq_epi8(block, _mm_set1_epi8('?')));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
  }
#endif
#if FOLIVO_SCAN_AVX2
  __attribute__((target("avx2"))) static unsigned Matches(__m256i block) {
    const __m256i folded = _mm256_or_si256(block, _mm256_set1_epi8(0x20));
    const __m256i hits = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('{')),
                                                         _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('}'))),
                                         _mm256_cmpeq_epi8(block, _mm256_set1_epi8('?')));
    return static_cast<unsigned>(_mm256_movemask_epi8(hits));
  }
#endif
};

// The Windows-1252 letters past ASCII (0x80 to 0xFF): the bytes of an
// element text that a page writes as UTF-8.
struct HighBytes {
  static bool Contains(char c) { return static_cast<unsigned char>(c) >= 0x80; }
#if defined(__SSE2__)
  static unsigned Matches(__m128i block) {
    return static_cast<unsigned>(_mm_movemask_epi8(block));
  }
#endif
#if FOLIVO_SCAN_AVX2
  __attribute__((target("avx2"))) static unsigned Matches(__m256i block) {
    return static_cast<unsigned>(_mm256_movemask_epi8(block));
  }
#endif
};

// What stops the copy of text 1 or 2: a line break or a letter past ASCII.
struct LineBreakOrHighBytes {
  static bool Contains(char c) { return c == '\r' || c == '\n' || HighBytes::Contains(c); }
#if defined(__SSE2__)
  static unsigned Matches(__m128i block) {
    const __m128i hits =
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(hits, block)));
  }
#endif
#if FOLIVO_SCAN_AVX2
  __attribute__((target("avx2"))) static unsigned Matches(__m256i block) {
    const __m256i hits = _mm256_or_si256(_mm256_cmpeq_epi8(block, _mm256_set1_epi8('\r')),
                                         _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\n')));
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_or_si256(hits, block)));
  }
#endif
};

namespace byte_scan {
#if defined(__SSE2__)
inline __m128i Load(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
inline void Store(char* at, __m128i block) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at), block);
}
inline std::size_t Lowest(unsigned mask) {
  return static_cast<std::size_t>(__builtin_ctz(mask));
}
#endif

// Copies (when out is not null) and scans; see FindAny and CopyUntilAny.
template <class Set, bool kCopy>
inline __attribute__((always_inline)) std::size_t Scan(const char* bytes, std::size_t size, char* out) {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (size >= 16) {
    for (; i + 32 <= size; i += 32) {
      const __m128i a = Load(bytes + i);
      const __m128i b = Load(bytes + i + 16);
      if constexpr (kCopy) {
        Store(out + i, a);
        Store(out + i + 16, b);
      }
      if (unsigned mask = Set::Matches(a) | Set::Matches(b) << 16)
        return i + Lowest(mask);
    }
    for (; i + 16 <= size; i += 16) {
      const __m128i a = Load(bytes + i);
      if constexpr (kCopy)
        Store(out + i, a);
      if (unsigned mask = Set::Matches(a))
        return i + Lowest(mask);
    }
    if (i == size)
      return size;
    // The last block overlaps bytes already looked at; their bits are dropped.
    const std::size_t last = size - 16;
    const __m128i a = Load(bytes + last);
    if constexpr (kCopy)
      Store(out + last, a);
    const unsigned mask = Set::Matches(a) >> (i - last);
    return mask ? i + Lowest(mask) : size;
  }
#endif
  for (; i < size; ++i) {
    if (Set::Contains(bytes[i]))
      return i;
    if constexpr (kCopy)
      out[i] = bytes[i];
  }
  return size;
}
#if FOLIVO_SCAN_AVX2
// The same with 32 bytes a step, for processors that have AVX2; the rest
// (under 32 bytes) goes to the plain scan.
template <class Set, bool kCopy>
__attribute__((target("avx2"))) std::size_t ScanAvx2(const char* bytes, std::size_t size, char* out) {
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
    if constexpr (kCopy)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), a);
    if (unsigned mask = Set::Matches(a))
      return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return i + Scan<Set, kCopy>(bytes + i, size - i, kCopy ? out + i : nullptr);
}

inline bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// Long stretches take the widest scan the processor has.
template <class Set, bool kCopy> inline std::size_t ScanBest(const char* bytes, std::size_t size, char* out) {
#if FOLIVO_SCAN_AVX2
  if (size >= 64 && HasAvx2())
    return ScanAvx2<Set, kCopy>(bytes, size, out);
#endif
  return Scan<Set, kCopy>(bytes, size, out);
}
} // namespace byte_scan

// Index of the first byte in [bytes, bytes + size) that is in Set, or size.
template <class Set> std::size_t FindAny(const char* bytes, std::size_t size) {
  return byte_scan::ScanBest<Set, false>(bytes, size, nullptr);
}

// Copies bytes to out up to the first byte in Set, or all size bytes, and
// returns how many it copied. Bytes of out up to size may be written beyond
// the returned count; nothing past out + size is.
template <class Set> inline std::size_t CopyUntilAny(const char* bytes, std::size_t size, char* out) {
  return byte_scan::ScanBest<Set, true>(bytes, size, out);
}
