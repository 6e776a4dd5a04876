#include "platform/ui/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

CFontWarmUp::CFontWarmUp() : m_thread([] { FcInit(); }) {}

void CFontWarmUp::Wait() {
  if (m_thread.joinable())
    m_thread.join();
}

void CFontWarmUp::ApplicationReady() {
  Wait();
  // Qt's font database may be filled from any thread; the first text drawn
  // waits for it.
  m_thread = std::thread([] { QFontDatabase::families(); });
}
