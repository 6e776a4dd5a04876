#pragma once

#include <thread>

// Readies the fonts while the program starts, beside work that needs none:
// fontconfig reads its settings while the application object connects to
// the display, and Qt lists the installed fonts while the first window is
// built. Wait (or the destructor) must come before the application object
// goes.
class CFontWarmUp {
public:
  // Before the application object: starts fontconfig's set-up.
  CFontWarmUp();
  ~CFontWarmUp() { Wait(); }
  CFontWarmUp(const CFontWarmUp&) = delete;
  CFontWarmUp& operator=(const CFontWarmUp&) = delete;

  // Once the application object exists: fontconfig is set up when this
  // returns, and Qt's list of fonts is being made.
  void ApplicationReady();
  // Waits for what still runs.
  void Wait();

private:
  std::thread m_thread;
};
