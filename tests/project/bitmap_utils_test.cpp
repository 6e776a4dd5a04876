/*
 * Checks the bitmap helpers against figures worked out by hand, from colour counts and palettes to
 * saved files, fitted rectangles and resource bitmaps. Header builds the info header that the DIB
 * tests start from, MakeDib puts one into a global memory block, and Le32 reads numbers back out
 * of the saved file. The resource table is shared by the whole process, so the tests that fill it
 * empty it again at their end.
 */
#include "platform/core/resource_table.h"
#include "project/bitmap_utils.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

BITMAPINFOHEADER Header(int bits, std::uint32_t clrUsed, int w = 1, int h = 1,
                        std::uint32_t compression = BI_RGB) {
  BITMAPINFOHEADER header;
  header.biBitCount = static_cast<std::uint16_t>(bits);
  header.biClrUsed = clrUsed;
  header.biWidth = w;
  header.biHeight = h;
  header.biCompression = compression;
  return header;
}

// Copies the bytes because offsets such as 2 are not aligned for a 32-bit read. The value is in
// host order, so it matches the file only on a little-endian machine.
std::uint32_t Le32(const std::string& s, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

TEST(DibNumColors, HonoursClrUsedAndKnowsOnlyOneFourAndEightBits) {
  struct Case {
    int bits;
    std::uint32_t clrUsed;
    std::uint16_t colours;
  };
  // A nonzero clrUsed wins: 8 bits with 20 gives 20 colours and a table of 4 * 20 = 80 bytes. With
  // 0 the depth decides, and 2, 24 and 32 bits have no table.
  for (Case c : {Case{8, 0, 256},
                 {8, 20, 20},
                 {24, 0, 0},
                 {24, 16, 16},
                 {2, 0, 0},
                 {1, 0, 2},
                 {4, 0, 16},
                 {32, 0, 0}}) {
    BITMAPINFOHEADER header = Header(c.bits, c.clrUsed);
    EXPECT_EQ(DibNumColors(&header), c.colours) << c.bits << " bits, clrUsed " << c.clrUsed;
    EXPECT_EQ(DibPaletteSize(&header), 4 * c.colours);
  }
}

TEST(CreateDibPalette, CountsTwoToTheBitCountWhateverClrUsedSays) {
  struct Case {
    int bits;
    std::uint32_t clrUsed;
    int count;
  };
  // Unlike DibNumColors, 8 bits with clrUsed 20 gives 256 entries here, and 2 bits give 4. The
  // buffer has room for the largest table.
  for (Case c : {Case{8, 20, 256}, {4, 0, 16}, {2, 0, 4}, {1, 0, 2}, {24, 0, 0}}) {
    std::vector<std::uint8_t> dib(40 + 4 * 256, 0);
    BITMAPINFOHEADER header = Header(c.bits, c.clrUsed);
    header.biSize = 108; // the table is still read right after 40 bytes
    std::memcpy(dib.data(), &header, sizeof header);
    dib[40] = 0x10; // blue of entry 0
    dib[42] = 0x30; // red
    // Starts at a value no case expects, so a count left unwritten shows even where 0 is right.
    int count = -1;
    HPALETTE palette = CreateDibPalette(dib.data(), &count);
    EXPECT_EQ(count, c.count) << c.bits;
    if (c.count == 0) {
      EXPECT_EQ(palette, nullptr);
      continue;
    }
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetEntryCount(), c.count);
    EXPECT_EQ(palette->Entries()[0].peRed, 0x30);
    EXPECT_EQ(palette->Entries()[0].peBlue, 0x10);
    DeleteObject(palette);
  }
}

// A packed DIB in a global block: header, table (or masks) and rows.
HGLOBAL MakeDib(const BITMAPINFOHEADER& header, std::size_t tableBytes, std::size_t rowBytes) {
  HGLOBAL block = GlobalAlloc(0, sizeof header + tableBytes + rowBytes);
  auto* bytes = static_cast<std::uint8_t*>(GlobalLock(block));
  std::memcpy(bytes, &header, sizeof header);
  // Fills table and rows with a pattern that depends on the offset, so bytes shifted or dropped in
  // the saved file differ from the block. The caller must free the block.
  for (std::size_t i = sizeof header; i < GlobalSize(block); ++i)
    bytes[i] = static_cast<std::uint8_t>(i * 7);
  GlobalUnlock(block);
  return block;
}

TEST(SaveDibAsBmp, WritesTheFileHeaderAndTheDibWithItsComputedSize) {
  struct Case {
    const char* name;
    BITMAPINFOHEADER header;
    std::size_t table, rows;
    std::uint32_t fileSize, offBits, sizeImage;
  };
  BITMAPINFOHEADER rle = Header(8, 0, 10, 10, BI_RLE8);
  rle.biSizeImage = 10;
  BITMAPINFOHEADER stated = Header(24, 0, 3, 2);
  stated.biSizeImage = 999;
  // The pixel offset is 14 + 40 header bytes plus the table: 54 + 1024 = 1078 for 8 bits, 54 + 12
  // = 66 with masks. Rows are padded to 4 bytes, so 3 pixels of 24 bits take 12 bytes, not 9, and
  // two rows take 24. A height of -2 counts as 2 rows.
  const Case cases[] = {
      {"8 bits 100 x 50", Header(8, 0, 100, 50), 1024, 5000, 6078, 1078, 5000},
      {"24 bits 3 x 2", Header(24, 0, 3, 2), 0, 24, 78, 54, 24},
      {"a stated size is replaced", stated, 0, 24, 78, 54, 24},
      {"RLE8 keeps its size", rle, 1024, 10, 1088, 1078, 10},
      {"top-down 3 x 2", Header(24, 0, 3, -2), 0, 24, 78, 54, 24},
      {"16-bit bit fields keep their masks", Header(16, 0, 2, 2, BI_BITFIELDS), 12, 8, 74, 66, 8},
  };
  for (const Case& c : cases) {
    TempDir dir;
    HGLOBAL dib = MakeDib(c.header, c.table, c.rows);
    {
      CFile file(dir / "out.bmp", CFile::modeCreate | CFile::modeWrite);
      EXPECT_EQ(SaveDibAsBmp(dib, &file), 1) << c.name;
      file.Close();
    }
    std::string out = ReadBytes(dir / "out.bmp");
    ASSERT_EQ(out.size(), c.fileSize) << c.name;
    EXPECT_EQ(out.substr(0, 2), "BM");
    EXPECT_EQ(Le32(out, 2), c.fileSize) << c.name;
    EXPECT_EQ(Le32(out, 6), 0u);
    EXPECT_EQ(Le32(out, 10), c.offBits) << c.name;
    EXPECT_EQ(Le32(out, 14 + 20), c.sizeImage) << c.name;
    EXPECT_EQ(static_cast<std::int32_t>(Le32(out, 14 + 8)), c.header.biHeight) << c.name;
    const auto* bytes = static_cast<const char*>(GlobalLock(dib));
    // Compares from behind the headers, 54 bytes into the file and 40 into the block, since
    // biSizeImage in the written header may differ from the one in memory.
    EXPECT_EQ(out.substr(14 + 40), std::string(bytes + 40, out.size() - 54)) << c.name;
    // GlobalUnlock returns 0 once the lock count is back at zero; a lock left by SaveDibAsBmp
    // would make it nonzero.
    EXPECT_EQ(GlobalUnlock(dib), 0) << "unlocked again";
    GlobalFree(dib);
  }
}

TEST(SaveDibAsBmp, WritesNothingForNoDibOrOneShorterThanItsHeaderSays) {
  TempDir dir;
  CFile file(dir / "out.bmp", CFile::modeCreate | CFile::modeWrite);
  EXPECT_EQ(SaveDibAsBmp(nullptr, &file), 0);
  // Rows of 100 pixels take 300 bytes, so the header calls for 30000 bytes where only 24 follow.
  HGLOBAL shortDib = MakeDib(Header(24, 0, 100, 100), 0, 24);
  EXPECT_EQ(SaveDibAsBmp(shortDib, &file), 0);
  EXPECT_EQ(shortDib->lockCount, 0);
  GlobalFree(shortDib);
  file.Close();
  EXPECT_EQ(ReadBytes(dir / "out.bmp"), "");
}

TEST(SaveDibAsBmp, AWriteErrorReachesTheCallerAfterTheDibIsUnlocked) {
  HGLOBAL dib = MakeDib(Header(24, 0, 3, 2), 0, 24);
  CFile full("/dev/full", CFile::modeWrite);
  EXPECT_THROW(SaveDibAsBmp(dib, &full), CFileException);
  EXPECT_EQ(dib->lockCount, 0);
  GlobalFree(dib);
  full.Abort();
}

TEST(FitRectInFrame, FitsWithoutGrowingAndCentresInTheWholeFrame) {
  struct Case {
    RECT frame, picture;
    std::int16_t centre, marginX, marginY;
    RECT result;
  };
  // The tighter side sets the scale and the other is rounded down: 300 x 1000 becomes 300 * 256 /
  // 1000 = 76 wide. Margins reduce the room but not the area used for centring: 200 x 150 less 4
  // at each edge leaves 192 x 142, so 256 x 192 becomes 189 x 142 and starts at 10 + (200 - 189) /
  // 2 = 15.
  const Case cases[] = {
      {{0, 0, 256, 256}, {0, 0, 640, 480}, 0, 0, 0, {0, 0, 256, 192}},
      {{0, 0, 256, 256}, {0, 0, 300, 1000}, 0, 0, 0, {0, 0, 76, 256}},
      {{0, 0, 256, 256}, {0, 0, 257, 100}, 0, 0, 0, {0, 0, 256, 99}},
      {{0, 0, 256, 256}, {0, 0, 200, 100}, 0, 0, 0, {0, 0, 200, 100}},
      {{0, 0, 256, 256}, {0, 0, 256, 300}, 0, 0, 0, {0, 0, 218, 256}},
      {{10, 20, 210, 170}, {0, 0, 256, 192}, 1, 4, 4, {15, 24, 204, 166}},
      {{0, 0, 101, 101}, {0, 0, 50, 50}, 1, 0, 0, {25, 25, 75, 75}},
      {{0, 0, 256, 256}, {5, 7, 25, 17}, 0, 0, 0, {0, 0, 20, 10}},
      // No width or no height: nothing to keep in proportion.
      {{0, 0, 256, 256}, {0, 0, 0, 500}, 0, 0, 0, {0, 0, 0, 256}},
      {{0, 0, 100, 100}, {0, 0, 40, 0}, 1, 0, 0, {30, 50, 70, 50}},
  };
  for (const Case& c : cases) {
    RECT frame = c.frame, picture = c.picture;
    FitRectInFrame(&frame, &picture, c.centre, c.marginX, c.marginY);
    EXPECT_EQ((std::vector{frame.left, frame.top, frame.right, frame.bottom}),
              (std::vector{c.result.left, c.result.top, c.result.right, c.result.bottom}))
        << c.picture.right << " x " << c.picture.bottom;
    EXPECT_EQ(picture.left, 0);
    EXPECT_EQ(picture.top, 0);
    // The picture moves to the origin but keeps its own width: 5 to 25 becomes 0 to 20, and 640
    // stays 640.
    EXPECT_EQ(picture.right, c.picture.right - c.picture.left);
  }
}

TEST(CreateDib24, AttachesATopDown24BitSectionOfTheRectanglesSize) {
  CDC dc;
  CBitmap bitmap;
  RECT rect{0, 0, 3, 2};
  ASSERT_TRUE(CreateDib24(&dc, &bitmap, &rect));
  BITMAPINFO info{};
  ASSERT_EQ(GetDIBits(&dc, bitmap, 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info.bmiHeader.biWidth, 3);
  EXPECT_EQ(info.bmiHeader.biHeight, 2);
  EXPECT_EQ(info.bmiHeader.biBitCount, 24);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 24u);

  EXPECT_FALSE(CreateDib24(&dc, &bitmap, &rect)) << "the bitmap already holds one";
  CBitmap empty;
  RECT flat{0, 0, 5, 0};
  EXPECT_FALSE(CreateDib24(&dc, &empty, &flat));
  EXPECT_EQ(empty.GetSafeHandle(), nullptr);
}

TEST(CopyBitmapRect, CopiesOnlyTheRectangleToTheSamePlace) {
  CBitmap source, destination;
  source.CreateCompatibleBitmap(nullptr, 4, 4);
  destination.CreateCompatibleBitmap(nullptr, 4, 4);
  std::fill(source.GetSafeHandle()->pixels.begin(), source.GetSafeHandle()->pixels.end(), 0xABCDEFu);
  // Right and bottom are exclusive, so x 1 to 2 and y 2 to 3 are copied; the other twelve pixels
  // must stay 0.
  RECT rect{1, 2, 3, 4};
  CopyBitmapRect(nullptr, &source, &destination, &rect);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(destination.GetSafeHandle()->At(x, y), rect.Contains({x, y}) ? 0xABCDEFu : 0u)
          << x << "," << y;
}

TEST(LoadResourceBitmap, FindsTheNamedResourceWithoutRegardToCase) {
  const std::string bmp = ReadBytes(std::string(FOLIVO_TEST_DATA) + "/pictures/bmp8.bmp");
  // Breaks off early, so loading it must give nullptr. The table entries point into these strings,
  // which have to outlive their use.
  const std::string cut = bmp.substr(0, 100);
  const BitmapResource table[] = {
      {"IDB_RAMP", reinterpret_cast<const std::uint8_t*>(bmp.data()), bmp.size()},
      {"Cut", reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size()},
  };
  SetBitmapResources(table);
  HBITMAP bitmap = LoadResourceBitmap("idb_ramp");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->width, 32);
  EXPECT_EQ(bitmap->height, 16);
  EXPECT_EQ(bitmap->At(0, 0), 0x000000u);
  EXPECT_EQ(bitmap->At(31, 15), 0xFFFFFFu);
  DeleteObject(bitmap);
  EXPECT_EQ(LoadResourceBitmap("IDB_NONE"), nullptr);
  EXPECT_EQ(LoadResourceBitmap("Cut"), nullptr);
  SetBitmapResources({});
}

TEST(LoadResourceBitmap, BitmapsMadeAheadAreHandedOutAsOwnCopies) {
  static const std::string bmp = ReadBytes(std::string(FOLIVO_TEST_DATA) + "/pictures/bmp8.bmp");
  const BitmapResource table[] = {
      {"IDB_AHEAD", reinterpret_cast<const std::uint8_t*>(bmp.data()), bmp.size()}};
  SetBitmapResources(table);
  std::thread([] { MakeResourceBitmapAhead("IDB_AHEAD"); }).join();
  MakeResourceBitmapAhead("IDB_MISSING"); // nothing to make
  HBITMAP first = LoadResourceBitmap("IDB_AHEAD");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->At(31, 15), 0xFFFFFFu);
  first->At(31, 15) = 0x123456u; // a caller may draw on its bitmap
  // Had both calls handed out one bitmap, the colour drawn above would show here and the second
  // DeleteObject would get a handle already deleted.
  HBITMAP second = LoadResourceBitmap("IDB_AHEAD");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->At(31, 15), 0xFFFFFFu);
  EXPECT_EQ(second->At(0, 0), 0x000000u);
  DeleteObject(first);
  DeleteObject(second);
  SetBitmapResources({});
}

} // namespace
