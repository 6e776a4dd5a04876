#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/device_context.h"
#include "platform/core/dib.h"
#include "platform/core/file.h"
#include "platform/core/geometry.h"
#include "platform/core/global_memory.h"
#include "platform/core/palette.h"
#include "platform/core/win_types.h"

#include <cstdint>
#include <string_view>

// A device bitmap made from the named bitmap resource (the name compared
// without regard to case); the caller deletes it with DeleteObject. Null when
// the program holds no such resource or it is not a readable bitmap.
HBITMAP LoadResourceBitmap(std::string_view name);

// Makes the named resource's device bitmap now, and a copy of it that the
// next LoadResourceBitmap of that resource hands out, so that load writes no
// pixels. Safe on any thread: for pictures made while the program starts.
// Returns the bitmap as every load of it makes it (it stays as it is while
// the program runs; not to be deleted), or null.
const BitmapObject* MakeResourceBitmapAhead(std::string_view name);

// A palette of the packed DIB's colour table: 2^biBitCount entries for up to
// 8 bits (biClrUsed is not consulted; the table is read right after a 40-byte
// header), and their number in *count. Null and 0 for deeper DIBs.
HPALETTE CreateDibPalette(const void* dib, int* count);

// Colour-table entries of a DIB: biClrUsed when set, else 2, 16 or 256 for
// 1, 4 or 8 bits, else 0. Cut to 16 bits.
std::uint16_t DibNumColors(const BITMAPINFOHEADER* header);

// 4 x DibNumColors, cut to 16 bits.
std::uint16_t DibPaletteSize(const BITMAPINFOHEADER* header);

// Attaches to bitmap (holding no handle) a top-down 24-bit DIB section of
// rect's size. FALSE, and bitmap stays empty, when none could be made.
BOOL CreateDib24(CDC* dc, CBitmap* bitmap, const RECT* rect);

// Copies the pixels inside rect from source to the same place in
// destination, through memory contexts compatible with dc (or the screen).
void CopyBitmapRect(CDC* dc, CBitmap* source, CBitmap* destination, const RECT* rect);

// Writes into frame the rectangle the picture takes when fitted into frame
// less the margins, keeping its proportions and never growing it; with centre
// set, centred in the full frame. picture is moved to the origin. A picture
// of no width or height is not scaled, only cut to the available size.
void FitRectInFrame(RECT* frame, RECT* picture, std::int16_t centre, std::int16_t marginX,
                    std::int16_t marginY);

// Writes the packed DIB as a .bmp file at file's position: 1 when written, 0
// when the handle is null, cannot be locked or holds less than its header
// says (nothing is then written). Uncompressed DIBs get their computed
// biSizeImage. Write errors throw CFileException after the DIB is unlocked.
int SaveDibAsBmp(HGLOBAL dib, CFile* file);
