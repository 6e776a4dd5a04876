/*
 * Makes room for page bytes as they are written, at the cost of possibly moving the buffer.
 */
#include "project/html_output.h"

std::size_t MakeRoom(ByteBuffer& html, char** cursor, std::size_t size) {
  const auto offset = static_cast<std::size_t>(*cursor - html.data());
  const std::size_t limit = std::max(html.size(), kMaxPageBytes);
  const std::size_t wanted = std::min(limit, offset + std::min(size, limit - offset));
  if (wanted > html.size()) {
    // Doubling keeps the number of reallocations low.
    html.resize(std::min(limit, std::max(html.size() * 2, wanted)));
    *cursor = html.data() + offset;
  }
  return html.size() - offset;
}
