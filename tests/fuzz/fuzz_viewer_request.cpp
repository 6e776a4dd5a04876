/*
 * Feeds arbitrary bytes to ParseViewerRequest and aborts if an accepted path's length differs from
 * the leading byte or overruns the input.
 */
#include "viewer/viewer_request.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto path = ParseViewerRequest(bytes);
  if (path && (path->size() != static_cast<unsigned char>(bytes[0]) || 1 + path->size() > size))
    std::abort();
  return 0;
}
