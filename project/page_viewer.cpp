#include "project/page_viewer.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/shell_execute.h"
#include "platform/core/temp_folder.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <chrono>
#include <string>
#include <thread>

HWND g_viewerWnd = 0;

namespace {

constexpr std::uint32_t kTempPathSize = 256;
constexpr std::size_t kMaxDocumentPath = 255;

// One search over all windows; g_viewerWnd stays 0 when none answers.
void FindViewer() {
  g_viewerWnd = 0;
  EnumWindows(ViewerProbe, 0);
}

// The searches follow one another closely but spread over the span, as a
// starting program needs far longer than a few quick searches take.
bool WaitForViewer() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto step = std::chrono::microseconds(kViewerSearchSpanMs * 1000 / kViewerSearches);
  for (int search = 0; search < kViewerSearches; ++search) {
    if (search > 0)
      std::this_thread::sleep_until(start + step * search);
    FindViewer();
    if (g_viewerWnd != 0)
      return true;
  }
  return false;
}

std::string DocumentPath(const CWebProject& project, std::int16_t which) {
  if (which < 0)
    return project.m_folder + GetPageFileName(-1 - which);
  return GetWebDataPath(which);
}

} // namespace

BOOL ViewerProbe(HWND hwnd, LPARAM /*lParam*/) {
  LRESULT answer = 0;
  if (SendMessageTimeout(hwnd, WM_VIEWER_PROBE, 0, 0, kViewerProbeTimeoutMs, &answer) &&
      answer == VIEWER_PROBE_ANSWER) {
    g_viewerWnd = hwnd;
    return FALSE;
  }
  return TRUE;
}

void CWebProject::CloseViewer() {
  FindViewer();
  if (g_viewerWnd != 0) {
    PostMessage(g_viewerWnd, WM_QUIT, 0, 0);
    g_viewerWnd = 0;
  }
}

void CWebProject::ViewPage(std::int16_t which) {
  ShowInViewer(*this, DocumentPath(*this, which));
}

void ShowInViewer(CWebProject& project, const std::string& document) {
  project.CloseViewer();
  if (ShellExecute(0, "open", GetWebDataPath(WEBDATA_VIEWER), nullptr, nullptr, SW_SHOWNORMAL) <= 32 ||
      !WaitForViewer()) {
    AfxMessageBox(LoadResString(IDS_VIEWER_FAILED), MB_OK);
    return;
  }

  char folder[kTempPathSize];
  std::uint32_t length = GetTempPath(kTempPathSize, folder);
  std::string name = kViewerFileName;
  if (length == 0 || length + name.size() >= kTempPathSize)
    throw CFileException(CFileException::badPath, name);
  std::string tempPath = std::string(folder, length) + name;

  // The length byte cannot tell a longer path.
  if (document.size() > kMaxDocumentPath) {
    AfxMessageBox(LoadResString(IDS_DOCUMENT_FAILED), MB_OK);
    return;
  }
  // Written beside and renamed into place: a link planted at the name is
  // replaced, never followed.
  CFile file(tempPath, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
  const auto lengthByte = static_cast<unsigned char>(document.size());
  file.Write(&lengthByte, 1);
  file.Write(document.data(), document.size());
  file.Close();

  if (SendMessage(g_viewerWnd, WM_VIEWER_OPEN, 0, 0) != VIEWER_OPEN_ANSWER)
    AfxMessageBox(LoadResString(IDS_DOCUMENT_FAILED), MB_OK);
}
