#include "platform/core/sec_dib.h"

#include "platform/core/file.h"

#include <algorithm>
#include <cstring>
#include <new>

// Random access to the bytes of a .bmp file, held in memory or read from
// the file itself.
class BmpInput {
public:
  virtual ~BmpInput() = default;
  virtual std::uint64_t Size() const = 0;
  // Reads up to count bytes at offset; fewer only at the end of the file.
  virtual std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) = 0;
};

namespace {

std::uint16_t Le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Expands RLE8 or RLE4 data into bottom-up rows of 8 or 4 bits. Pixels the
// data leaves out stay index 0; runs past the picture are dropped. Data
// that ends before its end-of-picture mark is a cut file: false.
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
  }
  return false;
}

class MemoryInput final : public BmpInput {
public:
  explicit MemoryInput(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  std::uint64_t Size() const override { return m_bytes.size(); }
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    if (offset >= m_bytes.size())
      return 0;
    std::size_t n = std::min<std::size_t>(count, m_bytes.size() - static_cast<std::size_t>(offset));
    std::memcpy(out, m_bytes.data() + offset, n);
    return n;
  }

private:
  std::span<const std::uint8_t> m_bytes;
};

class FileInput final : public BmpInput {
public:
  explicit FileInput(CFile& file) : m_file(file), m_size(file.GetLength()) {}
  std::uint64_t Size() const override { return m_size; }
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    m_file.Seek(offset);
    return m_file.Read(out, count);
  }

private:
  CFile& m_file;
  std::uint64_t m_size;
};

struct DecodedBmp {
  BITMAPINFOHEADER header;
  std::vector<std::uint8_t> colours;
  std::vector<std::uint8_t> rows;
  SIZE fileSize{};
};

// Largest whole factor that keeps the picture at least bound (or its own
// size) in both directions; 1 without a bound.
int ReductionFactor(std::int64_t width, std::int64_t height, SIZE bound) {
  if (bound.cx <= 0 || bound.cy <= 0)
    return 1;
  std::int64_t needW = std::min<std::int64_t>(width, bound.cx),
               needH = std::min<std::int64_t>(height, bound.cy);
  std::int64_t d = std::max<std::int64_t>(1, std::min(width / needW, height / needH));
  while (d > 1 && ((width + d - 1) / d < needW || (height + d - 1) / d < needH))
    --d;
  return static_cast<int>(d);
}

// Reads uncompressed rows d at a time and keeps the mean of each d x d
// block, as a 24-bit picture: a large file is reduced on the way in and
// never held whole.
bool ReduceRows(BmpInput& in, std::uint64_t dataAt, const BITMAPINFOHEADER& header,
                const std::vector<std::uint8_t>& colours, int d, DecodedBmp& out) {
  const int width = header.biWidth;
  const bool topDown = header.biHeight < 0;
  const std::int64_t height = topDown ? -std::int64_t{header.biHeight} : header.biHeight;
  const std::size_t stride = DibRowBytes(header.biBitCount, static_cast<std::uint32_t>(width));
  const int outW = static_cast<int>((width + d - 1) / d), outH = static_cast<int>((height + d - 1) / d);
  const std::size_t outStride = DibRowBytes(24, static_cast<std::uint32_t>(outW));
  out.rows.assign(outStride * static_cast<std::size_t>(outH), 0);
  std::vector<std::uint8_t> band(stride * static_cast<std::size_t>(d));
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(width) * 3);
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(outW) * 3);
  for (int oy = 0; oy < outH; ++oy) {
    // Bottom-up rows oy * d onwards; which way round they lie in the band
    // does not matter to their mean.
    const std::int64_t first = std::int64_t{oy} * d, n = std::min<std::int64_t>(d, height - first);
    const std::uint64_t at =
        dataAt + static_cast<std::uint64_t>(topDown ? height - first - n : first) * stride;
    const std::size_t bytes = static_cast<std::size_t>(n) * stride;
    if (in.ReadAt(at, band.data(), bytes) < bytes)
      return false;
    BITMAPINFOHEADER bandHeader = header;
    bandHeader.biHeight = static_cast<std::int32_t>(n);
    DibRowReader reader(bandHeader, colours.data(), colours.size(), band.data());
    if (!reader.Valid())
      return false;
    std::fill(sums.begin(), sums.end(), 0);
    for (int y = 0; y < n; ++y) {
      const std::uint8_t* row = bgr.data();
      if (header.biBitCount == 24)
        row = band.data() + static_cast<std::size_t>(y) * stride;
      else
        reader.ReadRow(y, bgr.data());
      for (int x = 0; x < width; ++x) {
        std::uint64_t* sum = &sums[static_cast<std::size_t>(x / d) * 3];
        sum[0] += row[3 * x];
        sum[1] += row[3 * x + 1];
        sum[2] += row[3 * x + 2];
      }
    }
    std::uint8_t* target = &out.rows[static_cast<std::size_t>(oy) * outStride];
    for (int ox = 0; ox < outW; ++ox) {
      const std::uint64_t count = static_cast<std::uint64_t>(std::min(d, width - ox * d)) * n;
      for (int k = 0; k < 3; ++k)
        target[3 * ox + k] =
            static_cast<std::uint8_t>((sums[3 * static_cast<std::size_t>(ox) + k] + count / 2) / count);
    }
  }
  out.header = MakeDib24Header(outW, outH);
  out.header.biXPelsPerMeter = header.biXPelsPerMeter;
  out.header.biYPelsPerMeter = header.biYPelsPerMeter;
  out.colours.clear();
  return true;
}

// Reads the headers and colour table, then the rows straight into place
// (reduced when bound asks for less than a file holds). False when the
// bytes are not a .bmp picture this class reads.
bool DecodeBmp(BmpInput& in, SIZE bound, DecodedBmp& out) {
  const std::uint64_t size = in.Size();
  // File header, info header up to its masks.
  std::uint8_t head[kBitmapFileHeaderSize + 52] = {};
  if (size < kBitmapFileHeaderSize + 12 ||
      in.ReadAt(0, head, sizeof head) < std::min<std::uint64_t>(size, sizeof head) || head[0] != 'B' ||
      head[1] != 'M')
    return false;
  std::uint32_t offBits = Le32(&head[10]);
  const std::uint8_t* h = &head[kBitmapFileHeaderSize];
  std::uint64_t rest = size - kBitmapFileHeaderSize;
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
    return false;
  }
  std::uint32_t compression = header.biCompression;
  int bitCount = header.biBitCount;
  if (compression == 6) // alpha bit fields: the colour masks are read the same way
    compression = BI_BITFIELDS;
  bool known =
      bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
  if (!known || (compression == BI_RLE8 && bitCount != 8) || (compression == BI_RLE4 && bitCount != 4) ||
      (compression == BI_BITFIELDS && bitCount != 16 && bitCount != 32) || compression > BI_BITFIELDS)
    return false;
  if (header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == INT32_MIN)
    return false;
  bool topDown = header.biHeight < 0;
  std::int64_t width = header.biWidth, height = topDown ? -std::int64_t{header.biHeight} : header.biHeight;
  if (width * height > kMaxBitmapPixels || (topDown && compression != BI_RGB && compression != BI_BITFIELDS))
    return false;

  // Colour table or masks, right after the header.
  const std::uint64_t tableAt = headerSize;
  if (bitCount <= 8) {
    std::size_t entries = std::size_t{1} << bitCount;
    std::size_t stated = header.biClrUsed != 0 && header.biClrUsed < entries ? header.biClrUsed : entries;
    stated = static_cast<std::size_t>(std::min<std::uint64_t>(stated, (rest - tableAt) / entrySize));
    std::uint8_t table[256 * 4];
    if (in.ReadAt(kBitmapFileHeaderSize + tableAt, table, stated * entrySize) < stated * entrySize)
      return false;
    out.colours.assign(entries * 4, 0);
    for (std::size_t k = 0; k < stated; ++k)
      std::memcpy(&out.colours[k * 4], table + k * entrySize, 3);
  } else if (compression == BI_BITFIELDS) {
    // Masks follow a 40-byte header; larger headers hold them at offset 40.
    std::size_t masksAt = 40;
    if (masksAt + 12 > rest)
      return false;
    out.colours.assign(h + masksAt, h + masksAt + 12);
  }

  std::size_t stride = DibRowBytes(static_cast<std::uint32_t>(bitCount), static_cast<std::uint32_t>(width));
  std::size_t dataSize = stride * static_cast<std::size_t>(height);
  std::uint64_t dataAt = offBits;
  if (dataAt < kBitmapFileHeaderSize + headerSize || dataAt > size)
    return false;
  const std::uint64_t available = size - dataAt;
  out.fileSize = SIZE{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};

  if (compression == BI_RLE8 || compression == BI_RLE4) {
    // Each two bytes of data give at most a row's worth of pixels.
    if (static_cast<std::uint64_t>(height) > available * 256 + 1)
      return false;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(available));
    if (in.ReadAt(dataAt, data.data(), data.size()) < data.size())
      return false;
    out.rows.assign(dataSize, 0);
    if (!DecodeRle(data, compression == BI_RLE4, static_cast<int>(width), static_cast<int>(height), stride,
                   out.rows))
      return false;
    header.biCompression = BI_RGB;
  } else {
    if (available < dataSize)
      return false;
    header.biCompression = compression;
    if (int d = ReductionFactor(width, height, bound); d > 1)
      return ReduceRows(in, dataAt, header, out.colours, d, out);
    out.rows.resize(dataSize);
    if (!topDown) {
      // The file's rows are laid out as the picture's.
      if (in.ReadAt(dataAt, out.rows.data(), dataSize) < dataSize)
        return false;
    } else {
      for (std::int64_t y = 0; y < height; ++y) {
        std::uint64_t from = static_cast<std::uint64_t>(height - 1 - y) * stride;
        if (in.ReadAt(dataAt + from, &out.rows[static_cast<std::size_t>(y) * stride], stride) < stride)
          return false;
      }
    }
  }

  out.header = BITMAPINFOHEADER{};
  out.header.biWidth = static_cast<std::int32_t>(width);
  out.header.biHeight = static_cast<std::int32_t>(height);
  out.header.biBitCount = static_cast<std::uint16_t>(bitCount);
  out.header.biCompression = header.biCompression;
  out.header.biXPelsPerMeter = header.biXPelsPerMeter;
  out.header.biYPelsPerMeter = header.biYPelsPerMeter;
  return true;
}

} // namespace

BOOL SECDib::LoadFromMemory(std::span<const std::uint8_t> bytes) {
  MemoryInput in(bytes);
  try {
    return Load(in);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

BOOL SECDib::LoadFromOpenFile(CFile& file) {
  FileInput in(file);
  return Load(in);
}

BOOL SECDib::Load(BmpInput& in) {
  DecodedBmp decoded;
  if (!DecodeBmp(in, m_decodeBound, decoded))
    return FALSE;
  SetDib(decoded.header, decoded.colours, std::move(decoded.rows));
  m_fileSize = decoded.fileSize;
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
