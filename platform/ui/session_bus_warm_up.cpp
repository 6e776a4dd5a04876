#include "platform/ui/session_bus_warm_up.h"

#include <QDBusConnection>
#include <QThread>

CSessionBusWarmUp::CSessionBusWarmUp() {
  // Qt takes the first thread that asks for its thread data for the main
  // thread: this one asks before the helper does.
  QThread::currentThread();
  m_thread = std::thread([] { QDBusConnection::sessionBus(); });
}

CSessionBusWarmUp::~CSessionBusWarmUp() {
  m_thread.join();
}
