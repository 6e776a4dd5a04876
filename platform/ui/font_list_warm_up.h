#pragma once

#include <thread>

// Reads Qt's list of the installed fonts on a thread of its own while the
// window is built, rather than at the first text the program measures. Made
// after the application object, which it must not outlive.
class CFontListWarmUp {
public:
  CFontListWarmUp();
  ~CFontListWarmUp();
  CFontListWarmUp(const CFontListWarmUp&) = delete;
  CFontListWarmUp& operator=(const CFontListWarmUp&) = delete;

private:
  std::thread m_thread;
};
