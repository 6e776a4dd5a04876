#pragma once

#include "platform/core/device_context.h"
#include "platform/core/dib.h"

#include <cstdint>

// Draws the source rectangle (sx, sy, sw, sh) of a DIB (sy counted from the
// DIB's bottom row, as the platform does) into the destination rectangle of
// the bitmap selected in dc, scaled. In HALFTONE mode every destination pixel
// is the area-weighted average of the source pixels it covers; in the other
// modes it takes the nearest source pixel. The DIB may be any format that
// DibRowReader reads. Only SRCCOPY. Returns the number of source rows drawn
// from, 0 when nothing could be drawn (bad format, empty rectangle, no
// bitmap selected).
int StretchDIBits(CDC* dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, unsigned usage, std::uint32_t rop);
