/*
 * Receives window messages from other processes of the same user over a Unix socket. Create
 * publishes the endpoint, and DispatchPending accepts connections, each carrying one request, and
 * runs the procedure on them. A sent request's connection stays open for the result, held in
 * m_current while the procedure runs, unless DeferAnswer moves it into a CPendingAnswer to be
 * answered later.
 */
#include "platform/core/message_window.h"

#include "platform/core/window_endpoint.h"

#include <atomic>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace window_endpoint;

namespace {

// A request must follow the connection at once; a peer that dawdles is dropped.
constexpr int kRequestWaitMs = 100;

std::atomic<std::uint32_t> g_nextSerial{1};

bool ReadRequest(int fd, Request& request) {
  if (!WaitReadable(fd, kRequestWaitMs))
    return false;
  // A partial request fails the size check and is dropped like one with a wrong magic or kind.
  ssize_t n = ::recv(fd, &request, sizeof request, MSG_WAITALL);
  return n == static_cast<ssize_t>(sizeof request) && request.magic == kMagic &&
         (request.kind == kSent || request.kind == kPosted);
}

} // namespace

CPendingAnswer::CPendingAnswer(CPendingAnswer&& other) noexcept : m_fd(other.m_fd) {
  other.m_fd = -1;
}

CPendingAnswer& CPendingAnswer::operator=(CPendingAnswer&& other) noexcept {
  if (this != &other) {
    if (m_fd >= 0)
      ::close(m_fd);
    m_fd = other.m_fd;
    other.m_fd = -1;
  }
  return *this;
}

CPendingAnswer::~CPendingAnswer() {
  if (m_fd >= 0)
    ::close(m_fd);
}

void CPendingAnswer::Answer(LRESULT result) {
  if (m_fd < 0)
    return;
  // The answer travels as 64 bits, whatever the width of LRESULT.
  std::int64_t answer = result;
  ::send(m_fd, &answer, sizeof answer, MSG_NOSIGNAL);
  ::close(m_fd);
  m_fd = -1;
}

CMessageWindow::~CMessageWindow() {
  Destroy();
}

bool CMessageWindow::Create(Procedure procedure) {
  Destroy();
  std::string folder = Folder();
  if (folder.empty())
    return false;
  HWND hwnd = MakeHandle(static_cast<int>(::getpid()), g_nextSerial++);
  std::string path = folder + "/" + NameOf(hwnd);
  // Bound and listening under a passing name, then renamed into place, so a
  // listed endpoint always answers and one that refuses is surely stale.
  std::string staging = folder + "/." + NameOf(hwnd);
  sockaddr_un address{};
  if (!FillAddress(staging, address))
    return false;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return false;
  ::unlink(staging.c_str());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0 ||
      ::chmod(staging.c_str(), 0600) != 0 || ::rename(staging.c_str(), path.c_str()) != 0) {
    ::unlink(staging.c_str());
    ::close(fd);
    return false;
  }
  // Members are set only once the endpoint is in place, so a failed Create leaves the window
  // destroyed.
  m_procedure = std::move(procedure);
  m_path = path;
  m_hwnd = hwnd;
  m_fd = fd;
  return true;
}

void CMessageWindow::Destroy() {
  if (m_fd < 0)
    return;
  ::unlink(m_path.c_str());
  m_path.clear();
  ::close(m_fd);
  m_fd = -1;
  m_hwnd = 0;
}

bool CMessageWindow::DispatchPending() {
  while (m_fd >= 0) {
    int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    // The listening socket does not block, so an empty queue ends the loop here instead of
    // waiting.
    if (connection < 0)
      return true;
    Request request{};
    if (!PeerIsSameUser(connection) || !ReadRequest(connection, request)) {
      ::close(connection);
      continue;
    }
    bool sent = request.kind == kSent;
    // A posted request leaves nothing to answer, and its connection is closed before the procedure
    // runs.
    m_current = sent ? connection : -1;
    if (!sent)
      ::close(connection);
    LRESULT result = m_procedure ? m_procedure(request.message, request.wParam, request.lParam) : 0;
    // Still set only if the procedure did not defer; otherwise the CPendingAnswer owns the
    // descriptor and closing it here would cut off the later answer.
    if (m_current >= 0) {
      CPendingAnswer(m_current).Answer(result);
      m_current = -1;
    }
    if (request.message == WM_QUIT) {
      Destroy();
      return false;
    }
  }
  // Reached when there is no endpoint, also after the procedure itself destroyed the window.
  return false;
}

CPendingAnswer CMessageWindow::DeferAnswer() {
  int fd = m_current;
  // Clearing the slot hands over ownership, so a second call for the same message gets an empty
  // answer.
  m_current = -1;
  return CPendingAnswer(fd);
}
