/*
 * Watches the endpoint folder with inotify, so that a waiting caller wakes when an endpoint is
 * renamed into it.
 */
#include "platform/core/window_watch.h"

#include "platform/core/window_endpoint.h"

#include <chrono>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

CWindowWatch::CWindowWatch() {
  std::string folder = window_endpoint::Folder();
  if (folder.empty())
    return;
  m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // A window's endpoint is renamed into place once it listens.
  if (m_fd >= 0 && ::inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO) < 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

CWindowWatch::~CWindowWatch() {
  if (m_fd >= 0)
    ::close(m_fd);
}

bool CWindowWatch::Wait(int timeoutMs) {
  if (m_fd < 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    return false;
  }
  if (!window_endpoint::WaitReadable(m_fd, timeoutMs))
    return false;
  alignas(inotify_event) char events[4096];
  // Empties the queue until the nonblocking read fails, so several registrations give one wake and
  // old ones do not end the next Wait early.
  while (::read(m_fd, events, sizeof events) > 0) {
  }
  return true;
}
