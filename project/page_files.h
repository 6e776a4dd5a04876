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

// Copies one file whole. The source is read before the target is created, so
// a file copied onto itself keeps its bytes. Throws CFileException when the
// source cannot be read or the target cannot be created or written; both
// files are closed on every path.
void CopyFileContents(const std::string& source, const std::string& target);
