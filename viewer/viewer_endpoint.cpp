#include "viewer/viewer_endpoint.h"

#include "platform/core/viewer_protocol.h"
#include "viewer/viewer_request.h"

#include <QCoreApplication>

#include <memory>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

ViewerEndpoint::ViewerEndpoint(QObject* parent) : QObject(parent) {}

ViewerEndpoint::~ViewerEndpoint() {
  if (m_thread.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(m_stopFd, &one, sizeof one);
    m_thread.join();
  }
  if (m_stopFd >= 0)
    ::close(m_stopFd);
  m_window.Destroy();
}

bool ViewerEndpoint::Start() {
  m_stopFd = ::eventfd(0, EFD_CLOEXEC);
  if (m_stopFd < 0 || !m_window.Create([this](UINT message, WPARAM wParam, LPARAM lParam) {
        return OnMessage(message, wParam, lParam);
      }))
    return false;
  m_thread = std::thread([this] { Serve(); });
  return true;
}

void ViewerEndpoint::Serve() {
  for (;;) {
    pollfd fds[] = {{m_window.GetFd(), POLLIN, 0}, {m_stopFd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0)
      continue;
    if (fds[1].revents != 0)
      return;
    if (fds[0].revents != 0 && !m_window.DispatchPending()) {
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
      return;
    }
  }
}

LRESULT ViewerEndpoint::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_VIEWER_PROBE:
    return VIEWER_PROBE_ANSWER;
  case WM_VIEWER_ZOOM:
    // A scale the wizard can have; anything else leaves the page as it is.
    m_zoom = wParam >= 50 && wParam <= 400 ? static_cast<double>(wParam) / 100 : 1;
    return 0;
  case WM_VIEWER_OPEN: {
    // Handled on the main thread, which alone reads the environment (the
    // temporary folder) while the engine may change it. The request is read
    // there before the answer: the wizard waits for it, so the file stays.
    auto answer = std::make_shared<CPendingAnswer>(m_window.DeferAnswer());
    QMetaObject::invokeMethod(
        this,
        [this, answer, wParam, lParam, zoom = m_zoom] {
          std::optional<std::string> path = ReadViewerRequest();
          if (path && m_onOpen)
            m_onOpen(*path, std::move(*answer), wParam, lParam, zoom);
          else
            answer->Answer(0);
        },
        Qt::QueuedConnection);
    return 0;
  }
  default:
    return 0;
  }
}
