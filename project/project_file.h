#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CWebProject;

// Size of the project file's header: two check values, type, style and 64
// reserved bytes.
inline constexpr std::size_t kProjectHeaderSize = 76;

// The largest project file that holds nothing after its third page block.
std::size_t MaxProjectFileSize();

// The bytes of the project file of project: header, then one block per page.
std::vector<std::uint8_t> EncodeProjectFile(const CWebProject& project);

// Reads the header block and the three page blocks from bytes into project
// (which the caller has reset). False when the file is rejected: header
// shorter than 76 bytes, wrong check values, type or style outside 0 to 2, an
// element length outside 1 to its capacity, a footnote count outside 0 to 4,
// or an end before the last field. Bytes after the third block are ignored.
// Names, paths and pictures are not touched.
bool DecodeProjectFile(std::span<const std::uint8_t> bytes, CWebProject& project);
