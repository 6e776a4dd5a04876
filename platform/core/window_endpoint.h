#pragma once

#include "platform/core/window_messages.h"

#include <cstdint>
#include <string>
#include <sys/un.h>

// What the senders and the windows of window_messages.h share: where the
// endpoints live, how a handle names one, and the bytes on the wire.
namespace window_endpoint {

inline constexpr std::uint32_t kMagic = 0x4d575646; // "FVWM"
inline constexpr std::uint32_t kSent = 0;
inline constexpr std::uint32_t kPosted = 1;

struct Request {
  std::uint32_t magic;
  std::uint32_t kind;
  std::uint32_t message;
  std::uint32_t reserved;
  std::uint64_t wParam;
  std::int64_t lParam;
};

// The folder of the endpoints, created private on first use; empty when it
// cannot be made safe.
std::string Folder();

// The file name of the endpoint of hwnd ("<pid>-<serial>").
std::string NameOf(HWND hwnd);
// The handle named by an endpoint file name, or 0 when the name is not one.
HWND HandleOf(const std::string& name);
HWND MakeHandle(int pid, std::uint32_t serial);

// The socket address of path; false when the path is too long for one.
bool FillAddress(const std::string& path, sockaddr_un& address);

// True when the process at the other end of the connected socket runs as
// this process's effective user.
bool PeerIsSameUser(int fd);

// Waits until fd is readable or timeoutMs has passed; true when readable.
bool WaitReadable(int fd, int timeoutMs);

} // namespace window_endpoint
