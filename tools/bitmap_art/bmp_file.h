#pragma once

#include "tools/bitmap_art/art_palette.h"

#include <string>
#include <vector>

namespace art {

// The bytes of an 8-bit BI_RGB .bmp file of the picture with the full shared
// colour table (file header, 40-byte info header, 256 entries, rows bottom-up
// padded to 4 bytes).
std::vector<char> EncodeBmp8(const IndexedImage& image);

// Writes bytes to a file; throws std::runtime_error when it cannot.
void WriteFileBytes(const std::string& path, const std::vector<char>& bytes);

} // namespace art
