/*
 * Checks the built-in bitmaps, the palette picture and the program icon at the level of their
 * bytes. ParseBmp8 verifies the file layout and turns it into a Bmp8, and the later checks on
 * sizes, colours and diagram cells work on that form. Tests that look up a bitmap by name use the
 * fixture, whose SetUp registers the table first; the palette picture is read from disk and the
 * icon images come from their own function, so those tests do without it.
 */
#include "resources/bitmap_resources.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

struct Expected {
  const char* name;
  int width, height;
};

// Every bitmap the pages and dialogs load, with the size they are laid out for.
constexpr Expected kBitmaps[] = {
    {"IDB_BITMAP1", 97, 94},          {"IDB_BITMAP2", 446, 66},    {"IDB_BITMAP3", 97, 94},
    {"IDB_BITMAP4", 446, 66},         {"IDB_BITMAP5", 177, 137},   {"IDB_BITMAP6", 177, 137},
    {"IDB_BITMAP7", 177, 137},        {"IDB_BITMAP8", 446, 66},    {"IDB_BITMAP9", 160, 140},
    {"IDB_BITMAP10", 446, 66},        {"IDB_BITMAP11", 86, 67},    {"IDB_BITMAP13", 101, 125},
    {"IDB_BITMAP14", 101, 125},       {"IDB_BITMAP15", 446, 66},   {"IDB_BITMAP16", 325, 281},
    {"IDB_BITMAP17", 325, 281},       {"IDB_BITMAP18", 446, 66},   {"IDB_BITMAP22", 446, 66},
    {"IDB_BITMAP23", 101, 125},       {"IDB_BITMAP24", 446, 66},   {"IDB_BITMAP25", 101, 125},
    {"IDB_BITMAP26", 101, 125},       {"IDB_BITMAP27", 446, 66},   {"IDB_BITMAP28", 101, 125},
    {"IDB_BITMAP29", 101, 125},       {"IDB_BITMAP33", 217, 66},   {"IDB_BITMAP34", 97, 67},
    {"IDB_BITMAP35", 103, 135},       {"IDB_BITMAP36", 115, 106},  {"IDB_BITMAP37", 96, 96},
    {"IDB_BITMAP38", 153, 125},       {"IDB_BITMAP39", 160, 120},  {"IDB_BITMAP40", 86, 100},
    {"IDB_BITMAP41", 121, 120},       {"IDB_BITMAP42", 87, 86},    {"IDB_BITMAP43", 136, 114},
    {"IDB_BITMAP44", 140, 135},       {"IDB_BITMAP45", 446, 66},   {"IDB_BITMAP46", 446, 66},
    {"IDB_BITMAP47", 446, 66},        {"IDB_BITMAP48", 446, 66},   {"IDB_BITMAPR1", 127, 127},
    {"IDB_BITMAPR1X", 127, 127},      {"IDB_BITMAPR2", 127, 127},  {"IDB_BITMAPR2X", 127, 127},
    {"IDB_BITMAPR3", 127, 127},       {"IDB_BITMAPR3X", 127, 127}, {"IDB_BITMAPN1", 127, 127},
    {"IDB_BITMAPN1X", 127, 127},      {"IDB_BITMAPN2", 127, 127},  {"IDB_BITMAPN2X", 127, 127},
    {"IDB_BITMAPN3", 127, 127},       {"IDB_BITMAPN3X", 127, 127}, {"IDB_BITMAPP1", 127, 127},
    {"IDB_BITMAPP1X", 127, 127},      {"IDB_BITMAPP2", 127, 127},  {"IDB_BITMAPP2X", 127, 127},
    {"IDB_BITMAPP3", 127, 127},       {"IDB_BITMAPP3X", 127, 127}, {"Welcome02U", 90, 81},
    {"Welcome03U", 90, 81},           {"WELCOME02D", 90, 81},      {"WELCOME03D", 90, 81},
    {"NameYourProject02U", 201, 147},
};

// Reads little-endian, low byte first, with no bounds check: the caller must know that the bytes
// exist. The bytes 36 04 give 0x0436, which is 1078.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8;
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

// An 8-bit .bmp file read back: its colour table and pixels, rows top-down.
struct Bmp8 {
  int width = 0, height = 0;
  std::array<std::uint32_t, 256> table{};
  std::vector<std::uint8_t> pixels;
  // Does no range check, so callers first make sure that pixels has been filled.
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Checks the layout every resource must have and reads it.
Bmp8 ParseBmp8(std::span<const std::uint8_t> b) {
  Bmp8 bmp;
  EXPECT_GE(b.size(), 1078u);
  // 1078 is 14 bytes of file header, 40 of info header and 256 colour entries of 4 bytes. EXPECT
  // only records a failure and carries on, so this return is what keeps the reads below inside the
  // data.
  if (b.size() < 1078)
    return bmp;
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), b.size());
  EXPECT_EQ(U32(b, 10), 1078u);
  EXPECT_EQ(U32(b, 14), 40u);
  bmp.width = static_cast<int>(U32(b, 18));
  bmp.height = static_cast<int>(U32(b, 22));
  EXPECT_EQ(U16(b, 26), 1u);
  EXPECT_EQ(U16(b, 28), 8u);
  EXPECT_EQ(U32(b, 30), 0u) << "BI_RGB";
  EXPECT_EQ(U32(b, 46), 0u) << "biClrUsed 0: a full table";
  // Stored rows are padded to a multiple of four bytes: a width of 97 takes 100 bytes, and 446
  // takes 448.
  const std::size_t row = (static_cast<std::size_t>(bmp.width) + 3) / 4 * 4;
  EXPECT_EQ(U32(b, 34), row * bmp.height);
  EXPECT_EQ(b.size(), 1078 + row * bmp.height);
  // A bad size returns with pixels empty, before the dimensions are used for the allocation and
  // the copy below.
  if (bmp.width <= 0 || bmp.height <= 0 || b.size() != 1078 + row * bmp.height)
    return bmp;
  for (int i = 0; i < 256; ++i) {
    // An entry is stored as blue, green, red and a reserved byte, so the little-endian value reads
    // 0x00RRGGBB.
    bmp.table[i] = U32(b, 54 + 4 * i);
    EXPECT_EQ(bmp.table[i] >> 24, 0u) << "reserved byte of entry " << i;
  }
  bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
  // The file stores its bottom row first. For a height of 94, row 0 of the result comes from
  // stored row 93, and the padding is left out.
  for (int y = 0; y < bmp.height; ++y)
    for (int x = 0; x < bmp.width; ++x)
      bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x] = b[1078 + (bmp.height - 1 - y) * row + x];
  return bmp;
}

Bmp8 Resource(const char* name) {
  return ParseBmp8(FindBitmapResource(name));
}

Bmp8 PalettePicture() {
  // The string has to live until parsing ends, because the span only points into it; the returned
  // Bmp8 holds copies.
  const std::string bytes = ReadBytes(FOLIVO_WEBDATA_SOURCE "/palette.bmp");
  return ParseBmp8({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

class BitmapResources : public ::testing::Test {
protected:
  void SetUp() override { SetBitmapResources(FolivoBitmapResources()); }
};

TEST_F(BitmapResources, TableHoldsExactlyTheNamedBitmaps) {
  std::set<std::string> expected, found;
  for (const Expected& e : kBitmaps)
    expected.insert(e.name);
  // Comparing sets finds missing and surplus names but would hide a repeated one, so duplicates
  // are caught while inserting.
  for (const BitmapResource& r : FolivoBitmapResources())
    EXPECT_TRUE(found.insert(r.name).second) << "twice: " << r.name;
  EXPECT_EQ(found, expected);
}

TEST_F(BitmapResources, EachHasItsSizeAndTheSharedColourTable) {
  const Bmp8 palette = PalettePicture();
  for (const Expected& e : kBitmaps) {
    SCOPED_TRACE(e.name);
    const Bmp8 bmp = Resource(e.name);
    EXPECT_EQ(bmp.width, e.width);
    EXPECT_EQ(bmp.height, e.height);
    EXPECT_EQ(bmp.table[7], 0xc0c0c0u);
    // Entries 10 to 63 must match the palette picture, entry 7 was checked just above, and the
    // rest must be zero.
    for (int i = 0; i < 256; ++i) {
      if (i >= 10 && i <= 63) {
        EXPECT_EQ(bmp.table[i], palette.table[i]) << "art entry " << i;
      } else if (i != 7) {
        EXPECT_EQ(bmp.table[i], 0u) << "entry " << i << " must be black";
      }
    }
    // Only art colours are drawn: the entries the wizard palette takes over.
    for (std::uint8_t index : bmp.pixels)
      if (index < 10 || index > 63) {
        // Stops at the first bad pixel, which gives one failure per bitmap instead of thousands.
        // The cast prints the index as a number, not as a character.
        ADD_FAILURE() << "pixel outside the art entries: " << int(index);
        break;
      }
  }
}

TEST(PalettePicture, CarriesTheArtColours) {
  const Bmp8 palette = PalettePicture();
  // The end iterator is exclusive, so this takes entries 10 to 63, which are 54 values.
  std::set<std::uint32_t> distinct(palette.table.begin() + 10, palette.table.begin() + 64);
  EXPECT_EQ(distinct.size(), 54u) << "entries 10 to 63 are all different colours";
  EXPECT_EQ(palette.table[7], 0xc0c0c0u);
  // The set is sorted, so its ends are the lowest and highest index used. 54 distinct values from
  // 10 to 63 mean that no index in between is left out.
  std::set<std::uint8_t> used(palette.pixels.begin(), palette.pixels.end());
  EXPECT_EQ(used.size(), 54u) << "a swatch for every art colour";
  EXPECT_EQ(*used.begin(), 10);
  EXPECT_EQ(*used.rbegin(), 63);
}

// The page builder's cells and the element group each belongs to, in the
// order it refreshes them.
struct Rect {
  // Right and bottom are exclusive in the loops below.
  int left, top, right, bottom;
};
// Cells are numbered down the columns, seven to a column. Cell 9 is column 1, row 2, giving 161,
// 88, 251, 120. A cell is 90 by 32 pixels but the step is only 89 by 31, so neighbours share a
// one-pixel edge.
Rect Cell(int k) {
  const int col = k / 7, row = k % 7;
  return {72 + 89 * col, 26 + 31 * row, 162 + 89 * col, 58 + 31 * row};
}
// Cells 0 to 13 appear once each. A group's position here is also its bit number in the mix below.
const std::vector<std::vector<int>> kGroupCells = {{0, 7}, {1},        {11},       {8, 9},
                                                   {4, 5}, {2, 3, 10}, {6, 12, 13}};

// Copies to the same coordinates without clipping, so the rectangle must lie inside both pictures.
void Copy(const Bmp8& from, Bmp8& to, const Rect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      to.pixels[static_cast<std::size_t>(y) * to.width + x] = from.At(x, y);
}

// Composes the shown diagram the way the page builder does for every mix of
// done and not-done groups: each group's cells must then show exactly that
// group's own picture, whatever its neighbours are.
TEST_F(BitmapResources, DiagramCellsComposeCleanlyForEveryMix) {
  const Bmp8 undone = Resource("IDB_BITMAP16"), done = Resource("IDB_BITMAP17");
  // At and Copy index without checks, so the test stops here if either picture failed to parse.
  ASSERT_EQ(undone.pixels.size(), 325u * 281u);
  ASSERT_EQ(done.pixels.size(), 325u * 281u);
  // Runs through all 128 combinations, one bit per group. Mix 5 has bits 0 and 2 set, so cells 0,
  // 7 and 11 come from the done picture.
  for (int mix = 0; mix < 1 << 7; ++mix) {
    Bmp8 shown = undone;
    for (int g = 0; g < 7; ++g)
      for (int k : kGroupCells[g])
        Copy((mix >> g & 1) ? done : undone, shown, Cell(k));
    // Comparison waits until all groups are copied, because a later cell overwrites the edge it
    // shares with an earlier one. The check holds only if both pictures agree on such edges
    // between different groups.
    for (int g = 0; g < 7; ++g) {
      const Bmp8& source = (mix >> g & 1) ? done : undone;
      for (int k : kGroupCells[g]) {
        const Rect r = Cell(k);
        int wrong = 0;
        for (int y = r.top; y < r.bottom; ++y)
          for (int x = r.left; x < r.right; ++x)
            wrong += shown.At(x, y) != source.At(x, y);
        EXPECT_EQ(wrong, 0) << "mix " << mix << ", cell " << k;
      }
    }
  }
}

TEST_F(BitmapResources, EveryDiagramGroupLooksDifferentWhenDone) {
  const Bmp8 undone = Resource("IDB_BITMAP16"), done = Resource("IDB_BITMAP17");
  ASSERT_EQ(undone.pixels.size(), done.pixels.size());
  for (int k = 0; k < 14; ++k) {
    const Rect r = Cell(k);
    int changed = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        changed += undone.At(x, y) != done.At(x, y);
    // More than half of a cell's 2880 pixels must differ, that is at least 1441.
    EXPECT_GT(changed, 90 * 32 / 2) << "cell " << k;
  }
}

TEST(ProgramIcon, IsAPngAtEachDesktopSize) {
  std::set<int> sizes;
  for (const IconImage& icon : FolivoIconImages()) {
    SCOPED_TRACE(icon.pixels);
    const std::span<const std::uint8_t> b(icon.data, icon.size);
    // The size fields read below end at byte 23.
    ASSERT_GT(b.size(), 24u);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG");
    // PNG numbers are big-endian, unlike those in a .bmp; the width is at offset 16 and the height
    // at 20.
    const auto be32 = [&](std::size_t at) {
      return static_cast<int>(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
    };
    EXPECT_EQ(be32(16), icon.pixels);
    EXPECT_EQ(be32(20), icon.pixels);
    sizes.insert(icon.pixels);
  }
  // Further sizes are allowed; only these three are required.
  for (int wanted : {16, 32, 48})
    EXPECT_TRUE(sizes.count(wanted)) << wanted;
}

} // namespace
