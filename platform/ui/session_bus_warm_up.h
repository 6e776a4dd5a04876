#pragma once

#include <thread>

// Joins the session bus on a thread of its own while the program starts.
// Qt's accessibility waits for that connection as the first window is made.
// Where no bus runs, finding that out can fork a helper program, which costs
// the least while the process is still small. Made first thing in main,
// before the application object.
class CSessionBusWarmUp {
public:
  CSessionBusWarmUp();
  ~CSessionBusWarmUp();
  CSessionBusWarmUp(const CSessionBusWarmUp&) = delete;
  CSessionBusWarmUp& operator=(const CSessionBusWarmUp&) = delete;

private:
  std::thread m_thread;
};
