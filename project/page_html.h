#pragma once

#include <cstddef>
#include <cstdint>

// A template longer than this is refused (too large) rather than held in
// memory; the WebData templates are a few kilobytes.
inline constexpr std::size_t kMaxTemplateBytes = 16u << 20;

// WebData list entry of the template of web page page + 1 (0 to 2) for a
// project type and style; -1 for values outside 0 to 2, whose path then names
// the WebData folder itself and cannot be opened as a template.
std::int16_t GetPageTemplateEntry(int type, int style, int page);
