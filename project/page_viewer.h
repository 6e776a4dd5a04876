#pragma once

#include "platform/core/window_messages.h"

#include <string>

class CWebProject;

// The viewer protocol: messages sent to the viewer's window and its answers.
inline constexpr UINT WM_VIEWER_PROBE = WM_USER + 1400;
inline constexpr UINT WM_VIEWER_OPEN = WM_USER + 1404;
inline constexpr LRESULT VIEWER_PROBE_ANSWER = 2425;
inline constexpr LRESULT VIEWER_OPEN_ANSWER = 2429;

// Name of the file, in the temporary folder, that tells the viewer which
// document to open: one length byte, then that many bytes of its path.
inline constexpr const char* kViewerFileName = "FolivoTemp.htm";

// Searches for the viewer's window before giving up, and the time they span.
inline constexpr int kViewerSearches = 512;
inline constexpr int kViewerSearchSpanMs = 3000;
// How long one window may take to answer the probe.
inline constexpr int kViewerProbeTimeoutMs = 500;

// The window that answered the probe at the last search, or 0.
extern HWND g_viewerWnd;

// Window enumeration callback: probes hwnd; when it answers as the viewer it
// becomes g_viewerWnd and the enumeration stops (FALSE).
BOOL ViewerProbe(HWND hwnd, LPARAM lParam);

// Shows the document at path in a newly started viewer, closing the running
// one of project first; what CWebProject::ViewPage does for its documents.
// Failures are reported in a message box; a temporary file that cannot be
// written throws CFileException.
void ShowInViewer(CWebProject& project, const std::string& document);
