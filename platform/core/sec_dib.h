#pragma once

#include "platform/core/sec_picture_base.h"

// A Windows .bmp picture: 1, 4, 8, 16, 24 and 32 bits, RLE8 and RLE4 (kept
// in memory uncompressed), bit fields, top-down files (kept bottom-up), and
// the old 12-byte header.
class SECDib : public SECPictureBase {
public:
  SECDib() = default;
  BOOL LoadFromMemory(std::span<const std::uint8_t> bytes) override;
  // Writes the file header, m_bitmapInfo and m_bits.
  BOOL SaveToFile(const std::string& path) override;

protected:
  BOOL LoadFromOpenFile(CFile& file) override;
};
