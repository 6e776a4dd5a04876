/*
 * Finds the orientation tag in an EXIF payload and rearranges a 24-bit picture to match.
 * ExifOrientation checks the signature, picks the byte order, then walks the first directory
 * through TiffReader; whatever it cannot use counts as upright. OrientDib24 asks SourceOf where an
 * upright pixel is stored and turns the answer into constant byte steps. It builds the result in a
 * separate buffer and replaces the caller's rows and size at the end, so a failure leaves them as
 * they were.
 */
#include "platform/core/exif_orientation.h"

#include "platform/core/dib.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::size_t kEntrySize = 12;

// Reads the TIFF structure inside the EXIF payload in its own byte order;
// every read is checked against the end.
class TiffReader {
public:
  TiffReader(std::span<const std::uint8_t> bytes, bool bigEndian) : m_bytes(bytes), m_bigEndian(bigEndian) {}

  bool Has(std::size_t offset, std::size_t size) const {
    // Subtracting after the first test keeps a huge offset from wrapping round, as offset + size
    // could. U16 and U32 do no such test, so their callers must establish the range first.
    return offset <= m_bytes.size() && size <= m_bytes.size() - offset;
  }
  std::uint16_t U16(std::size_t offset) const {
    const std::uint8_t* p = &m_bytes[offset];
    return static_cast<std::uint16_t>(m_bigEndian ? (p[0] << 8) | p[1] : (p[1] << 8) | p[0]);
  }
  std::uint32_t U32(std::size_t offset) const {
    std::uint32_t high = U16(offset), low = U16(offset + 2);
    return m_bigEndian ? (high << 16) | low : (low << 16) | high;
  }

private:
  std::span<const std::uint8_t> m_bytes;
  bool m_bigEndian;
};

// Source position, in top-down coordinates of the stored picture, of the
// upright pixel (x, y); w and h are the stored size.
struct Point {
  int x, y;
};
// For 5 to 8 the upright x runs along the stored y, so x goes up to h - 1 and y up to w - 1. With
// a stored size of 4 x 3 and orientation 6, upright (0, 0) comes from stored (0, 2), the bottom
// left corner.
Point SourceOf(int orientation, int x, int y, int w, int h) {
  switch (orientation) {
  case 2:
    return {w - 1 - x, y};
  case 3:
    return {w - 1 - x, h - 1 - y};
  case 4:
    return {x, h - 1 - y};
  case 5:
    return {y, x};
  case 6:
    return {y, h - 1 - x};
  case 7:
    return {w - 1 - y, h - 1 - x};
  case 8:
    return {w - 1 - y, x};
  default:
    return {x, y};
  }
}

} // namespace

int ExifOrientation(std::span<const std::uint8_t> app1) {
  static constexpr std::uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
  if (app1.size() < sizeof kExif || std::memcmp(app1.data(), kExif, sizeof kExif) != 0)
    return kOrientationUpright;
  std::span<const std::uint8_t> tiff = app1.subspan(sizeof kExif);
  // These 8 bytes cover the byte-order mark, the number 42 and the directory offset, so the reads
  // up to U32(4) need no further test.
  if (tiff.size() < 8)
    return kOrientationUpright;
  bool bigEndian;
  if (tiff[0] == 'I' && tiff[1] == 'I')
    bigEndian = false;
  else if (tiff[0] == 'M' && tiff[1] == 'M')
    bigEndian = true;
  else
    return kOrientationUpright;
  TiffReader r(tiff, bigEndian);
  if (r.U16(2) != 42)
    return kOrientationUpright;
  const std::size_t ifd = r.U32(4);
  if (!r.Has(ifd, 2))
    return kOrientationUpright;
  const std::size_t count = r.U16(ifd);
  for (std::size_t i = 0; i < count; ++i) {
    // Offsets count from the TIFF header, not from the payload's start; the 2 skips the entry
    // count. The count may promise more entries than there are, so each is tested before it is
    // read.
    const std::size_t entry = ifd + 2 + i * kEntrySize;
    if (!r.Has(entry, kEntrySize))
      break;
    if (r.U16(entry) != kOrientationTag)
      continue;
    const std::uint16_t type = r.U16(entry + 2);
    if (r.U32(entry + 4) != 1)
      return kOrientationUpright;
    // A short sits in the first two bytes of the four-byte value field in either byte order. Read
    // as a long, a big-endian 6 would come out as 0x00060000. Other types give 0, which the range
    // test turns into upright.
    const std::uint32_t value = type == kTypeShort  ? r.U16(entry + 8)
                                : type == kTypeLong ? r.U32(entry + 8)
                                                    : 0;
    return value >= 1 && value <= 8 ? static_cast<int>(value) : kOrientationUpright;
  }
  return kOrientationUpright;
}

bool OrientDib24(int orientation, int& width, int& height, std::vector<std::uint8_t>& rows) {
  if (orientation < 2 || orientation > 8 || width <= 0 || height <= 0)
    return true;
  const int w = width, h = height;
  const int ow = OrientationSwapsSides(orientation) ? h : w;
  const int oh = OrientationSwapsSides(orientation) ? w : h;
  const std::size_t stride = DibRowBytes(24, static_cast<std::uint32_t>(w));
  const std::size_t outStride = DibRowBytes(24, static_cast<std::uint32_t>(ow));
  if (rows.size() < stride * static_cast<std::size_t>(h))
    return false;
  std::vector<std::uint8_t> out;
  try {
    out.assign(outStride * static_cast<std::size_t>(oh), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The source moves linearly with the upright position: find its offset
  // for (0, 0) and its steps along x and y once.
  auto offset = [&](int x, int y) {
    // Rows are stored bottom-up while SourceOf counts from the top, so the row is flipped here.
    const Point s = SourceOf(orientation, x, y, w, h);
    return static_cast<std::ptrdiff_t>(h - 1 - s.y) * static_cast<std::ptrdiff_t>(stride) + s.x * 3;
  };
  // For a 4 x 3 picture with orientation 6 the stride is 12, giving origin 0, stepX 12 and stepY
  // 3: an upright row climbs a stored column. Steps can be negative, hence the signed type. In a
  // picture one pixel wide or high, a probed position may lie outside it, but it only serves to
  // find the step.
  const std::ptrdiff_t origin = offset(0, 0), stepX = offset(1, 0) - origin, stepY = offset(0, 1) - origin;
  for (int y = 0; y < oh; ++y) {
    std::uint8_t* to = &out[static_cast<std::size_t>(oh - 1 - y) * outStride];
    std::ptrdiff_t from = origin + y * stepY;
    for (int x = 0; x < ow; ++x, to += 3, from += stepX)
      std::memcpy(to, &rows[static_cast<std::size_t>(from)], 3);
  }
  rows = std::move(out);
  width = ow;
  height = oh;
  return true;
}
