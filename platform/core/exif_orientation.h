#pragma once

#include <cstdint>
#include <span>
#include <vector>

// How the stored rows of a photo must be turned or mirrored to stand
// upright, as the EXIF orientation tag says: 1 as stored, 2 mirrored left to
// right, 3 turned half round, 4 mirrored top to bottom, 5 mirrored along the
// top-left diagonal, 6 turned a quarter clockwise, 7 mirrored along the
// top-right diagonal, 8 turned a quarter anticlockwise.
inline constexpr int kOrientationUpright = 1;

// The orientation in the payload of an APP1 marker (what follows its length
// field). kOrientationUpright when the payload is not EXIF, has no
// orientation tag, or is malformed; never reads outside the payload.
int ExifOrientation(std::span<const std::uint8_t> app1);

// Whether turning the picture upright swaps its width and height (5 to 8).
constexpr bool OrientationSwapsSides(int orientation) {
  return orientation >= 5 && orientation <= 8;
}

// Turns a 24-bit DIB upright: rows are bottom-up, each padded to 4 bytes;
// width and height become the upright ones. False (and nothing changed) when
// memory runs out.
bool OrientDib24(int orientation, int& width, int& height, std::vector<std::uint8_t>& rows);
