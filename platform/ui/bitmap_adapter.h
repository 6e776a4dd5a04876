#pragma once

#include "platform/core/bitmap.h"

#include <QPixmap>

#include <cstdint>
#include <span>
#include <string_view>

// Where bitmaps of the program turn into pixmaps that controls can show.

// The picture of a .bmp file's bytes; a null pixmap when they do not decode.
QPixmap PixmapFromBmp(std::span<const std::uint8_t> bytes);

// The named bitmap resource as a pixmap; a null pixmap when there is none.
QPixmap LoadResourcePixmap(std::string_view name);

// A device bitmap as a pixmap (a copy); a null pixmap for a null handle.
QPixmap PixmapFromBitmap(HBITMAP bitmap);

// Makes the image of a small bitmap ahead, on any thread and before the
// application object, for a PixmapFromBitmap of the same pixels to take.
void MakePixmapImageAhead(const BitmapObject& bitmap);
