#pragma once

// Wakes a waiting sender as soon as a window is registered (see
// message_window.h), so a search for a starting program's window need not
// poll fast for seconds.
class CWindowWatch {
public:
  CWindowWatch();
  ~CWindowWatch();
  CWindowWatch(const CWindowWatch&) = delete;
  CWindowWatch& operator=(const CWindowWatch&) = delete;

  // False when the system cannot watch; Wait then only waits out its time.
  bool IsWatching() const { return m_fd >= 0; }
  // Waits up to timeoutMs for a window registered since the last call;
  // true when one was.
  bool Wait(int timeoutMs);

private:
  int m_fd = -1;
};
