#pragma once

#include "platform/core/sec_picture_base.h"

struct GifFileType;

// A GIF picture: the first image of the file, with its local colour table or
// the global one, interlaced or not, as an 8-bit picture of the image's own
// size. Saved as one GIF89a image with a global colour table and no
// transparency.
class SECGif : public SECPictureBase {
public:
  SECGif() = default;
  BOOL LoadFromMemory(std::span<const std::uint8_t> bytes) override;
  BOOL SaveToFile(const std::string& path) override;

protected:
  BOOL LoadFromOpenFile(CFile& file) override;

private:
  BOOL Decode(GifFileType* gif);
};
