/*
 * Keeps one runner in a function-local static, built on first use; RunBusyWait hands it the work,
 * or calls the work directly.
 */
#include "platform/core/busy_wait.h"

#include <utility>

namespace {
BusyWaitRunner& Runner() {
  static BusyWaitRunner runner;
  return runner;
}
} // namespace

void RunBusyWait(const std::function<void()>& work) {
  if (Runner())
    Runner()(work);
  else
    work();
}

BusyWaitRunner SetBusyWaitRunner(BusyWaitRunner runner) {
  return std::exchange(Runner(), std::move(runner));
}
