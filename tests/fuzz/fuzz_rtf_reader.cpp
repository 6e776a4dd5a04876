#include "platform/core/rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!doc)
    return 0;
  if (doc->paragraphs.empty())
    __builtin_trap();
  // Line breaks are paragraphs, never characters of a run; runs hold no
  // control characters but tabs.
  for (const RtfParagraph& paragraph : doc->paragraphs)
    for (const RtfRun& run : paragraph.runs) {
      if (run.text.empty())
        __builtin_trap();
      for (char32_t c : run.text)
        if ((c < 0x20 && c != U'\t') || c == 0x2028 || c == 0x2029)
          __builtin_trap();
    }
  return 0;
}
