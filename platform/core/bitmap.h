#pragma once

#include "platform/core/dib.h"
#include "platform/core/win_types.h"

#include <cstdint>
#include <vector>

class CDC;

// A device bitmap in the display's format: 32-bit pixels 0x00RRGGBB (bytes
// blue, green, red, 0), rows top-down, Stride() bytes apart. The user
// interface shows one by wrapping Pixels() in an image of that layout.
struct BitmapObject {
  BitmapObject(std::int32_t w, std::int32_t h);

  std::int32_t width;
  std::int32_t height;
  std::vector<std::uint32_t> pixels;
  // Made by CreateDIBSection: a 24-bit section, which GetDIBits reports as such.
  bool dibSection = false;

  std::size_t Stride() const { return static_cast<std::size_t>(width) * 4; }
  const std::uint8_t* Pixels() const { return reinterpret_cast<const std::uint8_t*>(pixels.data()); }
  std::uint32_t& At(std::int32_t x, std::int32_t y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

using HBITMAP = BitmapObject*;

// Pictures larger than this many pixels are not made (nor decoded).
inline constexpr std::int64_t kMaxBitmapPixels = 64 * 1024 * 1024;

// A black device bitmap of w x h pixels; null when a side is not positive or
// the picture would be too large.
HBITMAP CreateCompatibleBitmap(CDC* dc, std::int32_t w, std::int32_t h);

// A DIB section of the header's size (top-down when biHeight is negative),
// initially black; only 24-bit BI_RGB sections are made. Its pixels are
// reached through a device context and GetDIBits. Null on any other format,
// a side of 0 or a picture too large.
HBITMAP CreateDIBSection(CDC* dc, const BITMAPINFO* info, unsigned usage);

enum : std::uint32_t { CBM_INIT = 4 };

// A device bitmap of the header's size; with CBM_INIT its pixels are the
// DIB's (bits with the colours of info). The display is true-colour, so a
// palette realised in dc changes nothing. Null on an unreadable format.
HBITMAP CreateDIBitmap(CDC* dc, const BITMAPINFOHEADER* header, std::uint32_t init, const void* bits,
                       const BITMAPINFO* info, unsigned usage);

// Copies scanLines rows of bitmap, from startScan on, into bits in the format
// info's header asks for: 24 or 32 bits, BI_RGB, rows bottom-up (startScan
// counted from the bottom) or top-down by the sign of biHeight; biWidth must
// be the bitmap's. With bits null, fills the header instead (biSize must be
// set): the bitmap's size, 24 bits for a DIB section and 32 for a device
// bitmap, biSizeImage. Returns the rows copied, 0 on failure.
int GetDIBits(CDC* dc, HBITMAP bitmap, unsigned startScan, unsigned scanLines, void* bits, BITMAPINFO* info,
              unsigned usage);

// Frees a bitmap; null is ignored. A bitmap selected in a device context
// must be selected out first.
void DeleteObject(HBITMAP bitmap);

// Size and depth of a bitmap as GetObject reports it.
struct BITMAP {
  std::int32_t bmWidth = 0;
  std::int32_t bmHeight = 0;
  std::uint16_t bmBitsPixel = 0;
};

// Owner of at most one bitmap handle; deletes it when destroyed.
class CBitmap {
public:
  CBitmap() = default;
  ~CBitmap() { DeleteObject(); }
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Takes ownership of handle; FALSE (and nothing changes) for null or when
  // a handle is already held.
  BOOL Attach(HBITMAP handle);
  HBITMAP Detach();
  // Frees the held bitmap; FALSE when there was none.
  BOOL DeleteObject();
  BOOL CreateCompatibleBitmap(CDC* dc, std::int32_t w, std::int32_t h);
  HBITMAP GetSafeHandle() const { return m_handle; }
  operator HBITMAP() const { return m_handle; }
  // Fills size and depth; 0 when no bitmap is held.
  int GetBitmap(BITMAP* info) const;

private:
  HBITMAP m_handle = nullptr;
};
