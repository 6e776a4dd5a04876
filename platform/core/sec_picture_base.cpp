/*
 * Carries the work that picture formats have in common: opening and closing the file around a
 * format's own decoder, installing a finished bitmap, drawing, and writing encoded bytes.
 * RebuildFromBitmap gathers its pixels in a local buffer and hands them to SetDib only once the
 * read has succeeded, so a failed read leaves the old picture in place. The drawing methods work
 * purely from their arguments and leave the picture's fields alone.
 */
#include "platform/core/sec_picture_base.h"

#include "platform/core/file.h"
#include "platform/core/stretch.h"

#include <cstring>
#include <new>

BOOL SECPictureBase::LoadFromFile(const std::string& path) {
  CFile file;
  file.OpenForReading(path, kMaxPictureFileBytes);
  // Only running out of memory turns into FALSE here; a CFileException from reading or closing
  // goes on to the caller.
  try {
    BOOL loaded = LoadFromOpenFile(file);
    file.Close();
    return loaded;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

void SECPictureBase::SetDib(BITMAPINFOHEADER header, std::span<const std::uint8_t> colours,
                            std::vector<std::uint8_t> bits) {
  // The colours are copied directly behind this struct, so biSize has to equal its size for a
  // reader to find them.
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biSizeImage = static_cast<std::uint32_t>(bits.size());
  m_bitmapInfo.resize(sizeof header + colours.size());
  std::memcpy(m_bitmapInfo.data(), &header, sizeof header);
  if (!colours.empty())
    std::memcpy(m_bitmapInfo.data() + sizeof header, colours.data(), colours.size());
  m_bits = std::move(bits);
  m_width = header.biWidth;
  // A negative biHeight marks rows stored top-down; m_height takes the magnitude while the stored
  // header keeps its sign.
  m_height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  // This overwrites m_fileSize, so a decoder that delivers a reduced picture has to set the file's
  // own size after calling SetDib.
  m_fileSize = SIZE{m_width, m_height};
  m_palette.reset();
  if (header.biBitCount <= 8 && header.biCompression == BI_RGB) {
    // Table entries are four bytes in the order blue, green, red, reserved, while PALETTEENTRY
    // starts with red: 1024 bytes give 256 entries, with bytes 0 and 2 of each swapped.
    std::vector<PALETTEENTRY> entries(colours.size() / 4);
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = PALETTEENTRY{colours[4 * i + 2], colours[4 * i + 1], colours[4 * i], 0};
    m_palette = std::make_unique<CPalette>(std::move(entries));
  }
}

BOOL SECPictureBase::RebuildFromBitmap(CDC* dc, CBitmap* bitmap) {
  if (bitmap == nullptr || bitmap->GetSafeHandle() == nullptr)
    return FALSE;
  HBITMAP handle = bitmap->GetSafeHandle();
  BITMAPINFOHEADER header = MakeDib24Header(handle->width, handle->height);
  try {
    std::vector<std::uint8_t> bits(header.biSizeImage);
    // Fewer rows than the full height count as failure, before any field has changed.
    if (GetDIBits(dc, handle, 0, static_cast<unsigned>(handle->height), bits.data(),
                  reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS) != handle->height)
      return FALSE;
    SetDib(header, {}, std::move(bits));
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

int SECPictureBase::DrawStretched(CDC* dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                                  const void* bits, const BITMAPINFO* info, unsigned usage,
                                  std::uint32_t rop) {
  return StretchDIBits(dc, x, y, w, h, sx, sy, sw, sh, bits, info, usage, rop);
}

int SECPictureBase::DrawHalftone(CDC* dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                                 const void* bits, const BITMAPINFO* info, unsigned usage,
                                 std::uint32_t rop) {
  if (dc == nullptr)
    return 0;
  HPALETTE halftone = CreateHalftonePalette();
  HPALETTE oldPalette = dc->SelectPalette(halftone, FALSE);
  dc->RealizePalette();
  int oldMode = dc->SetStretchBltMode(HALFTONE);
  int result = StretchDIBits(dc, x, y, w, h, sx, sy, sw, sh, bits, info, usage, rop);
  dc->SetStretchBltMode(oldMode);
  // The old palette goes back in before the halftone one is deleted, so that dc is not left with a
  // deleted palette selected.
  dc->SelectPalette(oldPalette, TRUE);
  DeleteObject(halftone);
  return result;
}

BOOL SECPictureBase::WritePictureFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  try {
    WriteWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  } catch (const CFileException& failure) {
    m_saveFailure = failure;
    return FALSE;
  }
  return TRUE;
}
