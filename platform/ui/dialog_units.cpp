#include "platform/ui/dialog_units.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
// Rounds like the platform's MulDiv: halves away from zero.
int MulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}
} // namespace

int DialogUnitsToPixelsX(int du) {
  return MulDiv(du, 6, 4);
}
int DialogUnitsToPixelsY(int du) {
  return MulDiv(du, 13, 8);
}

QRect DialogUnitsToPixels(int x, int y, int width, int height) {
  const int left = DialogUnitsToPixelsX(x), top = DialogUnitsToPixelsY(y);
  return {left, top, DialogUnitsToPixelsX(x + width) - left, DialogUnitsToPixelsY(y + height) - top};
}

QFont DialogFont() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"})
      if (installed.contains(QString::fromLatin1(name), Qt::CaseInsensitive))
        return QString::fromLatin1(name);
    return QString();
  }();
  QFont font;
  if (!family.isEmpty())
    font.setFamily(family);
  font.setPixelSize(10);
  return font;
}
