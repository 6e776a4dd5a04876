#pragma once

#include "platform/core/sec_picture_base.h"

class BmpInput;

// A Windows .bmp picture: 1, 4, 8, 16, 24 and 32 bits, RLE8 and RLE4 (kept
// in memory uncompressed), bit fields, top-down files (kept bottom-up), and
// the old 12-byte header. With m_decodeBound set, a larger uncompressed
// picture is read reduced by a whole factor, as 24 bits.
class SECDib : public SECPictureBase {
public:
  SECDib() = default;
  BOOL LoadFromMemory(std::span<const std::uint8_t> bytes) override;
  // Writes the file header, m_bitmapInfo and m_bits.
  BOOL SaveToFile(const std::string& path) override;

protected:
  BOOL LoadFromOpenFile(CFile& file) override;

private:
  BOOL Load(BmpInput& in);
};
