// A stand-in for the page viewer, started by the wizard's code in tests.
// FOLIVO_STANDIN_MODE chooses how it behaves:
//   ok          answers the probe and the open message as the viewer does
//   open-fails  answers the probe, answers 0 to the open message
//   silent      registers its window but never answers anything
//   slow        shows its window only after 4 s, answers open a second late
//   exits       ends at once, before it has a window
//   closed      answers the open message as a viewer the pupil closed
//               while it loaded, and ends
//   lingers     as ok, but once told to quit it answers for 1.5 s more, as
//               a viewer may answer messages that overtook the quit
//   ends-once   the first one started ends at the open message without an
//               answer; later ones are as ok
// Each event goes as one line "<pid> <event>" to FOLIVO_STANDIN_LOG.
#include "platform/core/message_window.h"
#include "platform/core/viewer_protocol.h"
#include "viewer/viewer_request.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

void Log(const std::string& event) {
  const char* path = std::getenv("FOLIVO_STANDIN_LOG");
  if (!path)
    return;
  std::string line = std::to_string(::getpid()) + " " + event + "\n";
  int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd >= 0) {
    [[maybe_unused]] auto n = ::write(fd, line.data(), line.size());
    ::close(fd);
  }
}

// The wizard's geometry sent with the open message, when there is one.
std::string GeometryText(WPARAM frame, LPARAM keepClear) {
  if (frame == 0 && keepClear == 0)
    return "";
  auto text = [](std::uint64_t packed) {
    RECT r = UnpackRect(packed);
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  };
  return " at " + text(frame) + " clear " + text(static_cast<std::uint64_t>(keepClear));
}

// True for the first stand-in of a run that asks (by the log's side file).
bool FirstToEnd() {
  const char* path = std::getenv("FOLIVO_STANDIN_LOG");
  if (!path)
    return false;
  int fd = ::open((std::string(path) + ".ended").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

} // namespace

int main() {
  const char* modeText = std::getenv("FOLIVO_STANDIN_MODE");
  const std::string mode = modeText ? modeText : "ok";
  Log("start");
  if (mode == "exits")
    return 3;
  if (mode == "slow")
    std::this_thread::sleep_for(std::chrono::seconds(4));

  CMessageWindow window;
  std::string zoom;
  bool closed = false;
  auto answer = [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_VIEWER_PROBE) {
      Log("probe");
      return VIEWER_PROBE_ANSWER;
    }
    if (message == WM_VIEWER_ZOOM) {
      zoom = " zoom " + std::to_string(wParam);
      return 0;
    }
    if (message == WM_VIEWER_OPEN) {
      if (mode == "ends-once" && FirstToEnd()) {
        Log("ended");
        std::_Exit(0);
      }
      auto document = ReadViewerRequest();
      Log("open " + document.value_or("?") + GeometryText(wParam, lParam) + zoom);
      if (mode == "slow")
        std::this_thread::sleep_for(std::chrono::seconds(1));
      if (mode == "closed") {
        closed = true;
        return VIEWER_CLOSED_ANSWER;
      }
      return mode == "open-fails" || !document ? 0 : VIEWER_OPEN_ANSWER;
    }
    if (message == WM_QUIT)
      Log("quit");
    return 0;
  };
  if (!window.Create(answer))
    return 1;
  Log("window");

  // Never outlives a test run by long.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end) {
    if (mode == "silent") {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      continue;
    }
    struct pollfd p {
      window.GetFd(), POLLIN, 0
    };
    if (::poll(&p, 1, 200) > 0 && !window.DispatchPending())
      break;
    if (closed)
      return 0;
  }
  if (mode != "lingers")
    return 0;
  // The quit destroyed the window; a new one of the same process answers on.
  CMessageWindow late;
  if (!late.Create(answer))
    return 1;
  const auto gone = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < gone) {
    struct pollfd p {
      late.GetFd(), POLLIN, 0
    };
    if (::poll(&p, 1, 50) > 0 && !late.DispatchPending())
      break;
  }
  return 0;
}
