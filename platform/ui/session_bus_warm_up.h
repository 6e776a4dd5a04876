#pragma once

#include <thread>

// Connects to the session bus beside the program's start. Qt's
// accessibility asks for that connection as the first window is made and
// waits for it; where no bus runs, finding that out starts a helper program,
// a fork that costs the least while the process is still small and that no
// longer stops the window's making. Made first thing in main, before the
// application object.
class CSessionBusWarmUp {
public:
  CSessionBusWarmUp();
  ~CSessionBusWarmUp();
  CSessionBusWarmUp(const CSessionBusWarmUp&) = delete;
  CSessionBusWarmUp& operator=(const CSessionBusWarmUp&) = delete;

private:
  std::thread m_thread;
};
