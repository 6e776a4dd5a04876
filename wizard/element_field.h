#pragma once

#include <cstddef>

// What the header and title pages keep of a single-line field: GetWindowText's
// count, at most 255 characters and the NUL.
inline constexpr std::size_t kFieldLimit = 255;
