#pragma once

#include "platform/core/resource_table.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Every bitmap resource of the program (8-bit .bmp files with the shared
// colour table), for SetBitmapResources. Never empty.
std::span<const BitmapResource> FolivoBitmapResources();

// One size of the program icon: a PNG file of `pixels` × `pixels`.
struct IconImage {
  int pixels;
  const std::uint8_t* data;
  std::size_t size;
};

// The program icon (icon resource 128) at every size it is drawn in,
// smallest first.
std::span<const IconImage> FolivoIconImages();
