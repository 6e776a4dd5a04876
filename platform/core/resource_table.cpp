/*
 * Searches one process-wide table from front to back, so the first of several matching names wins.
 */
#include "platform/core/resource_table.h"

#include <algorithm>
#include <cctype>

namespace {
// Only a view: the installed array must outlive the lookups.
std::span<const BitmapResource> g_table;

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative char values, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}
} // namespace

void SetBitmapResources(std::span<const BitmapResource> table) {
  g_table = table;
}

std::span<const std::uint8_t> FindBitmapResource(std::string_view name) {
  for (const BitmapResource& r : g_table)
    if (SameName(r.name, name))
      return {r.data, r.size};
  return {};
}
