#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Converts the pixels of a 24-bit DIB (blue, green, red; rows padded to 4
// bytes) from the RGB colour space an embedded ICC profile describes to
// sRGB, in place. Nothing changes (and false is returned) when the profile
// cannot be read, is not an RGB profile, or already gives sRGB colours.
bool ConvertDib24ToSrgb(std::span<const std::uint8_t> profile, int width, int height,
                        std::vector<std::uint8_t>& rows);
