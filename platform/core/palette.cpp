/*
 * Palettes are built on the heap as independent copies of entry lists, so the caller owns each
 * result and frees it with DeleteObject. The halftone palette starts from a copy of the shared
 * system palette and overwrites part of its middle.
 */
#include "platform/core/palette.h"

#include <algorithm>

HPALETTE CreatePalette(const LOGPALETTE* description) {
  if (description == nullptr || description->palNumEntries == 0)
    return nullptr;
  // A count of 256 with 16 listed entries gives 16. An empty list with a non-zero count gives a
  // palette without entries, not null.
  std::size_t count = std::min<std::size_t>(description->palNumEntries, description->palPalEntry.size());
  return new CPalette(
      std::vector<PALETTEENTRY>(description->palPalEntry.begin(), description->palPalEntry.begin() + count));
}

HPALETTE CreateHalftonePalette() {
  // The 20 static colours keep their places; the rest is a 6 x 6 x 6 cube.
  std::vector<PALETTEENTRY> entries = StandardSystemPalette();
  static constexpr std::uint8_t kLevels[6] = {0, 51, 102, 153, 204, 255};
  // The cube takes 216 places, 10 to 225; 226 to 245 stay black.
  std::size_t next = 10;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        entries[next++] = PALETTEENTRY{kLevels[r], kLevels[g], kLevels[b], 0};
  return new CPalette(std::move(entries));
}

void DeleteObject(HPALETTE palette) {
  delete palette;
}

const std::vector<PALETTEENTRY>& StandardSystemPalette() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const std::vector<PALETTEENTRY> palette = [] {
    std::vector<PALETTEENTRY> p(256);
    static constexpr PALETTEENTRY kLow[10] = {
        {0, 0, 0, 0},     {128, 0, 0, 0},   {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
        {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    };
    static constexpr PALETTEENTRY kHigh[10] = {
        {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},
        {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0}, {255, 255, 255, 0},
    };
    std::copy(std::begin(kLow), std::end(kLow), p.begin());
    std::copy(std::begin(kHigh), std::end(kHigh), p.begin() + 246);
    return p;
  }();
  return palette;
}
