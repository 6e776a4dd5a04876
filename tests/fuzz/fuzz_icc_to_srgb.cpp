#include "platform/core/dib.h"
#include "platform/core/icc_to_srgb.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Converts a small picture with the input as its embedded profile; whatever
// the profile, the picture keeps its size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> rows(DibRowBytes(24, 5) * 3);
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = static_cast<std::uint8_t>(i * 37);
  const std::size_t before = rows.size();
  ConvertDib24ToSrgb({data, size}, 5, 3, rows);
  if (rows.size() != before)
    __builtin_trap();
  return 0;
}
