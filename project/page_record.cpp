/*
 * Keeps each element text in a fixed buffer beside a length that counts the NUL, so buffer and
 * length must change together, as in SetText.
 */
#include "project/page_record.h"

#include <algorithm>
#include <cstring>

PageRecord::PageRecord() : m_html(kHtmlCapacity) {
  for (int id = 0; id < kElementCount; ++id) {
    auto index = static_cast<std::size_t>(id);
    m_elementText[index] = MakeZeroedBytes(static_cast<std::size_t>(ElementCapacity(id)));
    m_elementLength[index] = 1;
  }
}

std::string_view PageRecord::TextView(int id) const {
  auto index = static_cast<std::size_t>(id);
  std::int32_t length = m_elementLength[index];
  if (length <= 1)
    return {};
  // The view ends at the first NUL even when the stored length claims more.
  auto size = std::min<std::size_t>(static_cast<std::size_t>(length - 1),
                                    static_cast<std::size_t>(ElementCapacity(id) - 1));
  return {m_elementText[index].get(), ::strnlen(m_elementText[index].get(), size)};
}

void PageRecord::SetText(int id, std::string_view text) {
  auto index = static_cast<std::size_t>(id);
  auto size = std::min<std::size_t>(text.size(), static_cast<std::size_t>(ElementCapacity(id) - 1));
  char* buffer = m_elementText[index].get();
  // An empty view, as ClearText passes, may have a null pointer, which memcpy must not receive.
  if (size > 0)
    std::memcpy(buffer, text.data(), size);
  buffer[size] = '\0';
  m_elementLength[index] = static_cast<std::int32_t>(size + 1);
}
