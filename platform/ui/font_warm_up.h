#pragma once

#include <thread>

// Readies the fonts while the program starts: fontconfig reads its settings
// (some fifty files) beside the application object's connecting to the
// display, rather than at the first text the program measures.
class CFontWarmUp {
public:
  // Before the application object: starts fontconfig's set-up.
  CFontWarmUp();
  // Waits for it, at the latest.
  ~CFontWarmUp() { Wait(); }
  CFontWarmUp(const CFontWarmUp&) = delete;
  CFontWarmUp& operator=(const CFontWarmUp&) = delete;

  // Once the application object exists: waits until fontconfig is set up.
  void Wait();

private:
  std::thread m_thread;
};
