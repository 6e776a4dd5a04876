/*
 * Plain integer value types for positions, extents and half-open rectangles, all zero until set.
 */
#pragma once

#include <cstdint>

struct POINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct SIZE {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  // With left 10 and right 30 the width is 20, covering x from 10 to 29.
  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  // Inside when left <= x < right and top <= y < bottom.
  bool Contains(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};
