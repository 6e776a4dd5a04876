#pragma once

#include "platform/core/sec_picture_base.h"

// A JPEG picture: baseline or progressive, gray, RGB, CMYK or YCCK, always
// held as 24 bits. With m_decodeBound set, a large file is decoded reduced
// by the decoder's DCT scaling (1/2, 1/4 or 1/8). A photo is turned upright
// by its EXIF orientation (m_fileSize is then the upright size too) and its
// colours converted to sRGB from an embedded RGB colour profile. Saved as
// baseline JFIF with three components at m_quality, without orientation or
// profile.
class SECJpeg : public SECPictureBase {
public:
  SECJpeg() = default;
  BOOL LoadFromMemory(std::span<const std::uint8_t> bytes) override;
  BOOL SaveToFile(const std::string& path) override;

  int m_quality = 75;

protected:
  BOOL LoadFromOpenFile(CFile& file) override;

private:
  // Decodes from file when given, else from bytes.
  BOOL Decode(CFile* file, std::span<const std::uint8_t> bytes);
};
