#include "project/page_viewer.h"

#include "platform/core/busy_wait.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/shell_execute.h"
#include "platform/core/temp_folder.h"
#include "platform/core/window_watch.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

HWND g_viewerWnd = 0;

namespace {

constexpr std::uint32_t kTempPathSize = 256;
constexpr std::size_t kMaxDocumentPath = 255;

WizardGeometrySource& GeometrySource() {
  static WizardGeometrySource source;
  return source;
}

// The viewers this run started that may still run. Only ShowInViewer and
// CloseViewer touch it, one at a time.
std::vector<int>& StartedViewers() {
  static std::vector<int> pids;
  return pids;
}

bool ViewerAnswers(HWND hwnd) {
  LRESULT answer = 0;
  return SendMessageTimeout(hwnd, WM_VIEWER_PROBE, 0, 0, kViewerProbeTimeoutMs, &answer) &&
         answer == VIEWER_PROBE_ANSWER;
}

// One search over all windows; g_viewerWnd stays 0 when none answers.
void FindViewer() {
  g_viewerWnd = 0;
  EnumWindows(ViewerProbe, 0);
}

// The searches are spread over their span; a window that appears in between
// is searched for at once, so a fast start is found as soon as it answers.
// Gives up early when the viewer process has ended.
bool WaitForViewer(int processId) {
  using Clock = std::chrono::steady_clock;
  CWindowWatch watch; // before the first search, so no window is missed
  const auto start = Clock::now();
  const auto step = std::chrono::microseconds(kViewerSearchSpanMs * 1000LL / kViewerSearches);
  for (int search = 0; search < kViewerSearches; ++search) {
    FindViewer();
    if (g_viewerWnd != 0)
      return true;
    if (HasProcessEnded(processId))
      return false;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(start + step * (search + 1) - Clock::now());
    if (left.count() > 0)
      watch.Wait(static_cast<int>(left.count()));
  }
  return false;
}

// Whether done() comes true within waitMs, asked every 10 ms.
template <class Done> bool Within(int waitMs, Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Waits until the viewer told to quit has gone: until then it may still
// answer, and the next viewer's search would find it instead. One of this
// run is waited for by its process, and ended when it does not go; another
// until its window no longer answers.
void WaitUntilViewerGone(HWND window, int processId) {
  if (std::ranges::find(StartedViewers(), processId) == StartedViewers().end()) {
    Within(kViewerQuitMs, [window] { return !ViewerAnswers(window); });
    return;
  }
  if (!Within(kViewerQuitMs, [processId] { return HasProcessEnded(processId); }))
    EndProcess(processId);
}

std::string DocumentPath(const CWebProject& project, std::int16_t which) {
  if (which < 0)
    return project.m_folder + GetPageFileName(-1 - which);
  return GetWebDataPath(which);
}

bool IsReadableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

std::string TempFilePath() {
  char folder[kTempPathSize];
  std::uint32_t length = GetTempPath(kTempPathSize, folder);
  std::string name = kViewerFileName;
  if (length == 0 || length + name.size() >= kTempPathSize)
    throw CFileException(CFileException::badPath, name);
  return std::string(folder, length) + name;
}

enum class Outcome { kShown, kNoViewer, kFailed, kEndedUnanswered };

// Starts the viewer, waits for its window and asks it to show document.
Outcome StartAndOpen(CWebProject& project, const std::string& viewer, const std::string& tempPath,
                     const std::string& document, const std::optional<WizardGeometry>& geometry) {
  project.CloseViewer();
  SHELLEXECUTEINFO start;
  start.lpVerb = "open";
  start.lpFile = viewer.c_str();
  if (!ShellExecuteEx(&start))
    return Outcome::kNoViewer;
  StartedViewers().push_back(start.processId);
  if (!WaitForViewer(start.processId)) {
    // A viewer that never answered is not left on the screen.
    EndProcess(start.processId);
    return Outcome::kNoViewer;
  }

  // Written beside and renamed into place: a link planted at the name is
  // replaced, never followed.
  CFile file(tempPath, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
  const auto lengthByte = static_cast<unsigned char>(document.size());
  file.Write(&lengthByte, 1);
  file.Write(document.data(), document.size());
  file.Close();

  WPARAM frame = 0;
  LPARAM keepClear = 0;
  if (geometry) {
    frame = static_cast<WPARAM>(PackRect(geometry->frame));
    keepClear = static_cast<LPARAM>(PackRect(geometry->keepClear));
    LRESULT ignored = 0;
    SendMessageTimeout(g_viewerWnd, WM_VIEWER_ZOOM, static_cast<WPARAM>(std::lround(geometry->scale * 100)),
                       0, kViewerProbeTimeoutMs, &ignored);
  }
  LRESULT answer = 0;
  if (!SendMessageTimeout(g_viewerWnd, WM_VIEWER_OPEN, frame, keepClear, kSendMessageTimeoutMs, &answer))
    return Within(kViewerQuitMs, [&start] { return HasProcessEnded(start.processId); })
               ? Outcome::kEndedUnanswered
               : Outcome::kFailed;
  // A viewer closed before it showed the page was closed on purpose.
  return answer == VIEWER_OPEN_ANSWER || answer == VIEWER_CLOSED_ANSWER ? Outcome::kShown : Outcome::kFailed;
}

// As StartAndOpen: the message to give, 0 when none. Now and then a viewer
// ends at its start, after its window answered but before it took the
// request: one more is started then. Runs while the wizard keeps painting,
// so it touches no window of the wizard and shows no message itself.
unsigned StartViewerAndOpen(CWebProject& project, const std::string& viewer, const std::string& tempPath,
                            const std::string& document, const std::optional<WizardGeometry>& geometry) {
  for (int attempt = 0; attempt < kViewerStarts; ++attempt) {
    switch (StartAndOpen(project, viewer, tempPath, document, geometry)) {
    case Outcome::kShown:
      return 0;
    case Outcome::kNoViewer:
      return unsigned{IDS_VIEWER_FAILED};
    case Outcome::kFailed:
      return unsigned{IDS_DOCUMENT_FAILED};
    case Outcome::kEndedUnanswered:
      break;
    }
  }
  return unsigned{IDS_DOCUMENT_FAILED};
}

} // namespace

void SetWizardGeometrySource(WizardGeometrySource source) {
  GeometrySource() = std::move(source);
}

BOOL ViewerProbe(HWND hwnd, LPARAM /*lParam*/) {
  if (ViewerAnswers(hwnd)) {
    g_viewerWnd = hwnd;
    return FALSE;
  }
  return TRUE;
}

void CWebProject::CloseViewer() {
  FindViewer();
  int toldToQuit = 0;
  if (g_viewerWnd != 0) {
    const HWND quitting = g_viewerWnd;
    toldToQuit = GetWindowProcessId(quitting);
    PostMessage(quitting, WM_QUIT, 0, 0);
    g_viewerWnd = 0;
    WaitUntilViewerGone(quitting, toldToQuit);
  }
  // A viewer of this run that did not answer has stopped answering (or has
  // not ended since it was told to quit): it is ended by its process, so
  // that no second one joins it on the screen.
  std::erase_if(StartedViewers(), [toldToQuit](int pid) {
    if (pid != toldToQuit)
      EndProcess(pid);
    return HasProcessEnded(pid);
  });
}

void CWebProject::ViewPage(std::int16_t which) {
  ShowInViewer(*this, DocumentPath(*this, which));
}

void ShowInViewer(CWebProject& project, const std::string& document) {
  // What can refuse the document is checked before the running viewer goes.
  // The length byte cannot tell a longer path.
  if (document.size() > kMaxDocumentPath || !IsReadableFile(document)) {
    AfxMessageBox(LoadResString(IDS_DOCUMENT_FAILED), MB_OK);
    return;
  }
  const std::string tempPath = TempFilePath();

  std::optional<WizardGeometry> geometry;
  if (WizardGeometry known; GeometrySource() && GeometrySource()(known))
    geometry = known;
  const std::string viewer = GetWebDataPath(WEBDATA_VIEWER);
  unsigned failure = 0;
  RunBusyWait([&] { failure = StartViewerAndOpen(project, viewer, tempPath, document, geometry); });
  if (failure != 0)
    AfxMessageBox(LoadResString(failure), MB_OK);
}
