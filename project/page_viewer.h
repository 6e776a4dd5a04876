#pragma once

#include "platform/core/geometry.h"
#include "platform/core/window_messages.h"

#include <cstdint>
#include <functional>
#include <string>

class CWebProject;

// The viewer protocol: messages sent to the viewer's window and its answers.
inline constexpr UINT WM_VIEWER_PROBE = WM_USER + 1400;
inline constexpr UINT WM_VIEWER_OPEN = WM_USER + 1404;
inline constexpr LRESULT VIEWER_PROBE_ANSWER = 2425;
inline constexpr LRESULT VIEWER_OPEN_ANSWER = 2429;
// The answer to the open message when the viewer was closed (by the pupil,
// or told to quit) before the page was shown: no failure to report.
inline constexpr LRESULT VIEWER_CLOSED_ANSWER = 2430;
// Sent just before the open message: wParam is the wizard's scale in
// hundredths, which the viewer draws the page at (as far as it fits).
inline constexpr UINT WM_VIEWER_ZOOM = WM_USER + 1405;

// Name of the file, in the temporary folder, that tells the viewer which
// document to open: one length byte, then that many bytes of its path.
inline constexpr const char* kViewerFileName = "FolivoTemp.htm";

// Searches for a new viewer's window before giving up, and the time they
// span at most: long enough for a cold start on a slow machine. A search
// also follows at once when any window appears, and the wait ends when the
// started viewer has ended.
inline constexpr int kViewerSearches = 512;
inline constexpr int kViewerSearchSpanMs = 15000;
// How long one window may take to answer the probe.
inline constexpr int kViewerProbeTimeoutMs = 500;

// The window that answered the probe at the last search, or 0.
extern HWND g_viewerWnd;

// Window enumeration callback: probes hwnd; when it answers as the viewer it
// becomes g_viewerWnd and the enumeration stops (FALSE).
BOOL ViewerProbe(HWND hwnd, LPARAM lParam);

// The wizard's window for the viewer to place its own beside: its frame and
// the part the viewer must not cover (its buttons), in screen pixels, and
// the scale it is drawn at. The rectangles go with the open message, packed
// by PackRect into wParam and lParam (0: not known), the scale before it
// (WM_VIEWER_ZOOM). The source returns false when there is no wizard window.
struct WizardGeometry {
  RECT frame{};
  RECT keepClear{};
  double scale = 1;
};
using WizardGeometrySource = std::function<bool(WizardGeometry& geometry)>;
void SetWizardGeometrySource(WizardGeometrySource source);

// A rectangle in 64 bits: left, top, width and height as 16-bit numbers
// (left and top signed). An empty rectangle packs to 0. Inline, as the
// viewer takes only this header's protocol.
inline std::uint64_t PackRect(const RECT& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0)
    return 0;
  auto field = [](std::int32_t value, int shift) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)) << shift;
  };
  return field(rect.left, 48) | field(rect.top, 32) | field(rect.Width(), 16) | field(rect.Height(), 0);
}

inline RECT UnpackRect(std::uint64_t packed) {
  RECT rect;
  rect.left = static_cast<std::int16_t>(packed >> 48);
  rect.top = static_cast<std::int16_t>(packed >> 32);
  rect.right = rect.left + static_cast<std::uint16_t>(packed >> 16);
  rect.bottom = rect.top + static_cast<std::uint16_t>(packed);
  return rect;
}

// Shows the document at path in a newly started viewer, closing the running
// one of project first; what CWebProject::ViewPage does for its documents.
// A document that cannot be shown (a path too long for the temporary file,
// or no readable file there) gets message 5107 before anything is closed.
// A new viewer that ends or never answers gets 5106; one still running then
// is ended. Failures are reported in a message box; a temporary file that
// cannot be written throws CFileException.
void ShowInViewer(CWebProject& project, const std::string& document);
