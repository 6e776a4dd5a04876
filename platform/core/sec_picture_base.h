#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/device_context.h"
#include "platform/core/dib.h"
#include "platform/core/file.h"
#include "platform/core/geometry.h"
#include "platform/core/palette.h"
#include "platform/core/win_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CFile;

// A picture file longer than this is refused before anything of it is read:
// the largest picture held (kMaxBitmapPixels at 32 bits) fits with room to
// spare, and no picture file needs more.
inline constexpr std::uint64_t kMaxPictureFileBytes = (std::uint64_t{256} + 16) << 20;

// A picture in memory as a device-independent bitmap: m_bitmapInfo holds the
// 40-byte header and the colour table, m_bits the pixel rows bottom-up, each
// padded to 4 bytes. The concrete classes read and write one file format.
class SECPictureBase {
public:
  virtual ~SECPictureBase() = default;

  // Decodes the file as it is read, holding no copy of it. Nonzero when the
  // fields are set; 0 when the content is not of the class's format, cannot
  // be decoded or needs more memory than there is (the picture is then left
  // as it was). Throws CFileException when the file cannot be opened or
  // read, is not a regular file or is longer than kMaxPictureFileBytes.
  virtual BOOL LoadFromFile(const std::string& path);
  // Decodes file bytes held in memory, as LoadFromFile.
  virtual BOOL LoadFromMemory(std::span<const std::uint8_t> bytes) = 0;
  // Creates or replaces the file whole. 0 when it could not be written (the
  // old file, if any, is then left whole and m_saveFailure says why) or
  // there is no picture.
  virtual BOOL SaveToFile(const std::string& path) = 0;

  // The picture becomes the pixels of bitmap, 24 bits per pixel, read
  // through dc. 0 (and no change) for a missing bitmap or when memory runs
  // out.
  BOOL RebuildFromBitmap(CDC* dc, CBitmap* bitmap);
  // StretchDIBits into dc with these arguments; its result.
  int DrawStretched(CDC* dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                    const BITMAPINFO* info, unsigned usage, std::uint32_t rop);
  // The same with a halftone palette and the HALFTONE stretch mode selected
  // into dc, both restored afterwards.
  int DrawHalftone(CDC* dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                   const BITMAPINFO* info, unsigned usage, std::uint32_t rop);

  // m_bitmapInfo as the structure the drawing calls take; null when empty.
  const BITMAPINFO* GetBitmapInfo() const {
    return m_bitmapInfo.empty() ? nullptr : reinterpret_cast<const BITMAPINFO*>(m_bitmapInfo.data());
  }

  std::int32_t m_width = 0;
  std::int32_t m_height = 0;
  std::vector<std::uint8_t> m_bits;
  std::vector<std::uint8_t> m_bitmapInfo;
  // Built from the colour table of a picture of at most 8 bits per pixel.
  std::unique_ptr<CPalette> m_palette;

  // When only a reduced picture is needed: a decoder may then deliver one
  // smaller than the file's, but never smaller than this bound in either
  // direction (nor than the file's own size). 0 x 0 asks for the full size.
  SIZE m_decodeBound{};
  // The size the file gives the picture; it differs from m_width and
  // m_height only after a reduced decode.
  SIZE m_fileSize{};
  // Set by a SaveToFile whose file could not be written: why (callers clear
  // it before a save; a picture that cannot be encoded leaves it alone).
  std::optional<CFileException> m_saveFailure;

protected:
  SECPictureBase() = default;
  // Decodes from a file opened by LoadFromFile, as LoadFromFile.
  virtual BOOL LoadFromOpenFile(CFile& file) = 0;
  // Sets every field from a 40-byte header (biSizeImage is recomputed), its
  // colour table or masks, and bottom-up rows.
  void SetDib(BITMAPINFOHEADER header, std::span<const std::uint8_t> colours, std::vector<std::uint8_t> bits);
  // Writes the encoded file whole (WriteWholeFile). FALSE, with the cause in
  // m_saveFailure, when that fails.
  BOOL WritePictureFile(const std::string& path, std::span<const std::uint8_t> bytes);
};
