/*
 * Builds JPEG marker bytes in memory, so that tests can give a picture any orientation in either
 * byte order. ExifPayload makes the payload, and WithSegment wraps it and puts it into a picture.
 */
#include "tests/support/jpeg_markers.h"

namespace {

void Put(std::string& out, std::uint32_t value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
    out += static_cast<char>((value >> shift) & 0xFF);
  }
}

} // namespace

std::string ExifPayload(int orientation, bool bigEndian) {
  const std::string make("Camera\0\0", 8);
  std::string tiff = bigEndian ? "MM" : "II";
  Put(tiff, 42, 2, bigEndian);
  Put(tiff, 8, 4, bigEndian); // IFD0 right after the header
  Put(tiff, 2, 2, bigEndian);
  Put(tiff, 0x010F, 2, bigEndian); // Make, ASCII, stored after the IFD
  Put(tiff, 2, 2, bigEndian);
  Put(tiff, static_cast<std::uint32_t>(make.size()), 4, bigEndian);
  // The Make text does not fit the entry's four bytes, so its offset stands here: 8 header + 2
  // count + 24 entries + 4 next-IFD = 38, where make is appended.
  Put(tiff, 8 + 2 + 2 * 12 + 4, 4, bigEndian);
  Put(tiff, 0x0112, 2, bigEndian); // Orientation, one SHORT
  Put(tiff, 3, 2, bigEndian);
  Put(tiff, 1, 4, bigEndian);
  Put(tiff, static_cast<std::uint32_t>(orientation), 2, bigEndian);
  Put(tiff, 0, 2, bigEndian);
  Put(tiff, 0, 4, bigEndian); // no next IFD
  return std::string("Exif\0\0", 6) + tiff + make;
}

std::string WithSegment(const std::string& jpeg, std::uint8_t code, const std::string& payload) {
  std::string segment = {'\xFF', static_cast<char>(code)};
  // The length counts its own two bytes, so a payload of 10 gives 12; it is big-endian whatever
  // the payload uses.
  Put(segment, static_cast<std::uint32_t>(payload.size() + 2), 2, true);
  return jpeg.substr(0, 2) + segment + payload + jpeg.substr(2);
}
