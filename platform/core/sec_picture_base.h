#pragma once

#include "platform/core/palette.h"

#include <cstdint>
#include <memory>
#include <vector>

// A picture in memory as a device-independent bitmap: m_bitmapInfo holds the
// 40-byte header and the colour table, m_bits the pixel rows bottom-up, each
// padded to 4 bytes. The concrete classes read and write one file format.
class SECPictureBase {
public:
  virtual ~SECPictureBase() = default;

  std::int32_t m_width = 0;
  std::int32_t m_height = 0;
  std::vector<std::uint8_t> m_bits;
  std::vector<std::uint8_t> m_bitmapInfo;
  // Built from the colour table of a picture of at most 8 bits per pixel.
  std::unique_ptr<CPalette> m_palette;

protected:
  SECPictureBase() = default;
};
