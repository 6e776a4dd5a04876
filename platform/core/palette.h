#pragma once

#include <cstdint>
#include <vector>

struct PALETTEENTRY {
  std::uint8_t peRed = 0;
  std::uint8_t peGreen = 0;
  std::uint8_t peBlue = 0;
  std::uint8_t peFlags = 0;
};

// A logical palette: an ordered list of colours.
class CPalette {
public:
  CPalette() = default;
  explicit CPalette(std::vector<PALETTEENTRY> entries) : m_entries(std::move(entries)) {}

  int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
  const std::vector<PALETTEENTRY>& Entries() const { return m_entries; }
  std::vector<PALETTEENTRY>& Entries() { return m_entries; }

private:
  std::vector<PALETTEENTRY> m_entries;
};

// A palette handle; the object is owned by whoever created it and freed with
// DeleteObject.
using HPALETTE = CPalette*;

// The description a palette is made from.
struct LOGPALETTE {
  std::uint16_t palVersion = 0x300;
  std::uint16_t palNumEntries = 0;
  std::vector<PALETTEENTRY> palPalEntry;
};

// A new palette of the first palNumEntries entries (fewer when the list is
// shorter); null for an empty description.
HPALETTE CreatePalette(const LOGPALETTE* description);

// A new palette of 256 colours spread evenly over the colour cube, as used
// for halftone drawing.
HPALETTE CreateHalftonePalette();

// Frees a palette made by CreatePalette or CreateHalftonePalette; null is
// ignored.
void DeleteObject(HPALETTE palette);

// The display's system palette: the 20 standard static colours at 0 to 9
// and 246 to 255, black elsewhere.
const std::vector<PALETTEENTRY>& StandardSystemPalette();
