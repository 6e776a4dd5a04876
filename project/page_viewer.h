#pragma once

#include "platform/core/geometry.h"
#include "platform/core/viewer_protocol.h"
#include "platform/core/window_messages.h"

#include <functional>
#include <string>

class CWebProject;

// Searches for a new viewer's window before giving up, and the time they
// span at most: long enough for a cold start on a slow machine. A search
// also follows at once when any window appears, and the wait ends when the
// started viewer has ended.
inline constexpr int kViewerSearches = 512;
inline constexpr int kViewerSearchSpanMs = 15000;
// How long one window may take to answer the probe.
inline constexpr int kViewerProbeTimeoutMs = 500;
// How long a viewer told to quit may take to go before it is ended, and one
// that broke off its answer may take to end.
inline constexpr int kViewerQuitMs = 3000;
// Viewers started at most for one document, when each ended unanswered.
inline constexpr int kViewerStarts = 2;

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

// Shows the document at path in a newly started viewer, closing the running
// one of project first; what CWebProject::ViewPage does for its documents.
// A document that cannot be shown (a path too long for the temporary file,
// or no readable file there) gets message 5107 before anything is closed.
// A new viewer that ends or never answers gets 5106; one still running then
// is ended. Failures are reported in a message box; a temporary file that
// cannot be written throws CFileException.
void ShowInViewer(CWebProject& project, const std::string& document);
