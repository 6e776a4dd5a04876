#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/palette.h"
#include "platform/core/win_types.h"

#include <cstdint>

enum : int { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };
enum : std::uint32_t { SRCCOPY = 0x00CC0020 };
enum : int { BITSPIXEL = 12, SIZEPALETTE = 104, RASTERCAPS = 38 };
enum : int { RC_PALETTE = 0x0100 };

// A drawing context. Drawing lands in the bitmap selected into it; a context
// with none selected (the screen's, or a fresh memory context) draws nothing.
// The display is true-colour: palettes can be selected and realised but do
// not change colours.
class CDC {
public:
  CDC() = default;
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Makes this a memory context compatible with reference (or the screen).
  BOOL CreateCompatibleDC(CDC* reference);

  // Selects a bitmap to draw into; returns the one it replaces (null at
  // first). The context does not own it.
  HBITMAP SelectObject(HBITMAP bitmap);
  HBITMAP SelectObject(CBitmap* bitmap) { return SelectObject(bitmap ? bitmap->GetSafeHandle() : nullptr); }
  HBITMAP GetCurrentBitmap() const { return m_bitmap; }

  // Selects a palette and returns the previous one.
  HPALETTE SelectPalette(HPALETTE palette, BOOL forceBackground);
  HPALETTE GetCurrentPalette() const { return m_palette; }
  // Number of entries mapped into the system palette: always 0 here.
  unsigned RealizePalette();

  // Sets COLORONCOLOR (and its synonyms) or HALFTONE; returns the previous
  // mode, 0 for an unknown one.
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const { return m_stretchMode; }

  // Copies w x h pixels from (sx, sy) in source's bitmap to (x, y) here,
  // clipped to both bitmaps. Only SRCCOPY; FALSE without two bitmaps.
  BOOL BitBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, std::uint32_t rop);

  // BITSPIXEL 32, SIZEPALETTE 0, RASTERCAPS without RC_PALETTE.
  int GetDeviceCaps(int index) const;

private:
  HBITMAP m_bitmap = nullptr;
  HPALETTE m_palette = nullptr;
  int m_stretchMode = BLACKONWHITE;
};

using HDC = CDC*;

// The context of the whole screen (for window null); give it back with
// ReleaseDC.
HDC GetDC(void* window);
int ReleaseDC(void* window, HDC dc);
