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
