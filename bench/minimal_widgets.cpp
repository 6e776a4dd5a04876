// The anchor of startup_bench: the least a Qt Widgets program does to show
// a window of the wizard's size (its arguments: width and height in screen
// pixels), under the wizard's caption.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3)
    return 2;
  QWidget window;
  window.setWindowTitle(QStringLiteral("Folivo"));
  window.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
  window.show();
  return QApplication::exec();
}
