/*
 * Tests the BMP, GIF and JPEG picture classes through their common base, SECPictureBase: decoding
 * from file and memory, saving, reduced decoding, and refusal of damaged input. Inputs are fixture
 * files, pictures built by Pattern, BMP files assembled byte by byte in QuadrantBmp, and
 * deliberately damaged copies of these. Results are checked by size, depth, raw bits or sampled
 * colours, which Rgb reads and ExpectNear compares within a tolerance that allows for lossy
 * formats.
 */
#include "platform/core/file.h"
#include "platform/core/sec_dib.h"
#include "platform/core/sec_gif.h"
#include "platform/core/sec_jpeg.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

// The trailing slash matters, because file names are appended directly.
const std::string kPictures = std::string(FOLIVO_TEST_DATA) + "/pictures/";

// ReadPixel delivers blue, green, red, the byte order of a DIB, so the result is turned round. Row
// 0 is the top of the picture although the rows are held bottom-up; the quadrant checks depend on
// that.
std::array<int, 3> Rgb(const SECPictureBase& picture, int x, int y) {
  DibRowReader reader(picture.GetBitmapInfo(), picture.m_bits.data());
  std::uint8_t bgr[3];
  reader.ReadPixel(x, y, bgr);
  return {bgr[2], bgr[1], bgr[0]};
}

int BitCount(const SECPictureBase& picture) {
  return picture.GetBitmapInfo()->bmiHeader.biBitCount;
}

// Compares channel by channel, so one channel that is far off fails even if the others match. A
// tolerance of 0 demands equality.
void ExpectNear(std::array<int, 3> got, std::array<int, 3> want, int tolerance, const std::string& where) {
  for (int c = 0; c < 3; ++c)
    EXPECT_LE(std::abs(got[c] - want[c]), tolerance) << where << " channel " << c;
}

// The fixtures were drawn with ImageMagick from three 32 x 16 pictures:
// quadrants red, blue / green, white; a grey ramp from black at the left to
// white at the right; black and white halves.
enum class Content { Quadrants, Ramp, Halves };

// One fixture and what it must decode to. The case holds a factory instead of a picture because
// the test needs two fresh objects, one for the file and one for memory. The tolerance is 0 for
// BMP and GIF, which keep exact colours, and above 0 for JPEG, which does not.
struct DecodeCase {
  const char* file;
  std::function<std::unique_ptr<SECPictureBase>()> make;
  Content content;
  int bitCount;
  int tolerance;
};

// The three factories share one signature returning the base type. This lets them sit in the case
// tables as std::function and be listed together in a braced loop, which needs elements of a
// single type.
std::unique_ptr<SECPictureBase> Dib() {
  return std::make_unique<SECDib>();
}
std::unique_ptr<SECPictureBase> Gif() {
  return std::make_unique<SECGif>();
}
std::unique_ptr<SECPictureBase> Jpeg() {
  return std::make_unique<SECJpeg>();
}

class DecodeRealFiles : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeRealFiles, GivesSizeDepthAndColours) {
  const DecodeCase& c = GetParam();
  std::unique_ptr<SECPictureBase> picture = c.make();
  ASSERT_TRUE(picture->LoadFromFile(kPictures + c.file));
  EXPECT_EQ(picture->m_width, 32);
  EXPECT_EQ(picture->m_height, 16);
  const BITMAPINFOHEADER& h = picture->GetBitmapInfo()->bmiHeader;
  EXPECT_EQ(h.biSize, 40u);
  EXPECT_GT(h.biHeight, 0) << "rows are held bottom-up";
  EXPECT_EQ(BitCount(*picture), c.bitCount);
  // Rows are padded to a multiple of four bytes, so 32 pixels take 4 bytes at 1 bit and 96 bytes
  // at 24 bits, giving 64 and 1536 bytes for 16 rows. The run-length files must meet the same
  // size, so their rows are held unpacked.
  EXPECT_EQ(picture->m_bits.size(), DibRowBytes(c.bitCount, 32) * 16);
  // Depths up to 8 bits store colour indices and need a palette; deeper ones carry the colours
  // themselves.
  EXPECT_EQ(picture->m_palette != nullptr, c.bitCount <= 8);
  // The same bytes held in memory decode to the same picture.
  const std::string bytes = ReadBytes(kPictures + c.file);
  std::unique_ptr<SECPictureBase> fromMemory = c.make();
  ASSERT_TRUE(
      fromMemory->LoadFromMemory({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
  EXPECT_EQ(fromMemory->m_bitmapInfo, picture->m_bitmapInfo);
  EXPECT_EQ(fromMemory->m_bits, picture->m_bits);
  switch (c.content) {
  case Content::Quadrants:
    // The sample points are the centres of the 16 x 8 quadrants, well away from the borders, where
    // JPEG blurs neighbouring colours into each other.
    ExpectNear(Rgb(*picture, 8, 4), {255, 0, 0}, c.tolerance, "top left");
    ExpectNear(Rgb(*picture, 24, 4), {0, 0, 255}, c.tolerance, "top right");
    ExpectNear(Rgb(*picture, 8, 12), {0, 255, 0}, c.tolerance, "bottom left");
    ExpectNear(Rgb(*picture, 24, 12), {255, 255, 255}, c.tolerance, "bottom right");
    break;
  case Content::Ramp:
    for (int x : {0, 1, 15, 31}) {
      // Adding 15, half of 31 rounded down, makes the integer division round to nearest. Column 1
      // gives 270 / 31 = 8, column 15 gives 3840 / 31 = 123, and column 31 gives exactly 255.
      int grey = (x * 255 + 15) / 31;
      ExpectNear(Rgb(*picture, x, 8), {grey, grey, grey}, c.tolerance, "column " + std::to_string(x));
    }
    break;
  case Content::Halves:
    ExpectNear(Rgb(*picture, 3, 3), {0, 0, 0}, 0, "left");
    ExpectNear(Rgb(*picture, 28, 12), {255, 255, 255}, 0, "right");
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DecodeRealFiles,
                         testing::Values(DecodeCase{"bmp1.bmp", Dib, Content::Halves, 1, 0},
                                         DecodeCase{"bmp4.bmp", Dib, Content::Quadrants, 4, 0},
                                         DecodeCase{"rle4.bmp", Dib, Content::Quadrants, 4, 0},
                                         DecodeCase{"bmp8.bmp", Dib, Content::Ramp, 8, 0},
                                         DecodeCase{"rle8.bmp", Dib, Content::Ramp, 8, 0},
                                         DecodeCase{"bmp16_555.bmp", Dib, Content::Quadrants, 16, 0},
                                         DecodeCase{"bmp16_565.bmp", Dib, Content::Quadrants, 16, 0},
                                         DecodeCase{"bmp24.bmp", Dib, Content::Quadrants, 24, 0},
                                         DecodeCase{"bmp24_topdown.bmp", Dib, Content::Quadrants, 24, 0},
                                         DecodeCase{"bmp32.bmp", Dib, Content::Quadrants, 32, 0},
                                         DecodeCase{"bmp32_rgb.bmp", Dib, Content::Quadrants, 32, 0},
                                         DecodeCase{"gif_interlaced.gif", Gif, Content::Quadrants, 8, 0},
                                         DecodeCase{"gif_local.gif", Gif, Content::Quadrants, 8, 0},
                                         DecodeCase{"jpeg_baseline.jpg", Jpeg, Content::Quadrants, 24, 40},
                                         DecodeCase{"jpeg_progressive.jpg", Jpeg, Content::Quadrants, 24, 40},
                                         DecodeCase{"jpeg_cmyk.jpg", Jpeg, Content::Quadrants, 24, 40},
                                         DecodeCase{"jpeg_gray.jpg", Jpeg, Content::Ramp, 24, 8}),
                         [](const testing::TestParamInfo<DecodeCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the extension goes: "bmp1.bmp" becomes "bmp1". Names must
                           // also be unique, so two fixtures may not differ in their extension
                           // alone.
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// Content of another format, broken files and empty ones give 0 and leave
// the picture as it was.
TEST(DecodeErrors, AreAZeroResultAndLeaveThePicture) {
  TempDir dir;
  std::string bmp = ReadBytes(kPictures + "bmp24.bmp");
  std::string jpeg = ReadBytes(kPictures + "jpeg_baseline.jpg");
  std::string gif = ReadBytes(kPictures + "gif_local.gif");
  struct Case {
    const char* name;
    std::function<std::unique_ptr<SECPictureBase>()> make;
    std::string bytes;
  };
  const Case cases[] = {
      {"jpeg as bmp", Dib, jpeg},
      {"gif as jpeg", Jpeg, gif},
      {"bmp as gif", Gif, bmp},
      {"empty bmp", Dib, ""},
      {"empty gif", Gif, ""},
      {"empty jpeg", Jpeg, ""},
      {"bmp cut in its rows", Dib, bmp.substr(0, 300)},
      {"bmp cut in its header", Dib, bmp.substr(0, 30)},
      {"gif cut in its image", Gif, gif.substr(0, 60)},
      {"jpeg cut in its header", Jpeg, jpeg.substr(0, 20)},
      {"bmp of 12 bits", Dib,
       [&] {
         std::string b = bmp;
         // Offset 28 is the low byte of the bit count: 14 bytes of file header plus 14 into the
         // info header. Twelve is not a depth that BMP defines.
         b[28] = 12;
         return b;
       }()},
      {"bmp of width 0", Dib,
       [&] {
         std::string b = bmp;
         // Offsets 18 to 21 hold the four bytes of the width.
         b[18] = b[19] = b[20] = b[21] = 0;
         return b;
       }()},
  };
  for (const Case& c : cases) {
    std::unique_ptr<SECPictureBase> picture = c.make();
    // A marker value that none of the inputs has as its width, so finding 7 afterwards shows that
    // the failed load did not store a size.
    picture->m_width = 7;
    EXPECT_FALSE(picture->LoadFromFile(dir.Write("f", c.bytes))) << c.name;
    EXPECT_EQ(picture->m_width, 7) << c.name;
    EXPECT_TRUE(picture->m_bits.empty()) << c.name;
  }
}

// A run-length file cut anywhere, up to its last byte, lacks its end mark
// and is refused like a cut JPEG; the whole file loads.
TEST(DecodeErrors, ARunLengthFileCutAtAnyLengthIsRefused) {
  TempDir dir;
  for (const char* name : {"rle8.bmp", "rle4.bmp"}) {
    const std::string whole = ReadBytes(kPictures + name);
    // The length is passed explicitly because the literal starts with a zero byte and would
    // otherwise make an empty string. The check matters to the loop below: if the file had bytes
    // after its end mark, a cut there could still leave a complete picture.
    ASSERT_TRUE(whole.ends_with(std::string("\0\1", 2))) << name << " ends with its end mark";
    std::size_t loaded = 0;
    // Covers every proper prefix, from the empty file to the one lacking its last byte. Counting
    // the loads gives one message per file instead of one per length.
    for (std::size_t length = 0; length < whole.size(); ++length)
      if (SECDib().LoadFromFile(dir.Write("cut.bmp", whole.substr(0, length))))
        ++loaded;
    EXPECT_EQ(loaded, 0u) << name << ": cut lengths that loaded";
    EXPECT_TRUE(SECDib().LoadFromFile(dir.Write("whole.bmp", whole))) << name;
  }
}

TEST(DecodeErrors, AFileThatCannotBeOpenedRaisesTheFileException) {
  TempDir dir;
  for (auto make : {Dib, Gif, Jpeg}) {
    try {
      make()->LoadFromFile(dir / "missing.bmp");
      ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
      EXPECT_EQ(e.m_fileName, dir / "missing.bmp");
    }
  }
}

// A 24-bit picture with a different colour in every pixel.
template <class Picture> std::unique_ptr<Picture> Pattern(int w, int h) {
  // Builds the picture in memory by filling the members that a load would fill, so the save tests
  // need no fixture and can use any class derived from SECPictureBase.
  auto picture = std::make_unique<Picture>();
  BITMAPINFOHEADER header = MakeDib24Header(w, h);
  std::vector<std::uint8_t> bits(header.biSizeImage);
  std::size_t stride = DibRowBytes(24, static_cast<std::uint32_t>(w));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The stride includes the padding at the end of a row, so it can exceed 3 * w. Here y counts
      // rows in the order they are stored.
      std::uint8_t* p = &bits[static_cast<std::size_t>(y) * stride + 3 * static_cast<std::size_t>(x)];
      // Blue climbs from 0 to 255 along a row and green from row to row: with w = 40, x = 39 gives
      // 39 * 255 / 39 = 255. The max keeps a picture one pixel wide or high from dividing by zero.
      p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
      p[2] = 128;
    }
  // The header alone is enough, since 24-bit pixels need no colour table after it.
  picture->m_bitmapInfo.assign(reinterpret_cast<const std::uint8_t*>(&header),
                               reinterpret_cast<const std::uint8_t*>(&header) + sizeof header);
  picture->m_bits = std::move(bits);
  picture->m_width = w;
  picture->m_height = h;
  return picture;
}

TEST(Save, BmpAndGifOfAPalettePictureGiveBackTheSameBits) {
  TempDir dir;
  for (const char* file : {"bmp4.bmp", "bmp8.bmp", "bmp24.bmp", "bmp16_565.bmp"}) {
    SECDib original, copy;
    ASSERT_TRUE(original.LoadFromFile(kPictures + file));
    ASSERT_TRUE(original.SaveToFile(dir / "copy.bmp"));
    ASSERT_TRUE(copy.LoadFromFile(dir / "copy.bmp")) << file;
    EXPECT_EQ(copy.m_bits, original.m_bits) << file;
    EXPECT_EQ(copy.m_bitmapInfo, original.m_bitmapInfo) << file;
  }
  SECGif gif, gifCopy;
  ASSERT_TRUE(gif.LoadFromFile(kPictures + "gif_interlaced.gif"));
  ASSERT_TRUE(gif.SaveToFile(dir / "copy.gif"));
  std::string bytes = ReadBytes(dir / "copy.gif");
  EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
  // Byte 10 follows the six-byte signature and two 16-bit sizes. Its top bit announces a global
  // colour table.
  EXPECT_TRUE(static_cast<std::uint8_t>(bytes[10]) & 0x80) << "global colour table";
  ASSERT_TRUE(gifCopy.LoadFromFile(dir / "copy.gif"));
  EXPECT_EQ(gifCopy.m_bits, gif.m_bits);
}

TEST(Save, GifOfATrueColourPictureIsQuantized) {
  TempDir dir;
  // At 40 x 30 the pattern has 1200 different colours, far more than the 256 a GIF image can
  // index, so the save has to merge some. The tolerance of 40 below allows for that.
  auto picture = Pattern<SECGif>(40, 30);
  ASSERT_TRUE(picture->SaveToFile(dir / "q.gif"));
  SECGif copy;
  ASSERT_TRUE(copy.LoadFromFile(dir / "q.gif"));
  EXPECT_EQ(BitCount(copy), 8);
  for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {20, 15}, {39, 29}})
    ExpectNear(Rgb(copy, x, y), Rgb(*picture, x, y), 40, "pixel");
}

TEST(Save, JpegIsBaselineJfifWithThreeComponentsAtQuality75) {
  TempDir dir;
  auto picture = Pattern<SECJpeg>(40, 30);
  EXPECT_EQ(picture->m_quality, 75);
  ASSERT_TRUE(picture->SaveToFile(dir / "p.jpg"));
  std::string bytes = ReadBytes(dir / "p.jpg");
  ASSERT_GT(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(0, 4), "\xFF\xD8\xFF\xE0");
  // Offset 6 skips the start marker, the APP0 marker and the segment length, two bytes each. The
  // explicit length keeps the zero that ends the identifier.
  EXPECT_EQ(bytes.substr(6, 5), std::string("JFIF\0", 5));
  std::size_t sof = bytes.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos) << "baseline frame";
  // The component count comes after the marker (2), length (2), precision (1), height (2) and
  // width (2), which makes 9.
  EXPECT_EQ(bytes[sof + 9], 3) << "components";
  EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos) << "no progressive frame";
  SECJpeg copy;
  ASSERT_TRUE(copy.LoadFromFile(dir / "p.jpg"));
  EXPECT_EQ(copy.m_width, 40);
  EXPECT_EQ(copy.m_height, 30);
  for (auto [x, y] : {std::pair{2, 2}, {37, 2}, {20, 15}, {37, 27}})
    ExpectNear(Rgb(copy, x, y), Rgb(*picture, x, y), 12, "pixel");
}

TEST(Save, AFailedSaveLeavesTheOldFile) {
  TempDir dir;
  auto picture = Pattern<SECJpeg>(8, 8);
  EXPECT_FALSE(picture->SaveToFile(dir / "no-such-folder/p.jpg"));
  SECJpeg empty;
  std::string old = dir.Write("old.jpg", "old bytes");
  // A picture without any bitmap cannot be encoded, and this must come to light before the
  // existing file is given up.
  EXPECT_FALSE(empty.SaveToFile(old));
  EXPECT_EQ(ReadBytes(old), "old bytes");
}

// A large JPEG asked for with a bound is decoded reduced by DCT scaling, no
// smaller than the bound, and remembers the file's size.
TEST(ReducedDecode, ScalesByTheLargestFactorThatKeepsTheBound) {
  TempDir dir;
  ASSERT_TRUE(Pattern<SECJpeg>(1024, 768)->SaveToFile(dir / "big.jpg"));
  struct Case {
    SIZE bound;
    int width, height;
  };
  // The reduction goes on while both sides still reach the bound. For 256 x 256, half size gives
  // 512 x 384, but a quarter gives 256 x 192, whose height is too small. For 100 x 90, an eighth
  // gives 128 x 96 and still fits. A zero bound asks for no reduction, and one larger than the
  // file leaves nothing to reduce.
  for (Case c : {Case{{0, 0}, 1024, 768}, Case{{256, 256}, 512, 384}, Case{{100, 90}, 128, 96},
                 Case{{2000, 2000}, 1024, 768}}) {
    SECJpeg picture;
    picture.m_decodeBound = c.bound;
    ASSERT_TRUE(picture.LoadFromFile(dir / "big.jpg"));
    EXPECT_EQ(picture.m_width, c.width) << c.bound.cx;
    EXPECT_EQ(picture.m_height, c.height) << c.bound.cx;
    EXPECT_EQ(picture.m_fileSize.cx, 1024);
    EXPECT_EQ(picture.m_fileSize.cy, 768);
  }
}

// A .bmp file of w x h in quadrants (red, blue above green, white) in bits
// of 8 (a colour table) or 24 per pixel, rows bottom-up or top-down.
std::string QuadrantBmp(int w, int h, int bits, bool topDown) {
  // Indexed by quadrant: 0 top left, 1 top right, 2 bottom left, 3 bottom right. In an 8-bit file
  // the same index is the pixel value, so this order also fixes the colour table.
  const std::array<std::array<std::uint8_t, 3>, 4> bgr = {
      {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {255, 255, 255}}};
  const std::size_t stride = DibRowBytes(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(w));
  const std::size_t table = bits == 8 ? 256 * 4 : 0;
  // 14 bytes of file header, 40 of info header, the colour table if there is one, then the padded
  // rows: 1002 pixels at 8 bits take 1004 bytes. Starting from zeros leaves the fields not set
  // below at 0, among them the compression, which means plain rows.
  std::string file(14 + 40 + table + stride * static_cast<std::size_t>(h), '\0');
  // Writes the lowest n bytes of v, least significant first, as BMP stores its numbers.
  auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k)
      file[at + static_cast<std::size_t>(k)] = static_cast<char>(v >> (8 * k));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(10, static_cast<std::uint32_t>(14 + 40 + table), 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(w), 4);
  // A negative height marks rows stored top-down. The cast wraps it to two's complement, so -700
  // is written as 0xFFFFFD44.
  put(22, static_cast<std::uint32_t>(topDown ? -h : h), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bits), 2);
  // Table entries take four bytes, the last staying 0, and begin at 14 + 40 = 54. Four of the 256
  // are filled because pixels use no other index; a 24-bit file has no table and skips the loop.
  for (std::size_t q = 0; q < 4 && table != 0; ++q)
    for (std::size_t c = 0; c < 3; ++c)
      file[54 + 4 * q + c] = static_cast<char>(bgr[q][c]);
  for (int y = 0; y < h; ++y) { // y: 0 is the top row
    // Maps the visible row to its place in the file: in a bottom-up picture of 700 rows, the top
    // row is stored as row 699.
    const std::size_t row = static_cast<std::size_t>(topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const std::size_t q = (y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1);
      const std::size_t at = 54 + table + row * stride;
      if (bits == 8)
        file[at + static_cast<std::size_t>(x)] = static_cast<char>(q);
      else
        for (std::size_t c = 0; c < 3; ++c)
          file[at + 3 * static_cast<std::size_t>(x) + c] = static_cast<char>(bgr[q][c]);
    }
  }
  return file;
}

// With a bound, a large .bmp file is read reduced by a whole factor into 24
// bits, the right way up; a small one stays as it is.
TEST(ReducedDecode, BmpIsAveragedByAWholeFactor) {
  TempDir dir;
  struct Case {
    int w, h, bits;
    bool topDown;
    int width, height, bitsAfter;
  };
  // The factor is the largest that keeps both sides at 256 or more. 1002 x 700 is halved, since a
  // third of 700 is only 233; 2400 x 1000 is divided by 3, and 1000 / 3 is rounded up to 334. In
  // the halved 1002 case the colours change at column 501, so output column 250 covers columns 500
  // and 501 and mixes red with blue.
  const Case cases[] = {
      {1002, 700, 8, false, 501, 350, 24},
      {1000, 700, 24, true, 500, 350, 24},
      {2400, 1000, 24, false, 800, 334, 24},
      {200, 100, 8, true, 200, 100, 8},
  };
  for (const Case& c : cases) {
    const std::string label =
        std::to_string(c.w) + " x " + std::to_string(c.h) + " " + std::to_string(c.bits);
    SECDib picture;
    picture.m_decodeBound = SIZE{256, 256};
    ASSERT_TRUE(picture.LoadFromFile(dir.Write("q.bmp", QuadrantBmp(c.w, c.h, c.bits, c.topDown)))) << label;
    EXPECT_EQ(picture.m_width, c.width) << label;
    EXPECT_EQ(picture.m_height, c.height) << label;
    EXPECT_EQ(BitCount(picture), c.bitsAfter) << label;
    EXPECT_EQ(picture.m_fileSize.cx, c.w) << label;
    EXPECT_EQ(picture.m_fileSize.cy, c.h) << label;
    const int right = c.width - 1, bottom = c.height - 1;
    ExpectNear(Rgb(picture, 0, 0), {255, 0, 0}, 0, label + " top left");
    ExpectNear(Rgb(picture, right, 0), {0, 0, 255}, 0, label + " top right");
    ExpectNear(Rgb(picture, 0, bottom), {0, 255, 0}, 0, label + " bottom left");
    ExpectNear(Rgb(picture, right, bottom), {255, 255, 255}, 0, label + " bottom right");
    // Where a block straddles the middle, its colour is the mean.
    if (c.w / 2 % (c.w / c.width) != 0)
      ExpectNear(Rgb(picture, c.width / 2, 0), {128, 0, 128}, 1, label + " middle");
  }
}

// Where libjpeg warns, pixels lost refuse the picture and anything else
// lets it load; from the file and from memory alike.
TEST(DamagedJpeg, LostPixelsAreRefusedHarmlessWarningsLoad) {
  TempDir dir;
  ASSERT_TRUE(Pattern<SECJpeg>(256, 192)->SaveToFile(dir / "whole.jpg"));
  const std::string whole = ReadBytes(dir / "whole.jpg");
  const std::string progressive = ReadBytes(kPictures + "jpeg_progressive.jpg");
  // FF DA opens a scan, so the middle computed below falls within the picture data and not in the
  // tables before it.
  const std::size_t scan = whole.find("\xFF\xDA");
  ASSERT_NE(scan, std::string::npos);
  const std::size_t middle = (scan + whole.size()) / 2;
  struct Case {
    const char* name;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"whole", whole, true},
      {"cut in its scan", whole.substr(0, middle), false},
      {"cut in a progressive table", progressive.substr(0, 300), false},
      {"cut between progressive scans", progressive.substr(0, progressive.find("\xFF\xDA", 300)), false},
      {"bad Huffman codes in its scan",
       [&] {
         std::string b = whole;
         for (std::size_t k = middle; k < middle + 64; k += 2)
           b.replace(k, 2, "\xFF\x00");
         return b;
       }(),
       false},
      {"an end marker in its scan", whole.substr(0, middle) + "\xFF\xD9", false},
      {"a progressive header claiming 12000 x 9000 pixels in 542 bytes",
       [&] {
         std::string b = progressive;
         b.replace(163, 4, "\x23\x28\x2E\xE0"); // height 9000, width 12000
         return b;
       }(),
       false},
      {"bytes between two markers", whole.substr(0, 20) + "junk" + whole.substr(20), true},
      {"without its end marker", whole.substr(0, whole.size() - 2), true},
      {"progressive without its end marker", progressive.substr(0, progressive.size() - 2), true},
  };
  for (const Case& c : cases) {
    SECJpeg fromFile, fromMemory;
    // As in the test of broken files, 7 is no case's real width. A changed width must therefore go
    // together with a successful load, and an unchanged one with a refusal.
    fromFile.m_width = fromMemory.m_width = 7;
    EXPECT_EQ(fromFile.LoadFromFile(dir.Write("case.jpg", c.bytes)) != 0, c.loads) << c.name;
    EXPECT_EQ(fromMemory.LoadFromMemory(
                  {reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()}) != 0,
              c.loads)
        << c.name;
    EXPECT_EQ(fromFile.m_width != 7, c.loads) << c.name;
    // Both sources must end with the same width, whether the decoded one or the untouched 7.
    EXPECT_EQ(fromMemory.m_width, fromFile.m_width) << c.name;
  }
}

} // namespace
