/*
 * Runs FcInit on its own thread; a second Wait returns at once.
 */
#include "platform/ui/font_warm_up.h"

#include <fontconfig/fontconfig.h>

CFontWarmUp::CFontWarmUp() : m_thread([] { FcInit(); }) {}

void CFontWarmUp::Wait() {
  if (m_thread.joinable())
    m_thread.join();
}
