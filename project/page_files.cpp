/*
 * Writes a project to disk: the generated pages as HTML, and the support files of the chosen style
 * copied from the web data. WriteAllPages and BuildPageHtml work together through m_curPage and
 * the page record, so each page is made current, built and then written. An exception part way
 * leaves the files already written in place.
 */
#include "project/page_files.h"

#include "platform/core/file.h"
#include "project/web_data.h"
#include "project/web_project.h"

#include <algorithm>
#include <memory>

namespace {

// First and last entry, both included: type 0 with style 0 covers 77 to 80, four files.
constexpr SupportFileRange kSupportFiles[3][3] = {
    {{77, 80}, {87, 89}, {96, 98}}, // Report
    {{10, 17}, {24, 27}, {34, 39}}, // Newsletter
    {{46, 47}, {54, 58}, {65, 70}}, // Personal
};

// Puts the current page back however the pages end.
class CurrentPageKeeper {
public:
  explicit CurrentPageKeeper(CWebProject& project) : m_project(project), m_saved(project.m_curPage) {}
  ~CurrentPageKeeper() { m_project.m_curPage = m_saved; }
  CurrentPageKeeper(const CurrentPageKeeper&) = delete;
  CurrentPageKeeper& operator=(const CurrentPageKeeper&) = delete;

private:
  CWebProject& m_project;
  std::int16_t m_saved;
};

} // namespace

SupportFileRange GetSupportFileRange(int type, int style) {
  if (type < 0 || type > 2 || style < 0 || style > 2)
    return {0, -1};
  return kSupportFiles[type][style];
}

void CopyFileContents(const std::string& source, const std::string& target) {
  CFile in(source, CFile::modeRead);
  const auto length = static_cast<std::size_t>(in.GetLength());
  auto bytes = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(length, 1));
  const std::size_t size = in.Read(bytes.get(), length);
  in.Close();
  WriteWholeFile(target, {bytes.get(), size});
}

void CWebProject::WriteAllPages() {
  for (std::int16_t p = 0; p < kPageCount; ++p) {
    // Restores m_curPage at the end of each round, also when building or writing throws.
    CurrentPageKeeper keeper(*this);
    m_curPage = p;
    BuildPageHtml();
    const PageRecord& page = m_pages[static_cast<std::size_t>(p)];
    // Limits the stored length to the buffer; a negative one counts as 0.
    const auto size = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(page.m_htmlLength, 0)), 0,
                                              page.m_html.size());
    WriteWholeFile(PathInFolder(GetPageFileName(p)), {page.m_html.data(), size});
  }
}

void CWebProject::CopyStyleFiles() {
  const SupportFileRange range = GetSupportFileRange(m_type, m_style);
  for (int entry = range.first; entry <= range.last; ++entry)
    CopyDataFile(static_cast<std::int16_t>(entry));
}

void CWebProject::CopyDataFile(std::int16_t index) {
  const std::string source = GetWebDataFilePath(index);
  // Opened only to learn the file's name, and closed before the copy opens it again.
  CFile file(source, CFile::modeRead);
  const std::string name = file.GetFileName();
  file.Close();
  CopyFileContents(source, PathInFolder(name));
}
