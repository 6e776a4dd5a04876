#include "platform/core/sec_dib.h"
#include "platform/core/sec_gif.h"
#include "platform/core/sec_jpeg.h"
#include "platform/core/stretch.h"

#include <cstddef>
#include <cstdint>

// Decodes the input with the image class FOLIVO_PICTURE (SECDib, SECGif or
// SECJpeg: one fuzz target each) and, when it is a picture, draws it
// reduced, so the decoded fields are checked to agree with each other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FOLIVO_PICTURE picture;
  picture.m_decodeBound = SIZE{64, 64};
  if (!picture.LoadFromMemory({data, size}))
    return 0;
  if (picture.m_bits.size() < DibRowBytes(picture.GetBitmapInfo()->bmiHeader.biBitCount,
                                          static_cast<std::uint32_t>(picture.m_width)) *
                                  static_cast<std::size_t>(picture.m_height))
    __builtin_trap();
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 16, 16);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  picture.DrawHalftone(&dc, 0, 0, 16, 16, 0, 0, picture.m_width, picture.m_height, picture.m_bits.data(),
                       picture.GetBitmapInfo(), DIB_RGB_COLORS, SRCCOPY);
  dc.SelectObject(static_cast<HBITMAP>(nullptr));
  return 0;
}
