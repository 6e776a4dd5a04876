/*
 * Sends messages to windows of other processes over Unix domain sockets, and lists the windows by
 * reading the endpoint folder. Each send opens its own connection and writes one Request. A sent
 * message then waits on that connection for an eight-byte answer, while a posted one closes it at
 * once. When an answer is late, the connection stays open in g_hung, shared under g_hungMutex, and
 * its becoming readable later shows that the window has caught up.
 */
#include "platform/core/window_messages.h"

#include "platform/core/window_endpoint.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace window_endpoint;

namespace {

// Connections whose answer did not come in time, by window.
std::mutex g_hungMutex;
std::map<HWND, int> g_hung;

// True while the window has not answered the message that timed out.
bool IsHung(HWND hwnd) {
  std::lock_guard lock(g_hungMutex);
  auto it = g_hung.find(hwnd);
  if (it == g_hung.end())
    return false;
  // A timeout of 0 only looks. Readable means that the late answer came or the other side closed;
  // the answer itself is dropped with the connection.
  if (!WaitReadable(it->second, 0))
    return true;
  ::close(it->second);
  g_hung.erase(it);
  return false;
}

// Keeps fd open instead of closing it, as it carries the only sign that the window has answered.
void RememberHung(HWND hwnd, int fd) {
  std::lock_guard lock(g_hungMutex);
  g_hung[hwnd] = fd;
}

// Connects to the window's endpoint and checks who owns it; -1 on failure.
// An endpoint nobody listens on any more is removed.
int Connect(HWND hwnd) {
  if (hwnd == 0)
    return -1;
  std::string folder = Folder();
  if (folder.empty())
    return -1;
  std::string path = folder + "/" + NameOf(hwnd);
  sockaddr_un address{};
  if (!FillAddress(path, address))
    return -1;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // Refused means that the socket file is there but has no listener. A busy window with a full
    // backlog gives EAGAIN on this nonblocking socket, so its file stays.
    if (errno == ECONNREFUSED)
      ::unlink(path.c_str());
    ::close(fd);
    return -1;
  }
  if (!PeerIsSameUser(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteRequest(int fd, std::uint32_t kind, UINT message, WPARAM wParam, LPARAM lParam) {
  Request request{kMagic, kind, message, 0, wParam, lParam};
  // The socket buffer is empty and far larger than one request.
  ssize_t n = ::send(fd, &request, sizeof request, MSG_NOSIGNAL);
  return n == static_cast<ssize_t>(sizeof request);
}

} // namespace

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  std::string folder = Folder();
  if (folder.empty())
    return TRUE;
  struct Entry {
    struct timespec created;
    HWND hwnd;
  };
  std::vector<Entry> entries;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* item = ::readdir(dir)) {
      // Entries such as "." and ".." give 0 and are skipped.
      HWND hwnd = HandleOf(item->d_name);
      struct stat st {};
      if (hwnd != 0 && ::fstatat(::dirfd(dir), item->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISSOCK(st.st_mode))
        entries.push_back({st.st_mtim, hwnd});
    }
    ::closedir(dir);
  }
  // Newest first, as a window that has just appeared is on top.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.created.tv_sec != b.created.tv_sec)
      return a.created.tv_sec > b.created.tv_sec;
    if (a.created.tv_nsec != b.created.tv_nsec)
      return a.created.tv_nsec > b.created.tv_nsec;
    return a.hwnd > b.hwnd;
  });
  // The list is complete before proc first runs, so proc can be given a window that has gone
  // since.
  for (const Entry& entry : entries)
    if (!proc(entry.hwnd, lParam))
      return FALSE;
  return TRUE;
}

BOOL SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int timeoutMs,
                        LRESULT* result) {
  if (result)
    *result = 0;
  if (IsHung(hwnd))
    return FALSE;
  int fd = Connect(hwnd);
  if (fd < 0)
    return FALSE;
  if (!WriteRequest(fd, kSent, message, wParam, lParam)) {
    ::close(fd);
    return FALSE;
  }
  if (!WaitReadable(fd, timeoutMs)) {
    RememberHung(hwnd, fd);
    return FALSE;
  }
  std::int64_t answer = 0;
  // The socket is nonblocking, so this takes just what has arrived; a window that closed without
  // answering gives 0 bytes and counts as a failure.
  ssize_t n = ::recv(fd, &answer, sizeof answer, MSG_WAITALL);
  ::close(fd);
  if (n != static_cast<ssize_t>(sizeof answer))
    return FALSE;
  if (result)
    *result = static_cast<LRESULT>(answer);
  return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  SendMessageTimeout(hwnd, message, wParam, lParam, kSendMessageTimeoutMs, &result);
  return result;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // IsHung is not asked, so a window that is late with an answer can still be posted to.
  int fd = Connect(hwnd);
  if (fd < 0)
    return FALSE;
  bool sent = WriteRequest(fd, kPosted, message, wParam, lParam);
  ::close(fd);
  return sent ? TRUE : FALSE;
}

int GetWindowProcessId(HWND hwnd) {
  return static_cast<int>(hwnd >> 32);
}
