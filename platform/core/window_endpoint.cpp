/*
 * Turns window handles into endpoint file names and back, and holds the socket helpers for
 * addressing, checking and waiting. A handle has the process id in its upper 32 bits and the
 * serial in its lower 32, so pid 4242 with serial 7 is the file "4242-7". Nothing here keeps state
 * between calls.
 */
#include "platform/core/window_endpoint.h"

#include "platform/core/temp_folder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace window_endpoint {

std::string Folder() {
  return GetPrivateSubfolder("windows");
}

std::string NameOf(HWND hwnd) {
  return std::to_string(hwnd >> 32) + "-" + std::to_string(hwnd & 0xffffffffu);
}

HWND MakeHandle(int pid, std::uint32_t serial) {
  return (static_cast<HWND>(static_cast<std::uint32_t>(pid)) << 32) | serial;
}

HWND HandleOf(const std::string& name) {
  auto dash = name.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == name.size())
    return 0;
  std::uint32_t pid = 0;
  std::uint32_t serial = 0;
  const char* end = name.data() + name.size();
  auto [pidEnd, pidError] = std::from_chars(name.data(), name.data() + dash, pid);
  auto [serialEnd, serialError] = std::from_chars(name.data() + dash + 1, end, serial);
  // Each number must fill its whole side of the dash and fit 32 bits, so "42x-7" is refused.
  if (pidError != std::errc() || pidEnd != name.data() + dash || serialError != std::errc() ||
      serialEnd != end || pid == 0 || serial == 0)
    return 0;
  HWND hwnd = MakeHandle(static_cast<int>(pid), serial);
  return NameOf(hwnd) == name ? hwnd : 0; // refuses leading zeros and signs
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // A path exactly as long as sun_path is refused too, as its ending zero byte needs room.
  if (path.size() >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool PeerIsSameUser(int fd) {
  struct ucred cred {};
  socklen_t size = sizeof cred;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && size == sizeof cred &&
         cred.uid == ::geteuid();
}

bool WaitReadable(int fd, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  struct pollfd p {
    fd, POLLIN, 0
  };
  for (;;) {
    // Worked out anew each round, so signals that interrupt poll do not stretch the wait.
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    int n = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
    if (n < 0 && errno == EINTR)
      continue;
    // A hang-up or error counts as readable too; the caller's next read tells them apart.
    return n > 0;
  }
}

} // namespace window_endpoint
