#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A bitmap resource: the bytes of a .bmp file, found by its name.
struct BitmapResource {
  const char* name;
  const std::uint8_t* data;
  std::size_t size;
};

// Installs the table that FindBitmapResource searches; the program and tests
// install the compiled-in resources at start.
void SetBitmapResources(std::span<const BitmapResource> table);

// The .bmp bytes of the named resource, the name compared without regard to
// case; empty when there is none.
std::span<const std::uint8_t> FindBitmapResource(std::string_view name);
