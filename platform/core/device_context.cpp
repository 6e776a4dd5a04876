/*
 * Implements a drawing context as three plain values: the selected bitmap, the palette and the
 * stretch mode. Selecting swaps a pointer and hands back the old one without freeing either, so a
 * caller can restore it later. BitBlt is what changes pixels, and it needs a bitmap selected in
 * both contexts first. A context from GetDC is allocated there and deleted by ReleaseDC.
 */
#include "platform/core/device_context.h"

#include <algorithm>
#include <utility>
#include <vector>

BOOL CDC::CreateCompatibleDC(CDC* /*reference*/) {
  m_bitmap = nullptr;
  m_palette = nullptr;
  m_stretchMode = BLACKONWHITE;
  return TRUE;
}

HBITMAP CDC::SelectObject(HBITMAP bitmap) {
  return std::exchange(m_bitmap, bitmap);
}

HPALETTE CDC::SelectPalette(HPALETTE palette, BOOL /*forceBackground*/) {
  return std::exchange(m_palette, palette);
}

unsigned CDC::RealizePalette() {
  return 0;
}

int CDC::SetStretchBltMode(int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE)
    return 0;
  return std::exchange(m_stretchMode, mode);
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, std::uint32_t rop) {
  if (rop != SRCCOPY || source == nullptr || m_bitmap == nullptr || source->m_bitmap == nullptr)
    return FALSE;
  BitmapObject& dst = *m_bitmap;
  const BitmapObject& src = *source->m_bitmap;
  // Clip the rectangle against both bitmaps, moving source and destination
  // together.
  std::int64_t x0 = x, y0 = y, sx0 = sx, sy0 = sy, x1 = std::int64_t{x} + w, y1 = std::int64_t{y} + h;
  // An overhang on the left moves the source too: x = -3 with sx = 0 becomes x0 = 0 and sx0 = 3,
  // so source column 3 lands at the edge.
  if (x0 < 0) {
    sx0 -= x0;
    x0 = 0;
  }
  if (y0 < 0) {
    sy0 -= y0;
    y0 = 0;
  }
  if (sx0 < 0) {
    x0 -= sx0;
    sx0 = 0;
  }
  if (sy0 < 0) {
    y0 -= sy0;
    sy0 = 0;
  }
  // The ends are cut after the starts have settled, since the source's limit is measured from the
  // final x0 and sx0. An end at or before its start, as a negative w gives, copies nothing and
  // still returns TRUE.
  x1 = std::min<std::int64_t>({x1, dst.width, x0 + (src.width - sx0)});
  y1 = std::min<std::int64_t>({y1, dst.height, y0 + (src.height - sy0)});
  // A copy within one bitmap reads from a snapshot, so overlapping parts are
  // not read after they were written.
  std::vector<std::uint32_t> snapshot;
  const std::uint32_t* from = src.pixels.data();
  if (&dst == &src) {
    snapshot = src.pixels;
    from = snapshot.data();
  }
  for (std::int64_t row = y0; row < y1; ++row)
    for (std::int64_t col = x0; col < x1; ++col)
      dst.At(static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)) =
          from[static_cast<std::size_t>((sy0 + row - y0) * src.width + (sx0 + col - x0))];
  return TRUE;
}

int CDC::GetDeviceCaps(int index) const {
  switch (index) {
  case BITSPIXEL:
    return 32;
  default:
    return 0;
  }
}

HDC GetDC(void* /*window*/) {
  return new CDC;
}

int ReleaseDC(void* /*window*/, HDC dc) {
  delete dc;
  return 1;
}
