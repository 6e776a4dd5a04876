/*
 * Defines the run's project pointer and the parts of CWebProject that work on its state: resetting
 * the record, clearing a picture, deriving each page's started flag and building paths inside the
 * project folder.
 */
#include "project/web_project.h"

#include "platform/core/file.h"

CWebProject* g_project = nullptr;

CWebProject::CWebProject() = default;

CWebProject::~CWebProject() {
  // In a destructor the virtual call runs CWebProject's own CloseViewer, even when a derived class
  // replaces it.
  CloseViewer();
}

void CWebProject::UpdatePageStarted() {
  for (PageRecord& page : m_pages) {
    bool started = page.m_picture1 != nullptr || page.m_picture2 != nullptr;
    for (int id = 0; id < kElementCount && !started; ++id)
      started = page.IsPresent(id);
    page.m_started = started ? 1 : 0;
  }
}

std::int16_t CWebProject::Reset() {
  m_name.clear();
  m_path.clear();
  m_folder.clear();
  m_type = PROJECT_REPORT;
  m_style = 0;
  m_curElement = 0;
  for (PageRecord& page : m_pages) {
    for (int id = 0; id < kElementCount; ++id)
      page.ClearText(id);
    page.m_html[0] = '\0';
    // An empty page has length 1, since the terminating zero is counted.
    page.m_htmlLength = 1;
    page.m_picture1.reset();
    page.m_picture2.reset();
    page.m_footnoteCount1 = 0;
    page.m_footnotePos1.fill(0);
    page.m_footnoteCount2 = 0;
    page.m_footnotePos2.fill(0);
  }
  return 0;
}

std::int16_t CWebProject::ClearPicture(std::int16_t element) {
  PageRecord& page = CurrentPage();
  if (element == ELEMENT_PICTURE1)
    page.m_picture1.reset();
  else if (element == ELEMENT_PICTURE2)
    page.m_picture2.reset();
  else
    return 0;
  page.ClearText(element);
  return 0;
}

std::string CWebProject::PathInFolder(std::string_view name) const {
  if (name.starts_with('/'))
    name.remove_prefix(1);
  if (m_folder.empty())
    throw CFileException(CFileException::badPath, std::string(name));
  // Folder "/a/b" with "/page2.htm" or "page2.htm" gives "/a/b/page2.htm"; just one leading slash
  // is dropped.
  return m_folder + "/" + std::string(name);
}
