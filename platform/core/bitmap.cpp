/*
 * Keeps bitmaps as 32-bit pixels, top row first, and converts them from and to the row layouts of
 * DIBs. The creating functions check the size and return a heap object that the caller owns until
 * DeleteObject frees it; CBitmap wraps one such handle at a time. CreateDIBitmap fills the pixels
 * through DibRowReader, and GetDIBits writes them out again. A DIB section is stored like the
 * others; its flag only changes the reported depth from 32 to 24 bits.
 */
#include "platform/core/bitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

BitmapObject::BitmapObject(std::int32_t w, std::int32_t h)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}

namespace {
// The 64-bit parameters keep the product from wrapping: 65536 x 65536 would be 0 in 32 bits and
// pass the limit.
bool SizeAllowed(std::int64_t w, std::int64_t h) {
  return w > 0 && h > 0 && w * h <= kMaxBitmapPixels;
}
} // namespace

HBITMAP CreateCompatibleBitmap(CDC* /*dc*/, std::int32_t w, std::int32_t h) {
  if (!SizeAllowed(w, h))
    return nullptr;
  return new BitmapObject(w, h);
}

HBITMAP CreateDIBSection(CDC* /*dc*/, const BITMAPINFO* info, unsigned usage) {
  if (info == nullptr || usage != DIB_RGB_COLORS)
    return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // INT32_MIN is refused because its positive counterpart does not fit the 32-bit height.
  if (h.biBitCount != 24 || h.biCompression != BI_RGB || h.biHeight == INT32_MIN)
    return nullptr;
  // A negative height marks top-down rows; only its size is kept, so -480 makes 480 rows.
  std::int64_t height = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
  if (!SizeAllowed(h.biWidth, height))
    return nullptr;
  auto* bitmap = new BitmapObject(h.biWidth, static_cast<std::int32_t>(height));
  bitmap->dibSection = true;
  return bitmap;
}

HBITMAP CreateDIBitmap(CDC* /*dc*/, const BITMAPINFOHEADER* header, std::uint32_t init, const void* bits,
                       const BITMAPINFO* info, unsigned /*usage*/) {
  if (header == nullptr || header->biHeight == INT32_MIN)
    return nullptr;
  std::int64_t height = header->biHeight < 0 ? -std::int64_t{header->biHeight} : header->biHeight;
  if (!SizeAllowed(header->biWidth, height))
    return nullptr;
  auto* bitmap = new BitmapObject(header->biWidth, static_cast<std::int32_t>(height));
  // Without CBM_INIT the bitmap stays all zero, and neither bits nor info is read.
  if (!(init & CBM_INIT))
    return bitmap;
  DibRowReader reader(info, bits);
  // The row buffer and the loops below take their size from the bitmap, so the source must have
  // exactly the same dimensions.
  if (!reader.Valid() || reader.Width() != bitmap->width || reader.Height() != bitmap->height) {
    delete bitmap;
    return nullptr;
  }
  std::vector<std::uint8_t> row(static_cast<std::size_t>(bitmap->width) * 3);
  for (int y = 0; y < bitmap->height; ++y) {
    reader.ReadRow(y, row.data());
    for (int x = 0; x < bitmap->width; ++x) {
      const std::uint8_t* p = &row[static_cast<std::size_t>(x) * 3];
      // The first byte goes lowest: bytes 0x10, 0x20, 0x30 become 0x302010.
      bitmap->At(x, y) = p[0] | (p[1] << 8) | (p[2] << 16);
    }
  }
  return bitmap;
}

int GetDIBits(CDC* /*dc*/, HBITMAP bitmap, unsigned startScan, unsigned scanLines, void* bits,
              BITMAPINFO* info, unsigned usage) {
  if (bitmap == nullptr || info == nullptr || usage != DIB_RGB_COLORS)
    return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  // Without a buffer this only fills in the header. The height is positive, so a second call with
  // the same header gets its rows bottom-up.
  if (bits == nullptr) {
    if (h.biSize < sizeof(BITMAPINFOHEADER))
      return 0;
    h.biWidth = bitmap->width;
    h.biHeight = bitmap->height;
    h.biPlanes = 1;
    h.biBitCount = bitmap->dibSection ? 24 : 32;
    h.biCompression = BI_RGB;
    h.biSizeImage = DibRowBytes(h.biBitCount, static_cast<std::uint32_t>(bitmap->width)) *
                    static_cast<std::uint32_t>(bitmap->height);
    h.biClrUsed = 0;
    h.biClrImportant = 0;
    return bitmap->height;
  }
  if ((h.biBitCount != 24 && h.biBitCount != 32) || h.biCompression != BI_RGB || h.biWidth != bitmap->width)
    return 0;
  bool topDown = h.biHeight < 0;
  if (startScan >= static_cast<unsigned>(bitmap->height))
    return 0;
  // The check above keeps this subtraction from wrapping. With 100 rows, start 90 and 20 lines
  // asked for, 10 are copied.
  unsigned lines = std::min<unsigned>(scanLines, static_cast<unsigned>(bitmap->height) - startScan);
  std::size_t stride = DibRowBytes(h.biBitCount, static_cast<std::uint32_t>(bitmap->width));
  auto* out = static_cast<std::uint8_t*>(bits);
  for (unsigned i = 0; i < lines; ++i) {
    // Scan 0 of a bottom-up DIB is the last stored row: row 99 of 100. Output begins at the start
    // of bits whatever startScan is.
    int y = topDown ? static_cast<int>(startScan + i) : bitmap->height - 1 - static_cast<int>(startScan + i);
    std::uint8_t* dst = out + i * stride;
    const std::uint32_t* src = &bitmap->At(0, y);
    if (h.biBitCount == 32) {
      std::memcpy(dst, src, static_cast<std::size_t>(bitmap->width) * 4);
      continue;
    }
    for (int x = 0; x < bitmap->width; ++x) {
      std::uint32_t p = src[x];
      dst[3 * x] = static_cast<std::uint8_t>(p);
      dst[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
      dst[3 * x + 2] = static_cast<std::uint8_t>(p >> 16);
    }
    // Clears the row's padding: at width 5, 15 bytes of pixels leave 1 byte of a 16-byte row.
    std::memset(dst + 3 * static_cast<std::size_t>(bitmap->width), 0,
                stride - 3 * static_cast<std::size_t>(bitmap->width));
  }
  return static_cast<int>(lines);
}

void DeleteObject(HBITMAP bitmap) {
  delete bitmap;
}

BOOL CBitmap::Attach(HBITMAP handle) {
  // A second handle is refused, since overwriting the first would lose it.
  if (handle == nullptr || m_handle != nullptr)
    return FALSE;
  m_handle = handle;
  return TRUE;
}

// Ownership passes to the caller, and the wrapper can take another handle.
HBITMAP CBitmap::Detach() {
  return std::exchange(m_handle, nullptr);
}

// The member is emptied as the handle is freed, so a repeated call returns FALSE instead of
// deleting twice.
BOOL CBitmap::DeleteObject() {
  if (m_handle == nullptr)
    return FALSE;
  ::DeleteObject(std::exchange(m_handle, nullptr));
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, std::int32_t w, std::int32_t h) {
  // A failed creation gives null, which Attach turns into FALSE.
  return Attach(::CreateCompatibleBitmap(dc, w, h));
}

int CBitmap::GetBitmap(BITMAP* info) const {
  if (m_handle == nullptr || info == nullptr)
    return 0;
  info->bmWidth = m_handle->width;
  info->bmHeight = m_handle->height;
  info->bmBitsPixel = m_handle->dibSection ? 24 : 32;
  return static_cast<int>(sizeof(BITMAP));
}
