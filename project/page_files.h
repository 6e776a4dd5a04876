#pragma once

#include <cstdint>
#include <string>

// WebData entries of a style's support files, first to last; an empty range
// (first > last) for a type or style outside 0 to 2.
struct SupportFileRange {
  std::int16_t first;
  std::int16_t last;
};
SupportFileRange GetSupportFileRange(int type, int style);

// Copies one file whole. The source is read before the target is written, so
// a file copied onto itself keeps its bytes; the target is replaced whole or
// not at all. Throws CFileException when the source cannot be read or the
// target cannot be written (any old target is then as it was); both files are
// closed on every path.
void CopyFileContents(const std::string& source, const std::string& target);
