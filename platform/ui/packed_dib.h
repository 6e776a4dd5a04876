#pragma once

#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

// A packed device-independent bitmap: the 40-byte header, the colour table
// and the pixel rows bottom-up, each padded to 4 bytes, as the clipboard's
// bitmap format holds it.

// image as a 24-bit packed DIB (blue, green, red); empty for a null image.
std::vector<std::uint8_t> PackedDibFromImage(const QImage& image);

// The picture of a packed DIB; a null image when the bytes are not a
// bitmap that can be decoded.
QImage ImageFromPackedDib(std::span<const std::uint8_t> dib);
