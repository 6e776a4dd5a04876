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
  // Line breaks are paragraphs, never characters of a run.
  for (const RtfParagraph& paragraph : doc->paragraphs)
    for (const RtfRun& run : paragraph.runs)
      if (run.text.empty() || run.text.find_first_of(U"\r\n") != std::u32string::npos)
        __builtin_trap();
  return 0;
}
