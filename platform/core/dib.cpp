/*
 * Turns uncompressed DIB rows of several depths into blue, green, red triples. Both constructors
 * end in Init, which checks the header, works out the row stride and prepares either a colour
 * table or channel masks; m_valid is set as its last step, so an early return leaves the reader
 * invalid. ReadRow and ReadPixel rely on that preparation and check neither validity nor
 * coordinates. The free functions compute the sizes that locate the colour data and pixel rows.
 */
#include "platform/core/dib.h"

#include <cstring>

namespace {
std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
} // namespace

DibRowReader::DibRowReader(const BITMAPINFOHEADER& header, const std::uint8_t* colours,
                           std::size_t colourBytes, const std::uint8_t* bits)
    : m_bits(bits) {
  Init(header, colours, colourBytes);
}

DibRowReader::DibRowReader(const BITMAPINFO* info, const void* bits)
    : m_bits(static_cast<const std::uint8_t*>(bits)) {
  if (info == nullptr)
    return;
  BITMAPINFOHEADER header;
  header = info->bmiHeader;
  const auto* base = reinterpret_cast<const std::uint8_t*>(info);
  // What follows the header is sized from the header alone: an 8-bit DIB with biClrUsed 0 has an
  // info size of 40 + 4 * 256 = 1064, so 1024 colour bytes.
  std::size_t colourBytes = DibInfoSize(header) - header.biSize;
  Init(header, base + header.biSize, colourBytes);
}

void DibRowReader::Init(const BITMAPINFOHEADER& header, const std::uint8_t* colours,
                        std::size_t colourBytes) {
  // INT32_MIN is refused because its negation below would overflow an int.
  if (m_bits == nullptr || header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == INT32_MIN)
    return;
  m_width = header.biWidth;
  m_topDown = header.biHeight < 0;
  m_height = m_topDown ? -header.biHeight : header.biHeight;
  m_bitCount = header.biBitCount;
  m_stride = DibRowBytes(static_cast<std::uint32_t>(m_bitCount), static_cast<std::uint32_t>(m_width));
  switch (m_bitCount) {
  case 1:
  case 4:
  case 8: {
    if (header.biCompression != BI_RGB)
      return;
    std::size_t entries = std::size_t{1} << m_bitCount;
    // The table gets its full 2, 16 or 256 entries whatever the DIB supplies, so a pixel index
    // cannot run past it. Entries the DIB leaves out stay black, and surplus ones are ignored.
    m_colours.assign(entries, RGBQUAD{});
    std::size_t available = colours != nullptr ? colourBytes / 4 : 0;
    if (available > entries)
      available = entries;
    if (available > 0)
      std::memcpy(m_colours.data(), colours, available * 4);
    break;
  }
  case 16:
  case 32:
    if (header.biCompression == BI_BITFIELDS) {
      if (colours == nullptr || colourBytes < 12)
        return;
      for (int i = 0; i < 3; ++i)
        m_masks[i] = Load32(colours + 4 * i);
    } else if (header.biCompression == BI_RGB) {
      if (m_bitCount == 16) {
        m_masks[0] = 0x7C00;
        m_masks[1] = 0x03E0;
        m_masks[2] = 0x001F;
      } else {
        m_masks[0] = 0xFF0000;
        m_masks[1] = 0x00FF00;
        m_masks[2] = 0x0000FF;
      }
    } else {
      return;
    }
    // Splits each mask into the position of its lowest bit and the largest value of its channel:
    // 0x03E0 gives shift 5 and maximum 31. A zero mask is caught first, since countr_zero would
    // return 32, too far to shift a 32-bit value.
    for (int i = 0; i < 3; ++i) {
      m_shift[i] = m_masks[i] == 0 ? 0 : std::countr_zero(m_masks[i]);
      m_width3[i] = static_cast<int>(m_masks[i] >> m_shift[i]);
    }
    break;
  case 24:
    if (header.biCompression != BI_RGB)
      return;
    break;
  default:
    return;
  }
  m_valid = true;
}

const std::uint8_t* DibRowReader::RowStart(int y) const {
  // In a bottom-up DIB the top row is stored last: with height 10, row 0 is stored row 9.
  auto row = static_cast<std::size_t>(m_topDown ? y : m_height - 1 - y);
  return m_bits + row * m_stride;
}

void DibRowReader::ReadPixel(int x, int y, std::uint8_t* bgr) const {
  const std::uint8_t* row = RowStart(y);
  auto ux = static_cast<std::size_t>(x);
  switch (m_bitCount) {
  case 1:
  case 4:
  case 8: {
    // Packed pixels start at the high end of a byte. In a 1-bit row, pixel 10 is in byte 1,
    // shifted down by 7 - 2 = 5; in a 4-bit row, even pixels take the high half.
    unsigned index;
    if (m_bitCount == 8)
      index = row[ux];
    else if (m_bitCount == 4)
      index = (row[ux / 2] >> ((ux & 1) ? 0 : 4)) & 0x0F;
    else
      index = (row[ux / 8] >> (7 - (ux & 7))) & 1;
    const RGBQUAD& c = m_colours[index];
    bgr[0] = c.rgbBlue;
    bgr[1] = c.rgbGreen;
    bgr[2] = c.rgbRed;
    break;
  }
  case 24:
    std::memcpy(bgr, row + ux * 3, 3);
    break;
  default: {
    std::uint32_t px;
    if (m_bitCount == 16)
      px = static_cast<std::uint32_t>(row[ux * 2] | (row[ux * 2 + 1] << 8));
    else
      px = Load32(row + ux * 4);
    for (int i = 0; i < 3; ++i) {
      std::uint32_t max = static_cast<std::uint32_t>(m_width3[i]);
      // Scales the channel to 0..255, rounding down: 16 of 31 gives 131, and 31 gives 255. A
      // channel without a mask reads as 0 instead of dividing by zero.
      std::uint32_t v = max == 0 ? 0 : ((px & m_masks[i]) >> m_shift[i]) * 255u / max;
      // The masks run red, green, blue but the output is blue first, hence the reversed index.
      bgr[2 - i] = static_cast<std::uint8_t>(v);
    }
  }
  }
}

void DibRowReader::ReadRow(int y, std::uint8_t* bgr) const {
  if (m_bitCount == 24) {
    std::memcpy(bgr, RowStart(y), static_cast<std::size_t>(m_width) * 3);
    return;
  }
  if (m_bitCount == 8) { // the resources' pictures: worth a loop of its own
    const std::uint8_t* row = RowStart(y);
    for (int x = 0; x < m_width; ++x, bgr += 3) {
      const RGBQUAD& c = m_colours[row[x]];
      bgr[0] = c.rgbBlue;
      bgr[1] = c.rgbGreen;
      bgr[2] = c.rgbRed;
    }
    return;
  }
  for (int x = 0; x < m_width; ++x)
    ReadPixel(x, y, bgr + 3 * static_cast<std::size_t>(x));
}

std::uint32_t DibColourTableEntries(const BITMAPINFOHEADER& header) {
  if (header.biClrUsed != 0)
    return header.biClrUsed;
  return header.biBitCount <= 8 ? (1u << header.biBitCount) : 0;
}

std::size_t DibInfoSize(const BITMAPINFOHEADER& header) {
  std::size_t size = header.biSize;
  // The three masks add 12 bytes after a 40-byte header; longer headers hold them within biSize.
  if (header.biCompression == BI_BITFIELDS)
    return size + (header.biSize == 40 ? 12 : 0);
  return size + 4 * static_cast<std::size_t>(DibColourTableEntries(header));
}

BITMAPINFOHEADER MakeDib24Header(std::int32_t width, std::int32_t height) {
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = 24;
  // Rows are counted with their padding: width 5 needs 15 bytes but takes 16.
  h.biSizeImage = DibRowBytes(24, static_cast<std::uint32_t>(width)) * static_cast<std::uint32_t>(height);
  return h;
}
