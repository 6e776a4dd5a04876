/*
 * Converts between QImage and a packed DIB, which is a BMP file without its 14-byte file header.
 * Writing yields uncompressed 24-bit rows, built by hand. Reading checks the sizes the header
 * claims, puts a file header in front and leaves the decoding to Qt's BMP reader. Numbers go
 * through byte-wise little-endian helpers, so neither alignment nor the host's byte order matters.
 */
#include "platform/ui/packed_dib.h"

#include <QByteArray>

#include <cstring>
#include <limits>

namespace {
constexpr std::size_t kInfoHeader = 40;
constexpr std::size_t kFileHeader = 14;

void Put16(std::uint8_t* at, std::uint32_t value) {
  at[0] = value & 0xFF;
  at[1] = (value >> 8) & 0xFF;
}
void Put32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    at[i] = (value >> (8 * i)) & 0xFF;
}
std::uint32_t Get32(const std::uint8_t* at) {
  return at[0] | (at[1] << 8) | (at[2] << 16) | (std::uint32_t(at[3]) << 24);
}
std::uint16_t Get16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
} // namespace

std::vector<std::uint8_t> PackedDibFromImage(const QImage& source) {
  if (source.isNull())
    return {};
  QImage image = source.convertToFormat(QImage::Format_RGB888);
  const std::size_t width = image.width(), height = image.height();
  // Rows are padded to a multiple of 4 bytes: width 5 needs 15, and 15 + 3 rounded down to a
  // multiple of 4 is 16.
  const std::size_t stride = (width * 3 + 3) & ~std::size_t(3);
  std::vector<std::uint8_t> dib(kInfoHeader + stride * height, 0);
  std::uint8_t* header = dib.data();
  Put32(header, kInfoHeader);
  Put32(header + 4, static_cast<std::uint32_t>(width));
  Put32(header + 8, static_cast<std::uint32_t>(height));
  Put16(header + 12, 1);
  Put16(header + 14, 24);
  Put32(header + 20, static_cast<std::uint32_t>(stride * height));
  Put32(header + 24, 2835); // 72 dots per inch
  Put32(header + 28, 2835);
  for (std::size_t y = 0; y < height; ++y) {
    // A positive height means the bottom row comes first.
    const uchar* in = image.constScanLine(static_cast<int>(height - 1 - y));
    std::uint8_t* out = dib.data() + kInfoHeader + y * stride;
    for (std::size_t x = 0; x < width; ++x) {
      // RGB888 holds red first, a DIB blue first, so the outer two bytes change places.
      out[3 * x] = in[3 * x + 2];
      out[3 * x + 1] = in[3 * x + 1];
      out[3 * x + 2] = in[3 * x];
    }
  }
  return dib;
}

QImage ImageFromPackedDib(std::span<const std::uint8_t> dib) {
  // The upper limit lets the file size, with the file header added, fit its 32-bit field.
  if (dib.size() < kInfoHeader || dib.size() > std::numeric_limits<std::uint32_t>::max() - kFileHeader)
    return {};
  std::uint32_t headerSize = Get32(dib.data());
  if (headerSize < kInfoHeader || headerSize > dib.size())
    return {};
  std::uint16_t bits = Get16(dib.data() + 14);
  std::uint32_t compression = Get32(dib.data() + 16);
  std::uint32_t colours = Get32(dib.data() + 32);
  // Zero stands for the full palette, 256 entries at 8 bits.
  if (colours == 0 && bits <= 8)
    colours = 1u << bits;
  if (colours > 256)
    return {};
  std::size_t masks = (compression == 3 && headerSize == kInfoHeader) ? 12 : 0; // BI_BITFIELDS
  // Where the pixels start in the file: 14 + 40 = 54 for 24-bit without a palette, 14 + 40 + 256 *
  // 4 = 1078 for a full 8-bit one.
  std::size_t offset = kFileHeader + headerSize + masks + std::size_t(colours) * 4;
  // Uncompressed rows must all be there: the reader would make up the rest.
  if (compression == 0 || compression == 3) {
    auto width = static_cast<std::int32_t>(Get32(dib.data() + 4));
    auto height = static_cast<std::int32_t>(Get32(dib.data() + 8));
    if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min() || bits == 0 ||
        bits > 32)
      return {};
    std::uint64_t stride = ((std::uint64_t(width) * bits + 31) / 32) * 4;
    std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -std::int64_t(height) : height);
    // The offset counts the file header, which dib lacks. The limits on width, height and bits
    // keep the sum within 64 bits.
    if (offset - kFileHeader + stride * rows > dib.size())
      return {};
  }
  // Qt's reader checks the rest; it only needs the file header in front.
  QByteArray file(static_cast<qsizetype>(kFileHeader), '\0');
  file[0] = 'B';
  file[1] = 'M';
  auto* fileHeader = reinterpret_cast<std::uint8_t*>(file.data());
  Put32(fileHeader + 2, static_cast<std::uint32_t>(kFileHeader + dib.size()));
  Put32(fileHeader + 10, static_cast<std::uint32_t>(offset));
  file.append(reinterpret_cast<const char*>(dib.data()), static_cast<qsizetype>(dib.size()));
  return QImage::fromData(file, "BMP");
}
