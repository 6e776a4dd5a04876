#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

static_assert(std::endian::native == std::endian::little, "DIBs are laid out little-endian in memory");

enum : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };
enum : unsigned { DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1 };

// The 40-byte header of a device-independent bitmap, as laid out in memory
// and in .bmp files.
struct BITMAPINFOHEADER {
  std::uint32_t biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = BI_RGB;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
  std::uint8_t rgbBlue = 0;
  std::uint8_t rgbGreen = 0;
  std::uint8_t rgbRed = 0;
  std::uint8_t rgbReserved = 0;
};
static_assert(sizeof(RGBQUAD) == 4);

// The header followed by its colour table (or, for BI_BITFIELDS, three
// 32-bit masks); points into a larger block.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

inline constexpr std::size_t kBitmapFileHeaderSize = 14;

// Bytes of one pixel row padded to 4 bytes.
constexpr std::uint32_t DibRowBytes(std::uint32_t bitCount, std::uint32_t width) {
  return ((bitCount * width + 31) >> 5) * 4;
}

// Reads the pixel rows of an uncompressed DIB of 1, 4, 8, 16, 24 or 32 bits
// (BI_RGB, or BI_BITFIELDS for 16 and 32) as blue, green, red triples, rows
// counted from the top whatever the DIB's row order.
class DibRowReader {
public:
  // colours: the colour table (entries after the header), or for
  // BI_BITFIELDS the three masks. Check Valid() before reading.
  DibRowReader(const BITMAPINFOHEADER& header, const std::uint8_t* colours, std::size_t colourBytes,
               const std::uint8_t* bits);
  // Reads the header and colour table from the start of info.
  DibRowReader(const BITMAPINFO* info, const void* bits);

  bool Valid() const { return m_valid; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Writes Width() triples for row y (0 is the top row) into bgr.
  void ReadRow(int y, std::uint8_t* bgr) const;
  // Reads pixel x of row y.
  void ReadPixel(int x, int y, std::uint8_t* bgr) const;

private:
  void Init(const BITMAPINFOHEADER& header, const std::uint8_t* colours, std::size_t colourBytes);
  const std::uint8_t* RowStart(int y) const;

  bool m_valid = false;
  int m_width = 0;
  int m_height = 0;
  bool m_topDown = false;
  int m_bitCount = 0;
  std::size_t m_stride = 0;
  const std::uint8_t* m_bits = nullptr;
  std::vector<RGBQUAD> m_colours;
  std::uint32_t m_masks[3] = {};
  int m_shift[3] = {};
  int m_width3[3] = {};
};

// Number of colour-table entries that follow a header in a DIB's info block:
// biClrUsed when set, else 2^bitCount up to 8 bits, else 0.
std::uint32_t DibColourTableEntries(const BITMAPINFOHEADER& header);

// Size in bytes of the header plus colour table (or masks) of a DIB.
std::size_t DibInfoSize(const BITMAPINFOHEADER& header);

// A 24-bit bottom-up header and empty rows of the given size, for pictures
// that the image classes build.
BITMAPINFOHEADER MakeDib24Header(std::int32_t width, std::int32_t height);
