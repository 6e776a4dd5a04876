#include "platform/core/dib.h"
#include "platform/core/exif_orientation.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the input as an APP1 payload and turns a small picture by what it
// finds, so the orientation and the sizes are checked to agree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int orientation = ExifOrientation({data, size});
  if (orientation < 1 || orientation > 8)
    __builtin_trap();
  int width = 3, height = 2;
  std::vector<std::uint8_t> rows(DibRowBytes(24, 3) * 2, 0x5A);
  if (!OrientDib24(orientation, width, height, rows))
    return 0;
  const bool swapped = OrientationSwapsSides(orientation);
  if (width != (swapped ? 2 : 3) || height != (swapped ? 3 : 2) ||
      rows.size() != DibRowBytes(24, static_cast<std::uint32_t>(width)) * static_cast<std::size_t>(height))
    __builtin_trap();
  return 0;
}
