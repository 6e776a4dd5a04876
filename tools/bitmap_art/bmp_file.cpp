/*
 * Builds an 8-bit bitmap in memory and writes byte vectors to disk. EncodeBmp8 appends the
 * headers, the colour table and the rows in file order, using the Put helpers for low-byte-first
 * numbers. WriteFileBytes knows nothing of the format, so it serves PNG data as well.
 */
#include "tools/bitmap_art/bmp_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace art {
namespace {

void Put16(std::vector<char>& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

} // namespace

std::vector<char> EncodeBmp8(const IndexedImage& image) {
  // Rounds a row up to whole 4-byte units: a width of 101 gives (808 + 31) >> 5 = 26 units, or 104
  // bytes.
  const std::uint32_t rowBytes = ((8u * image.width + 31) >> 5) * 4;
  const std::uint32_t pixelBytes = rowBytes * image.height;
  const std::uint32_t offBits = 14 + 40 + 256 * 4;
  std::vector<char> out;
  out.reserve(offBits + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offBits + pixelBytes);
  Put32(out, 0);
  Put32(out, offBits);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(image.height));
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0); // BI_RGB
  Put32(out, pixelBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  // Entries are stored blue, green, red and a zero byte.
  for (std::uint32_t rgb : ColourTable()) {
    out.push_back(static_cast<char>(rgb & 0xff));
    out.push_back(static_cast<char>((rgb >> 8) & 0xff));
    out.push_back(static_cast<char>((rgb >> 16) & 0xff));
    out.push_back(0);
  }
  // A positive height in the header means the bottom row comes first.
  for (int y = image.height - 1; y >= 0; --y) {
    const auto* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
    out.insert(out.end(), row, row + image.width);
    out.resize(out.size() + (rowBytes - image.width), 0);
  }
  return out;
}

void WriteFileBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Stream errors stick, so this one test also catches a failed open or write.
  if (!file.flush())
    throw std::runtime_error("cannot write " + path);
}

} // namespace art
