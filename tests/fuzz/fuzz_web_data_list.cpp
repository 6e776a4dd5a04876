/*
 * Loads arbitrary bytes as the web data list, then traps if any path reaches kWebDataPathSize,
 * trying indices from -1 up to kWebDataMaxEntries itself.
 */
#include "project/web_data.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadWebDataList(std::string_view(reinterpret_cast<const char*>(data), size));
  std::strcpy(g_webDataFolder, "/WebData");
  for (int i = -1; i <= kWebDataMaxEntries; ++i) {
    const char* path = GetWebDataPath(i);
    if (std::strlen(path) >= kWebDataPathSize)
      __builtin_trap();
  }
  return 0;
}
