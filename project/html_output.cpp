#include "project/html_output.h"

#include <algorithm>
#include <cstring>

void PutBytes(std::vector<char>& html, char** cursor, const char* bytes, std::size_t size) {
  const auto offset = static_cast<std::size_t>(*cursor - html.data());
  if (size > html.size() - offset) {
    const std::size_t limit = std::max(html.size(), kMaxPageBytes);
    size = std::min(size, limit - offset);
    if (size > html.size() - offset) {
      html.resize(std::min(limit, std::max(html.size() * 2, offset + size)));
      *cursor = html.data() + offset;
    }
  }
  if (size > 0)
    std::memcpy(*cursor, bytes, size);
  *cursor += size;
}
