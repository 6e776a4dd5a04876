#pragma once

#include <functional>

// Runs work that waits for another process (starting the viewer, its
// answer) to its end. The user-interface layer installs a runner that keeps
// the program's windows painted and shows the wait cursor meanwhile; without
// one, work just runs. Either way an exception of work reaches the caller.
// work must not touch windows or show messages.
void RunBusyWait(const std::function<void()>& work);

// Replaces the runner (an empty one: work runs at once); returns the
// previous one.
using BusyWaitRunner = std::function<void(const std::function<void()>& work)>;
BusyWaitRunner SetBusyWaitRunner(BusyWaitRunner runner);
