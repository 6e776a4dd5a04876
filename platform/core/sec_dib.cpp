#include "platform/core/sec_dib.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

std::uint16_t Le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Expands RLE8 or RLE4 data into bottom-up rows of 8 or 4 bits. Pixels the
// data leaves out stay index 0; runs past the picture are dropped.
bool DecodeRle(std::span<const std::uint8_t> data, bool four, int width, int height, std::size_t stride,
               std::vector<std::uint8_t>& rows) {
  auto set = [&](int x, int y, unsigned index) {
    if (x < 0 || x >= width || y < 0 || y >= height)
      return;
    std::uint8_t* row = &rows[static_cast<std::size_t>(y) * stride];
    if (!four) {
      row[x] = static_cast<std::uint8_t>(index);
      return;
    }
    std::uint8_t& b = row[x / 2];
    b = (x & 1) ? static_cast<std::uint8_t>((b & 0xF0) | (index & 0x0F))
                : static_cast<std::uint8_t>((b & 0x0F) | (index << 4));
  };
  std::size_t i = 0;
  int x = 0, y = 0;
  while (i + 1 < data.size()) {
    unsigned count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      for (unsigned k = 0; k < count; ++k)
        set(x++, y, four ? ((k & 1) ? value & 0x0F : value >> 4) : value);
      continue;
    }
    if (value == 0) { // end of line
      x = 0;
      ++y;
    } else if (value == 1) { // end of picture
      return true;
    } else if (value == 2) { // delta
      if (i + 1 >= data.size())
        return false;
      x += data[i];
      y += data[i + 1];
      i += 2;
    } else { // absolute run of value pixels, padded to 16 bits
      std::size_t bytes = four ? (value + 1) / 2 : value;
      if (i + bytes > data.size())
        return false;
      for (unsigned k = 0; k < value; ++k) {
        unsigned index = four ? ((k & 1) ? data[i + k / 2] & 0x0F : data[i + k / 2] >> 4) : data[i + k];
        set(x++, y, index);
      }
      i += (bytes + 1) & ~std::size_t{1};
    }
    if (y >= height)
      return true;
  }
  // Data that ends without its end mark still gives the rows it reached.
  return true;
}

} // namespace

BOOL SECDib::LoadFromMemory(std::span<const std::uint8_t> file) {
  if (file.size() < kBitmapFileHeaderSize + 12 || file[0] != 'B' || file[1] != 'M')
    return FALSE;
  std::uint32_t offBits = Le32(&file[10]);
  const std::uint8_t* h = &file[kBitmapFileHeaderSize];
  std::size_t rest = file.size() - kBitmapFileHeaderSize;
  std::uint32_t headerSize = Le32(h);

  BITMAPINFOHEADER header;
  std::size_t entrySize = 4;
  if (headerSize == 12) {
    header.biWidth = Le16(h + 4);
    header.biHeight = Le16(h + 6);
    header.biBitCount = Le16(h + 10);
    entrySize = 3;
  } else if (headerSize >= 40 && headerSize <= rest) {
    std::memcpy(&header, h, sizeof header);
  } else {
    return FALSE;
  }
  std::uint32_t compression = header.biCompression;
  int bitCount = header.biBitCount;
  if (compression == 6) // alpha bit fields: the colour masks are read the same way
    compression = BI_BITFIELDS;
  bool known =
      bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
  if (!known || (compression == BI_RLE8 && bitCount != 8) || (compression == BI_RLE4 && bitCount != 4) ||
      (compression == BI_BITFIELDS && bitCount != 16 && bitCount != 32) || compression > BI_BITFIELDS)
    return FALSE;
  if (header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == INT32_MIN)
    return FALSE;
  bool topDown = header.biHeight < 0;
  std::int64_t width = header.biWidth, height = topDown ? -std::int64_t{header.biHeight} : header.biHeight;
  if (width * height > kMaxBitmapPixels || (topDown && compression != BI_RGB && compression != BI_BITFIELDS))
    return FALSE;

  // Colour table or masks, right after the header.
  std::size_t tableAt = headerSize;
  std::vector<std::uint8_t> colours;
  if (bitCount <= 8) {
    std::size_t entries = std::size_t{1} << bitCount;
    std::size_t stated = header.biClrUsed != 0 && header.biClrUsed < entries ? header.biClrUsed : entries;
    colours.assign(entries * 4, 0);
    for (std::size_t k = 0; k < stated && tableAt + (k + 1) * entrySize <= rest; ++k)
      std::memcpy(&colours[k * 4], h + tableAt + k * entrySize, 3);
  } else if (compression == BI_BITFIELDS) {
    // Masks follow a 40-byte header; larger headers hold them at offset 40.
    std::size_t masksAt = 40;
    if (masksAt + 12 > rest)
      return FALSE;
    colours.assign(h + masksAt, h + masksAt + 12);
  }

  std::size_t stride = DibRowBytes(static_cast<std::uint32_t>(bitCount), static_cast<std::uint32_t>(width));
  std::size_t dataSize = stride * static_cast<std::size_t>(height);
  std::size_t dataAt = offBits;
  if (dataAt < kBitmapFileHeaderSize + headerSize || dataAt > file.size())
    return FALSE;
  std::span<const std::uint8_t> data = file.subspan(dataAt);

  std::vector<std::uint8_t> rows;
  try {
    if (compression == BI_RLE8 || compression == BI_RLE4) {
      // Each two bytes of data give at most a row's worth of pixels.
      if (static_cast<std::uint64_t>(height) > data.size() * 256 + 1)
        return FALSE;
      rows.assign(dataSize, 0);
      if (!DecodeRle(data, compression == BI_RLE4, static_cast<int>(width), static_cast<int>(height), stride,
                     rows))
        return FALSE;
      header.biCompression = BI_RGB;
    } else {
      if (data.size() < dataSize)
        return FALSE;
      rows.resize(dataSize);
      for (std::int64_t y = 0; y < height; ++y) {
        std::int64_t from = topDown ? height - 1 - y : y;
        std::memcpy(&rows[static_cast<std::size_t>(y) * stride],
                    &data[static_cast<std::size_t>(from) * stride], stride);
      }
      header.biCompression = compression;
    }
  } catch (const std::bad_alloc&) {
    return FALSE;
  }

  BITMAPINFOHEADER kept;
  kept.biWidth = static_cast<std::int32_t>(width);
  kept.biHeight = static_cast<std::int32_t>(height);
  kept.biBitCount = static_cast<std::uint16_t>(bitCount);
  kept.biCompression = header.biCompression;
  kept.biXPelsPerMeter = header.biXPelsPerMeter;
  kept.biYPelsPerMeter = header.biYPelsPerMeter;
  SetDib(kept, colours, std::move(rows));
  return TRUE;
}

BOOL SECDib::SaveToFile(const std::string& path) {
  if (m_bitmapInfo.size() < sizeof(BITMAPINFOHEADER))
    return FALSE;
  std::size_t offBits = kBitmapFileHeaderSize + m_bitmapInfo.size();
  std::size_t total = offBits + m_bits.size();
  std::vector<std::uint8_t> out(kBitmapFileHeaderSize);
  out[0] = 'B';
  out[1] = 'M';
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
      out[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
  };
  put32(2, static_cast<std::uint32_t>(total));
  put32(10, static_cast<std::uint32_t>(offBits));
  out.insert(out.end(), m_bitmapInfo.begin(), m_bitmapInfo.end());
  out.insert(out.end(), m_bits.begin(), m_bits.end());
  return WritePictureFile(path, out);
}
