/*
 * Reduces pictures to the fixed art colours and turns the result back into viewable images.
 * Quantize looks up each distinct colour once through Nearest and stores table indices, and
 * ToImage reads those indices through ColourTable. Both directions rest on kArtColours, whose
 * order decides which index a colour has.
 */
#include "tools/bitmap_art/art_palette.h"

#include <limits>
#include <unordered_map>

namespace art {
namespace {

// Position plus 10 is the table index, so kInk is 10, kWhite 17 and kSlatePale 63. Reordering
// changes the meaning of pictures already stored as indices.
constexpr std::array<QRgb, kLastArtEntry - kFirstArtEntry + 1> kArtColours = {
    colour::kInk,         colour::kDarkGrey,  colour::kGrey,       colour::kMidGrey,   colour::kLightGrey,
    colour::kPaleGrey,    colour::kPaper,     colour::kWhite,      colour::kNavy,      colour::kBlueDark,
    colour::kBlue,        colour::kBlueMid,   colour::kBlueLight,  colour::kSky,       colour::kSkyLight,
    colour::kSkyPale,     colour::kOchre,     colour::kGoldDark,   colour::kGold,      colour::kYellow,
    colour::kYellowLight, colour::kCream,     colour::kOrangeDark, colour::kOrange,    colour::kOrangeLight,
    colour::kPeach,       colour::kRedDark,   colour::kRed,        colour::kCoral,     colour::kPink,
    colour::kRose,        colour::kBlush,     colour::kGreenDark,  colour::kGreen,     colour::kGreenMid,
    colour::kGreenLight,  colour::kMint,      colour::kMintPale,   colour::kTealDark,  colour::kTeal,
    colour::kTealLight,   colour::kAqua,      colour::kPurpleDark, colour::kPurple,    colour::kLavender,
    colour::kLilac,       colour::kLilacPale, colour::kBrownDark,  colour::kBrown,     colour::kWood,
    colour::kWoodLight,   colour::kSlate,     colour::kSlateLight, colour::kSlatePale,
};

// "Red mean" distance: cheap and close enough to how the eye weighs channels.
long Distance(QRgb a, QRgb b) {
  // The mean red, 0 to 255, shifts weight between red and blue. Products are taken before the
  // shift by 8. Black against kInk gives 1852 + 3600 + 4700 = 10152.
  const long rm = (qRed(a) + qRed(b)) / 2;
  const long dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return ((512 + rm) * dr * dr >> 8) + 4 * dg * dg + ((767 - rm) * db * db >> 8);
}

std::uint8_t Nearest(QRgb c) {
  long best = std::numeric_limits<long>::max();
  int index = kFirstArtEntry;
  for (int i = 0; i < static_cast<int>(kArtColours.size()); ++i) {
    const long d = Distance(c, kArtColours[i]);
    // The strict comparison keeps the earlier entry on a tie.
    if (d < best) {
      best = d;
      index = kFirstArtEntry + i;
    }
  }
  return static_cast<std::uint8_t>(index);
}

} // namespace

const std::array<std::uint32_t, 256>& ColourTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    // Quantize never yields this entry, since Nearest returns 10 to 63.
    t[7] = 0xc0c0c0;
    for (std::size_t i = 0; i < kArtColours.size(); ++i)
      t[kFirstArtEntry + i] = kArtColours[i] & 0xffffff;
    return t;
  }();
  return table;
}

// Black pixels become kInk, although the table has pure black entries outside the art range.
IndexedImage Quantize(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  IndexedImage out{rgb.width(), rgb.height(), {}};
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  std::unordered_map<QRgb, std::uint8_t> cache;
  for (int y = 0; y < out.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < out.width; ++x) {
      // Dropping the top byte leaves the plain colour as the cache key.
      const QRgb c = line[x] & 0xffffff;
      auto it = cache.find(c);
      if (it == cache.end())
        it = cache.emplace(c, Nearest(c)).first;
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = it->second;
    }
  }
  return out;
}

// Table colours have no alpha, so full opacity is added for each pixel. Indices must cover width
// times height.
QImage ToImage(const IndexedImage& image) {
  QImage out(image.width, image.height, QImage::Format_RGB32);
  const auto& table = ColourTable();
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      out.setPixel(x, y, 0xff000000 | table[image.pixels[static_cast<std::size_t>(y) * image.width + x]]);
  return out;
}

} // namespace art
