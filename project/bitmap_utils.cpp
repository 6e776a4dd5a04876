/*
 * Makes device bitmaps and palettes from bitmap resources and packed DIBs, writes DIBs as .bmp
 * files, and fits and copies picture rectangles. LoadResourceBitmap keeps a master of each bitmap
 * it makes in a map shared by all threads under one mutex, and later loads get copies.
 * MakeResourceBitmapAhead goes through the same load and leaves a spare in the map for the next
 * caller. The functions for DIBs and rectangles keep no state between calls.
 */
#include "project/bitmap_utils.h"

#include "platform/core/resource_table.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {
// The device bitmaps made from the resources so far, by resource: pages load
// the same pictures again on every activation, and a resource never changes.
struct MadeBitmap {
  // The master stays in the map. MakeResourceBitmapAhead returns its address, so an entry must not
  // be erased or overwritten.
  BitmapObject bitmap;
  // A copy made ahead, which the next load hands out instead of copying.
  std::unique_ptr<BitmapObject> ahead;
};
// Guards g_made and the spares in it. It is not recursive: MadeBefore and Remember must not be
// called while it is held.
std::mutex g_madeMutex;
// The key is the address of the resource's bytes, so those must stay in place while the program
// runs.
std::map<const std::uint8_t*, MadeBitmap> g_made;

HBITMAP MadeBefore(const std::uint8_t* resource) {
  std::lock_guard lock(g_madeMutex);
  auto it = g_made.find(resource);
  if (it == g_made.end())
    return nullptr;
  // Ownership passes to the caller and the spare is gone; the load after that copies the master
  // again.
  if (it->second.ahead)
    return it->second.ahead.release();
  return new BitmapObject(it->second.bitmap);
}

void Remember(const std::uint8_t* resource, const BitmapObject& bitmap) {
  std::lock_guard lock(g_madeMutex);
  // emplace leaves an existing entry alone. When two threads make the same bitmap at once, the
  // first master stays and pointers to it remain valid.
  g_made.emplace(resource, MadeBitmap{bitmap, nullptr});
}
} // namespace

const BitmapObject* MakeResourceBitmapAhead(std::string_view name) {
  // Done before the lock is taken, because the load locks the same mutex.
  std::unique_ptr<BitmapObject> bitmap(LoadResourceBitmap(name));
  if (!bitmap)
    return nullptr;
  std::lock_guard lock(g_madeMutex);
  auto it = g_made.find(FindBitmapResource(name).data());
  if (it == g_made.end())
    return nullptr;
  // On a repeated call the load above may have taken the waiting spare, and this puts it back. If
  // another thread has already left one, the extra copy is deleted on return.
  if (!it->second.ahead)
    it->second.ahead = std::move(bitmap);
  return &it->second.bitmap;
}

HBITMAP LoadResourceBitmap(std::string_view name) {
  std::span<const std::uint8_t> file = FindBitmapResource(name);
  if (file.size() < kBitmapFileHeaderSize + sizeof(BITMAPINFOHEADER))
    return nullptr;
  if (HBITMAP bitmap = MadeBefore(file.data()))
    return bitmap;
  // A resource is held as .bmp file bytes; the packed DIB follows the file
  // header. Copied so that the header and table are aligned.
  std::vector<std::uint8_t> dib(file.begin() + kBitmapFileHeaderSize, file.end());
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > dib.size())
    return nullptr;
  // CreateDibPalette reads a whole table after 40 bytes: it must be there.
  std::size_t tableEntries = header.biBitCount <= 8 ? std::size_t{1} << header.biBitCount : 0;
  // An 8-bit bitmap needs 40 + 4 * 256 = 1064 bytes here.
  if (sizeof(BITMAPINFOHEADER) + 4 * tableEntries > dib.size())
    return nullptr;

  HDC screen = GetDC(nullptr);
  int count = 0;
  HPALETTE palette = CreateDibPalette(dib.data(), &count);
  HPALETTE previous = nullptr;
  if (palette != nullptr) {
    // The palette has to be selected and realized before the bitmap is made, so that its colours
    // are matched against it.
    previous = screen->SelectPalette(palette, FALSE);
    screen->RealizePalette();
  }
  std::size_t bitsAt = header.biSize + 4 * static_cast<std::size_t>(count);
  // The height is widened to 64 bits before it is negated, since the lowest 32-bit value has no
  // positive counterpart. A negative width counts as 0.
  std::size_t rows =
      DibRowBytes(header.biBitCount, static_cast<std::uint32_t>(std::max(header.biWidth, 0))) *
      static_cast<std::size_t>(header.biHeight < 0 ? -std::int64_t{header.biHeight} : header.biHeight);
  HBITMAP bitmap = nullptr;
  // The first test keeps the subtraction from wrapping, and comparing with what is left avoids an
  // overflowing sum.
  if (bitsAt <= dib.size() && rows <= dib.size() - bitsAt)
    bitmap = CreateDIBitmap(screen, &header, CBM_INIT, dib.data() + bitsAt, info, DIB_RGB_COLORS);
  if (bitmap != nullptr)
    Remember(file.data(), *bitmap);
  if (palette != nullptr) {
    // The old palette goes back first, because a palette must not be deleted while it is selected.
    screen->SelectPalette(previous, TRUE);
    DeleteObject(palette);
  }
  ReleaseDC(nullptr, screen);
  return bitmap;
}

HPALETTE CreateDibPalette(const void* dib, int* count) {
  BITMAPINFOHEADER header;
  // Copied out because dib need not be aligned for the structure.
  std::memcpy(&header, dib, sizeof header);
  int n = header.biBitCount <= 8 ? 1 << header.biBitCount : 0;
  if (count != nullptr)
    *count = n;
  if (n == 0)
    return nullptr;
  LOGPALETTE description;
  description.palVersion = 0x300;
  description.palNumEntries = static_cast<std::uint16_t>(n);
  description.palPalEntry.resize(static_cast<std::size_t>(n));
  const auto* table = static_cast<const std::uint8_t*>(dib) + sizeof(BITMAPINFOHEADER);
  // The table stores blue, green, red and a spare byte, while a palette entry starts with red:
  // bytes 10, 20, 30, 0 become red 30, green 20, blue 10.
  for (std::size_t i = 0; i < description.palPalEntry.size(); ++i)
    description.palPalEntry[i] = PALETTEENTRY{table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
  return CreatePalette(&description);
}

std::uint16_t DibNumColors(const BITMAPINFOHEADER* header) {
  if (header->biClrUsed != 0)
    return static_cast<std::uint16_t>(header->biClrUsed);
  switch (header->biBitCount) {
  case 1:
    return 2;
  case 4:
    return 16;
  case 8:
    return 256;
  default:
    return 0;
  }
}

std::uint16_t DibPaletteSize(const BITMAPINFOHEADER* header) {
  return static_cast<std::uint16_t>(4u * DibNumColors(header));
}

BOOL CreateDib24(CDC* dc, CBitmap* bitmap, const RECT* rect) {
  std::int32_t w = rect->right - rect->left, h = rect->bottom - rect->top;
  BITMAPINFO info{};
  // The negative height makes the rows run from the top down; the image size below uses the
  // positive one.
  info.bmiHeader = MakeDib24Header(w, -h);
  info.bmiHeader.biSizeImage = DibRowBytes(24, static_cast<std::uint32_t>(w)) * static_cast<std::uint32_t>(h);
  HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS);
  if (bitmap->Attach(section))
    return TRUE;
  // No bitmap object took the section over, so it is released here.
  DeleteObject(section);
  return FALSE;
}

void CopyBitmapRect(CDC* dc, CBitmap* source, CBitmap* destination, const RECT* rect) {
  CDC from, to;
  from.CreateCompatibleDC(dc);
  to.CreateCompatibleDC(dc);
  HBITMAP oldFrom = from.SelectObject(source);
  HBITMAP oldTo = to.SelectObject(destination);
  to.BitBlt(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, &from, rect->left,
            rect->top, SRCCOPY);
  // A bitmap can be selected into only one context at a time, so both are freed for use elsewhere
  // before the contexts go.
  from.SelectObject(oldFrom);
  to.SelectObject(oldTo);
}

void FitRectInFrame(RECT* frame, RECT* picture, std::int16_t centre, std::int16_t marginX,
                    std::int16_t marginY) {
  picture->right -= picture->left;
  picture->bottom -= picture->top;
  picture->left = 0;
  picture->top = 0;
  // frame is input and output at once, so its place and size are saved before it is overwritten.
  const double left = frame->left, top = frame->top;
  const double fw = frame->right - frame->left, fh = frame->bottom - frame->top;
  const double aw = fw - 2.0 * marginX, ah = fh - 2.0 * marginY;
  const double pw = picture->right, ph = picture->bottom;
  double w = pw, h = ph;
  if (pw <= 0 || ph <= 0) {
    // No proportions to keep: the picture is only cut to the available room.
    w = std::max(0.0, std::min(pw, aw));
    h = std::max(0.0, std::min(ph, ah));
  } else if (pw > aw || ph > ah) {
    // Width is fitted first, then height if still too tall. A 400 x 300 picture in a 200 x 100
    // frame without margins first gets 200 x 150, then 133.3 x 100, stored as 133 x 100.
    w = aw;
    h = (ph / pw) * aw;
    if (h > ah) {
      h = ah;
      w = (pw / ph) * ah;
    }
  }
  frame->left = 0;
  frame->top = 0;
  frame->right = static_cast<std::int32_t>(w);
  frame->bottom = static_cast<std::int32_t>(h);
  if (centre != 0) {
    // Uses the full frame and the unrounded size: in that example (200 - 133.3) / 2 gives 33, so
    // the picture spans 33 to 166.
    auto dx = static_cast<std::int32_t>((fw - w) * 0.5 + left);
    auto dy = static_cast<std::int32_t>((fh - h) * 0.5 + top);
    frame->left += dx;
    frame->right += dx;
    frame->top += dy;
    frame->bottom += dy;
  }
}

int SaveDibAsBmp(HGLOBAL dib, CFile* file) {
  auto* bytes = static_cast<std::uint8_t*>(GlobalLock(dib));
  if (bytes == nullptr)
    return 0;
  const std::size_t available = GlobalSize(dib);
  BITMAPINFOHEADER header;
  if (available < sizeof header) {
    GlobalUnlock(dib);
    return 0;
  }
  std::memcpy(&header, bytes, sizeof header);
  // Bit-field masks after a 40-byte header are part of the colour table.
  std::uint32_t table = DibPaletteSize(&header);
  // Three masks of four bytes each; a longer header holds them within its own size.
  if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header)
    table += 12;
  std::uint32_t size = header.biSize + table;
  if (header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4) {
    // The length of run-length data cannot be computed from the dimensions, so the header's figure
    // is used.
    size += header.biSizeImage;
  } else {
    // A top-down DIB keeps its rows and its negative height.
    std::uint32_t rows = header.biHeight < 0 ? 0u - static_cast<std::uint32_t>(header.biHeight)
                                             : static_cast<std::uint32_t>(header.biHeight);
    // Rows are padded to four bytes: 10 pixels of 24 bits give (240 + 31) >> 5 = 8 units, 32 bytes
    // a row.
    header.biSizeImage =
        ((header.biBitCount * static_cast<std::uint32_t>(header.biWidth) + 31) >> 5) * rows * 4;
    size += header.biSizeImage;
  }
  // The middle test catches a 32-bit sum that wrapped below the header size. All checks come
  // before the first write, so a refused DIB leaves the file untouched.
  if (header.biSize < sizeof header || size < header.biSize || size > available) {
    GlobalUnlock(dib);
    return 0;
  }
  std::uint8_t fileHeader[kBitmapFileHeaderSize] = {'B', 'M'};
  auto put32 = [&](int at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
      fileHeader[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
  };
  put32(2, size + static_cast<std::uint32_t>(kBitmapFileHeaderSize));
  // Where the pixels start in the file: for an 8-bit DIB with a full table, 14 + 40 + 1024 = 1078.
  put32(10, static_cast<std::uint32_t>(kBitmapFileHeaderSize) + header.biSize + table);
  std::vector<std::uint8_t> out(bytes, bytes + size);
  // The computed biSizeImage goes into the copy, and the caller's DIB stays unchanged.
  std::memcpy(out.data(), &header, sizeof header);
  try {
    file->Write(fileHeader, sizeof fileHeader);
    file->Write(out.data(), out.size());
  } catch (const CFileException&) {
    GlobalUnlock(dib);
    throw;
  }
  GlobalUnlock(dib);
  return 1;
}
