// folivo-viewer: shows the pages the wizard asks for (see viewer_window.h).
#include "viewer/viewer_window.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char** argv) {
  // Chromium refuses to start its sandbox as root; ordinary users keep it.
  if (::geteuid() == 0)
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Folivo Viewer"));

  ViewerWindow window;
  window.show();
  if (!window.Register())
    return 1;
  return QApplication::exec();
}
