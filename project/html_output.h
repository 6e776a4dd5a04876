#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A page never grows past this; a real project's page needs a few hundred
// kilobytes at most, so only a template that writes the texts over and over
// can reach it, and what it writes beyond is dropped.
inline constexpr std::size_t kMaxPageBytes = 16u << 20;

// Copies the bytes to *cursor, which points into html, and moves *cursor past
// them. When they do not fit, html grows (its old bytes kept, *cursor moved
// along), up to kMaxPageBytes; nothing is ever written past html's end.
void PutBytes(std::vector<char>& html, char** cursor, const char* bytes, std::size_t size);

inline void PutBytes(std::vector<char>& html, char** cursor, std::string_view text) {
  PutBytes(html, cursor, text.data(), text.size());
}
