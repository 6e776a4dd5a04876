// folivo-viewer: shows the pages the wizard asks for (see viewer_window.h).
#include "platform/core/viewer_protocol.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "viewer/viewer_endpoint.h"
#include "viewer/viewer_window.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// A window that got no open request by then is shown where it is.
constexpr int kShowUnaskedMs = 3000;

QRect ToQRect(std::uint64_t packed) {
  RECT r = UnpackRect(packed);
  return packed == 0 ? QRect() : QRect(r.left, r.top, r.Width(), r.Height());
}

// Chromium's reports of its own start-up (its parameters, GPU probing, the
// notice that the sandbox is off as root) are for developers; the viewer's
// own failures still go to standard error.
// FOLIVO_VIEWER_VERBOSE=1 lets everything through.
void QuietEngine() {
  if (qEnvironmentVariableIntValue("FOLIVO_VIEWER_VERBOSE") != 0)
    return;
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\ndefault.info=false"));
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  flags.append(" --log-level=3");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

} // namespace

int main(int argc, char** argv) {
  // Chromium refuses to start its sandbox as root; ordinary users keep it.
  if (::geteuid() == 0)
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QuietEngine();
  // A local static page needs no GPU: Qt's software scene graph skips the
  // OpenGL set-up at start-up and lets the engine composite in software,
  // which shows the first page sooner. QT_QUICK_BACKEND set outside wins.
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
    qputenv("QT_QUICK_BACKEND", "software");
  // The viewer works in the screen's own pixels, as the wizard tells its
  // place, whatever scale the wizard or the desktop uses; the wizard's scale
  // comes back as the page's zoom.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(LoadResString(IDS_VIEWER_TITLE)));

  // Registered before the engine starts, so the wizard finds the viewer and
  // sends its request while the engine is still getting ready.
  ViewerEndpoint endpoint;
  if (!endpoint.Start()) {
    std::fputs("folivo-viewer: cannot register its window for the wizard\n", stderr);
    return 1;
  }
  ViewerWindow window;
  auto showOnce = [&window](const QRect& wizard, const QRect& keepClear) {
    if (window.isVisible())
      return;
    window.Place(wizard, keepClear);
    window.show();
  };
  endpoint.SetOpenHandler(
      [&](const std::string& path, CPendingAnswer answer, WPARAM wParam, LPARAM lParam, double zoom) {
        // The load starts first: the engine works on it while the window maps.
        window.SetZoom(zoom);
        window.OpenDocument(path, std::move(answer));
        showOnce(ToQRect(wParam), ToQRect(static_cast<std::uint64_t>(lParam)));
      });
  // The wizard's request has mostly come while the engine started: it is
  // taken now, so the page loads before anything else the event loop does.
  QCoreApplication::sendPostedEvents(&endpoint, QEvent::MetaCall);
  QTimer::singleShot(kShowUnaskedMs, &window, [&] { showOnce(QRect(), QRect()); });
  return QApplication::exec();
}
