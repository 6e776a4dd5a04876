// The anchor of view_page_bench: the least a Qt WebEngine program does to
// show a local page. It loads the file named by its argument with default
// settings and writes "loaded" to standard output when the load finished.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
  // As in the viewer: Chromium's sandbox does not start as root.
  if (::geteuid() == 0)
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QApplication app(argc, argv);
  if (argc < 2)
    return 2;
  QWebEngineView view;
  QObject::connect(&view, &QWebEngineView::loadFinished, [](bool ok) {
    std::fputs(ok ? "loaded\n" : "failed\n", stdout);
    std::fflush(stdout);
  });
  view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  view.show();
  return QApplication::exec();
}
