// Runs the page template interpreter over an arbitrary template and record.
// Input: type, style and page bytes; two footnote counts (signed bytes) and
// eight positions (16-bit); then the template and the element texts,
// separated by 0x01 bytes, the texts filling pages and elements in turn.
#include "platform/core/file.h"
#include "project/web_data.h"
#include "project/web_project.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// A WebData folder whose every entry is the one template file.
const std::string& TemplatePath() {
  static const std::string path = [] {
    char name[] = "/tmp/folivo-fuzz-XXXXXX";
    if (!mkdtemp(name))
      std::abort();
    const std::string folder = std::string(name) + "/WebData";
    CreateFolder(folder);
    std::ofstream list(folder + "/Web_dir.txt");
    for (int i = 0; i < 99; ++i)
      list << "/t.htm\n";
    list.close();
    if (InitWebDataFor(std::string(name) + "/folivo") != 0)
      std::abort();
    return folder + "/t.htm";
  }();
  return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 3 + 2 + 16;
  if (size < kHeader)
    return 0;
  const std::string& templatePath = TemplatePath();
  CWebProject project;
  project.m_type = static_cast<std::int16_t>(data[0] % 3);
  project.m_style = static_cast<std::int16_t>(data[1] % 3);
  project.m_curPage = static_cast<std::int16_t>(data[2] % 3);
  PageRecord& current = project.CurrentPage();
  current.m_footnoteCount1 = static_cast<std::int8_t>(data[3]);
  current.m_footnoteCount2 = static_cast<std::int8_t>(data[4]);
  for (std::size_t i = 0; i < 8; ++i) {
    const int position = data[5 + 2 * i] | data[6 + 2 * i] << 8;
    (i < 4 ? current.m_footnotePos1 : current.m_footnotePos2)[i % 4] = position;
  }

  std::string_view rest(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  std::size_t cut = rest.find('\x01');
  {
    std::ofstream out(templatePath, std::ios::binary | std::ios::trunc);
    out.write(rest.data(), static_cast<std::streamsize>(std::min(cut, rest.size())));
  }
  for (int slot = 0; cut != std::string_view::npos; ++slot) {
    rest.remove_prefix(cut + 1);
    cut = rest.find('\x01');
    PageRecord& page = project.m_pages[static_cast<std::size_t>(slot / kElementCount % 3)];
    page.SetText(slot % kElementCount, rest.substr(0, cut));
  }

  project.BuildPageHtml();
  const PageRecord& built = project.CurrentPage();
  if (built.m_htmlLength < 0 || static_cast<std::size_t>(built.m_htmlLength) > built.m_html.size())
    __builtin_trap();
  return 0;
}
