#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

// The one colour table that every bitmap resource and the WebData palette
// picture carry: the art colours sit in entries 10 to 63, entry 7 is light
// grey and every other entry is black.
namespace art {

constexpr int kFirstArtEntry = 10;
constexpr int kLastArtEntry = 63;

// The 256 entries as 0xRRGGBB.
const std::array<std::uint32_t, 256>& ColourTable();

// Named art colours (each one is an entry of the table).
namespace colour {
inline constexpr QRgb kInk = 0x1e1e28, kDarkGrey = 0x4a4a58, kGrey = 0x7c7c88, kMidGrey = 0xa8a8b4,
                      kLightGrey = 0xd0d0d8, kPaleGrey = 0xe8e8ee, kPaper = 0xf6f6f8, kWhite = 0xffffff;
inline constexpr QRgb kNavy = 0x0f2560, kBlueDark = 0x1c3c8c, kBlue = 0x2a56b8, kBlueMid = 0x3c72d8,
                      kBlueLight = 0x6a96e8, kSky = 0x9cbaf0, kSkyLight = 0xc8daf8, kSkyPale = 0xe6effc;
inline constexpr QRgb kOchre = 0x8a5a00, kGoldDark = 0xc08a00, kGold = 0xeab000, kYellow = 0xffcc22,
                      kYellowLight = 0xffe070, kCream = 0xfff3c0;
inline constexpr QRgb kOrangeDark = 0xc04e00, kOrange = 0xf07a10, kOrangeLight = 0xffa850, kPeach = 0xffd6a8;
inline constexpr QRgb kRedDark = 0x8c1020, kRed = 0xd02838, kCoral = 0xf05a6a, kPink = 0xf898a8,
                      kRose = 0xe87898, kBlush = 0xfcd8e0;
inline constexpr QRgb kGreenDark = 0x145a20, kGreen = 0x228a34, kGreenMid = 0x44b04c, kGreenLight = 0x88d080,
                      kMint = 0xc4eab8, kMintPale = 0xe6f6e0;
inline constexpr QRgb kTealDark = 0x006670, kTeal = 0x1aa0b0, kTealLight = 0x70d0dc, kAqua = 0xc8f0f4;
inline constexpr QRgb kPurpleDark = 0x4a1a78, kPurple = 0x7a3cb0, kLavender = 0xa878d8, kLilac = 0xd4bcf0,
                      kLilacPale = 0xeee4fa;
inline constexpr QRgb kBrownDark = 0x5a3418, kBrown = 0x8c5a30, kWood = 0xd09a60, kWoodLight = 0xf4d0a0;
inline constexpr QRgb kSlate = 0x5070a0, kSlateLight = 0x90a8c8, kSlatePale = 0xcfd9e6;
} // namespace colour

// An 8-bit picture: one table index per pixel, rows top-down.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Maps every pixel of a picture to the nearest art colour (alpha ignored).
IndexedImage Quantize(const QImage& image);

// The table's colour for an index picture, for previews.
QImage ToImage(const IndexedImage& image);

} // namespace art
