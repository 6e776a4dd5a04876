#pragma once

#include "platform/core/geometry.h"
#include "platform/core/window_messages.h"

#include <cstdint>

// The viewer protocol, shared by the wizard's side (project/page_viewer.h)
// and the viewer programs: messages sent to the viewer's window and their
// answers.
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

// A rectangle in 64 bits: left, top, width and height as 16-bit numbers
// (left and top signed). An empty rectangle packs to 0.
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
