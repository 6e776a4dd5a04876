/*
 * Draws small bitmaps with known pixel values through StretchDIBits and BitBlt and compares single
 * target pixels with results worked out by hand. GreyDib supplies the source bits in DIB layout,
 * Target pairs a bitmap with the device context that draws into it, and Grey reads a pixel back.
 * The last two tests cover DIB sections, read in both row orders, and palettes.
 */
#include "platform/core/bitmap.h"
#include "platform/core/device_context.h"
#include "platform/core/palette.h"
#include "platform/core/stretch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A 24-bit bottom-up DIB of grey pixels, given top row first.
struct GreyDib {
  // Each row must hold w values from 0 to 255, since memset stores only the low byte, the same for
  // blue, green and red.
  GreyDib(int w, std::vector<std::vector<int>> rowsTopDown) {
    int h = static_cast<int>(rowsTopDown.size());
    info.bmiHeader = MakeDib24Header(w, h);
    // Rows are padded to a multiple of four bytes: three pixels take 9 bytes of colour and 12 of
    // storage.
    std::size_t stride = DibRowBytes(24, static_cast<std::uint32_t>(w));
    bits.assign(stride * static_cast<std::size_t>(h), 0);
    // Row y from the top is stored as row h - 1 - y. With two rows of two pixels the stride is 8,
    // so the top row starts at byte 8 and the bottom row at byte 0.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        std::memset(&bits[static_cast<std::size_t>(h - 1 - y) * stride + 3 * static_cast<std::size_t>(x)],
                    rowsTopDown[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], 3);
  }
  BITMAPINFO info{};
  std::vector<std::uint8_t> bits;
};

// The lowest byte is enough because grey has three equal channels.
int Grey(HBITMAP bitmap, int x, int y) {
  return static_cast<int>(bitmap->At(x, y) & 0xFF);
}

struct Target {
  explicit Target(int w, int h, int mode) : bitmap(CreateCompatibleBitmap(nullptr, w, h)) {
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(bitmap);
    dc.SetStretchBltMode(mode);
  }
  // The bitmap is taken out of the context first, as GDI does not allow deleting one that is still
  // selected. The cast gives the null pointer the bitmap type SelectObject needs.
  ~Target() {
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    DeleteObject(bitmap);
  }
  HBITMAP bitmap;
  CDC dc;
};

TEST(StretchDIBits, HalftoneAveragesTheAreaEachPixelCovers) {
  // Each target pixel covers two by two source pixels: (0 + 100 + 20 + 80) / 4 is 50 and (200 + 40
  // + 0 + 120) / 4 is 90.
  GreyDib dib(4, {{0, 100, 200, 40}, {20, 80, 0, 120}});
  Target t(2, 1, HALFTONE);
  // The result is the number of source rows, 2, not the single row drawn.
  EXPECT_EQ(StretchDIBits(&t.dc, 0, 0, 2, 1, 0, 0, 4, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY),
            2);
  EXPECT_EQ(Grey(t.bitmap, 0, 0), 50);
  EXPECT_EQ(Grey(t.bitmap, 1, 0), 90);

  // Three pixels onto two: the middle one is shared half and half.
  GreyDib odd(3, {{30, 90, 240}});
  Target u(2, 1, HALFTONE);
  StretchDIBits(&u.dc, 0, 0, 2, 1, 0, 0, 3, 1, odd.bits.data(), &odd.info, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(Grey(u.bitmap, 0, 0), 50);  // (30 + 45) / 1.5
  EXPECT_EQ(Grey(u.bitmap, 1, 0), 190); // (45 + 240) / 1.5
}

TEST(StretchDIBits, PlainModesTakeTheNearestPixel) {
  // Halving puts the centres of the target pixels at 1.0 and 3.0 in the source, which picks the
  // values at index 1 and 3.
  GreyDib dib(4, {{0, 100, 200, 40}});
  for (int mode : {BLACKONWHITE, COLORONCOLOR}) {
    Target t(2, 1, mode);
    StretchDIBits(&t.dc, 0, 0, 2, 1, 0, 0, 4, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(Grey(t.bitmap, 0, 0), 100);
    EXPECT_EQ(Grey(t.bitmap, 1, 0), 40);
  }
  // Doubling puts the centres of target columns 1 and 2 at 0.75 and 1.25, so the first falls in
  // source pixel 0 and the second in pixel 1.
  Target grow(4, 2, COLORONCOLOR);
  GreyDib one(2, {{10, 20}});
  StretchDIBits(&grow.dc, 0, 0, 4, 2, 0, 0, 2, 1, one.bits.data(), &one.info, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(Grey(grow.bitmap, 1, 1), 10);
  EXPECT_EQ(Grey(grow.bitmap, 2, 0), 20);
}

TEST(StretchDIBits, SourceRowsCountFromTheBottomAndTheTargetIsClipped) {
  GreyDib dib(2, {{1, 2}, {3, 4}});
  Target t(2, 2, COLORONCOLOR);
  // Source y 0 is the bottom row; drawn at (1, 1) only its first pixel lands.
  StretchDIBits(&t.dc, 1, 1, 2, 1, 0, 0, 2, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(Grey(t.bitmap, 1, 1), 3);
  // A new bitmap starts at 0, so 0 here means nothing was drawn.
  EXPECT_EQ(Grey(t.bitmap, 0, 1), 0);
  EXPECT_EQ(Grey(t.bitmap, 1, 0), 0);
}

TEST(StretchDIBits, DrawsNothingWhenItCannot) {
  GreyDib dib(2, {{1, 2}});
  Target t(2, 1, HALFTONE);
  // Has no bitmap selected, so there is nothing to draw into.
  CDC empty;
  EXPECT_EQ(
      StretchDIBits(&empty, 0, 0, 2, 1, 0, 0, 2, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY), 0);
  EXPECT_EQ(StretchDIBits(&t.dc, 0, 0, 2, 1, 0, 0, 3, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY),
            0)
      << "source wider than the DIB";
  EXPECT_EQ(StretchDIBits(&t.dc, 0, 0, 0, 1, 0, 0, 2, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY),
            0);
  EXPECT_EQ(
      StretchDIBits(&t.dc, 0, 0, 2, 1, 0, 0, 2, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, 0x00EE0086), 0)
      << "only SRCCOPY";
  // Done last, because it makes the DIB shared by the checks above unusable.
  dib.info.bmiHeader.biBitCount = 7;
  EXPECT_EQ(StretchDIBits(&t.dc, 0, 0, 2, 1, 0, 0, 2, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY),
            0);
}

TEST(BitBlt, CopiesTheOverlapOfBothBitmaps) {
  Target from(3, 3, COLORONCOLOR), to(3, 3, COLORONCOLOR);
  // Numbers the pixels 1 to 9 row by row, so a copied value tells where it came from: 4 is the
  // start of the middle row, 7 of the bottom one.
  for (int i = 0; i < 9; ++i)
    from.bitmap->pixels[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i + 1);
  // Five by five is more than either bitmap has. From (1, 1) only two by two pixels fit, and the
  // last of them takes the source pixel (1, 1), which is 5.
  EXPECT_TRUE(to.dc.BitBlt(1, 1, 5, 5, &from.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(to.bitmap->At(0, 0), 0u);
  EXPECT_EQ(to.bitmap->At(1, 1), 1u);
  EXPECT_EQ(to.bitmap->At(2, 2), 5u);
  // The source starts one column left of the bitmap, so target column 0 has no source and column 1
  // takes source column 0, from row 1 down.
  EXPECT_TRUE(to.dc.BitBlt(0, 0, 2, 2, &from.dc, -1, 1, SRCCOPY));
  EXPECT_EQ(to.bitmap->At(0, 0), 0u) << "nothing drawn where the source lies outside";
  EXPECT_EQ(to.bitmap->At(1, 0), 4u);
  EXPECT_EQ(to.bitmap->At(1, 1), 7u);
  // Within one bitmap, overlapping parts are read before they are written.
  EXPECT_TRUE(from.dc.BitBlt(1, 0, 2, 1, &from.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(from.bitmap->At(1, 0), 1u);
  EXPECT_EQ(from.bitmap->At(2, 0), 2u);
  CDC none;
  EXPECT_FALSE(to.dc.BitBlt(0, 0, 1, 1, &none, 0, 0, SRCCOPY));
}

TEST(DibSection, Is24BitAndReadsBackInEitherRowOrder) {
  BITMAPINFO info{};
  // A negative height means the top row comes first.
  info.bmiHeader = MakeDib24Header(3, -2);
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS);
  ASSERT_NE(section, nullptr);
  section->At(0, 0) = 0x112233; // top-left
  section->At(2, 1) = 0x445566; // bottom-right
  BITMAPINFO query{};
  // Without a buffer only the header is filled in, which the next call then uses.
  ASSERT_EQ(GetDIBits(nullptr, section, 0, 2, nullptr, &query, DIB_RGB_COLORS), 2);
  EXPECT_EQ(query.bmiHeader.biBitCount, 24);
  // Three pixels are 9 bytes, padded to 12, times two rows.
  EXPECT_EQ(query.bmiHeader.biSizeImage, 24u);
  std::vector<std::uint8_t> bottomUp(24), topDown(24);
  ASSERT_EQ(GetDIBits(nullptr, section, 0, 2, bottomUp.data(), &query, DIB_RGB_COLORS), 2);
  query.bmiHeader.biHeight = -2;
  ASSERT_EQ(GetDIBits(nullptr, section, 0, 2, topDown.data(), &query, DIB_RGB_COLORS), 2);
  // The last pixel of the bottom row starts at byte 2 * 3, and the top row at byte 12. The bytes
  // of a pixel run blue, green, red.
  EXPECT_EQ((std::vector<int>{bottomUp[6], bottomUp[7], bottomUp[8]}), (std::vector<int>{0x66, 0x55, 0x44}));
  EXPECT_EQ((std::vector<int>{bottomUp[12], bottomUp[13], bottomUp[14]}),
            (std::vector<int>{0x33, 0x22, 0x11}));
  EXPECT_EQ((std::vector<int>{topDown[0], topDown[1], topDown[2]}), (std::vector<int>{0x33, 0x22, 0x11}));
  DeleteObject(section);

  info.bmiHeader.biBitCount = 8;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS), nullptr);
  // Builds a fresh header, so that the zero width is the only reason to refuse.
  info.bmiHeader = MakeDib24Header(0, 5);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS), nullptr);
}

TEST(Palettes, SystemPaletteHoldsTheTwentyStaticColours) {
  const auto& system = StandardSystemPalette();
  ASSERT_EQ(system.size(), 256u);
  EXPECT_EQ(system[7].peRed, 192);
  EXPECT_EQ(system[255].peGreen, 255);
  EXPECT_EQ(system[249].peRed, 255);
  EXPECT_EQ(system[249].peGreen, 0);
  // The static colours take the first ten and the last ten entries. The parts cannot be negative,
  // so a sum of 0 means all three are 0.
  for (std::size_t i = 10; i < 246; ++i)
    EXPECT_EQ(system[i].peRed + system[i].peGreen + system[i].peBlue, 0) << i;
  HPALETTE halftone = CreateHalftonePalette();
  EXPECT_EQ(halftone->GetEntryCount(), 256);
  DeleteObject(halftone);
  LOGPALETTE three;
  // This count decides the size, although four entries are listed below.
  three.palNumEntries = 3;
  three.palPalEntry = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {0, 0, 0, 0}};
  HPALETTE made = CreatePalette(&three);
  EXPECT_EQ(made->GetEntryCount(), 3);
  DeleteObject(made);
}

} // namespace
