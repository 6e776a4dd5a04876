#include "platform/ui/font_list_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

// Qt's font database may be asked from any thread.
CFontListWarmUp::CFontListWarmUp() : m_thread([] { QFontDatabase::families(); }) {}

CFontListWarmUp::~CFontListWarmUp() {
  m_thread.join();
}
