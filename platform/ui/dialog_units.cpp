#include "platform/ui/dialog_units.h"

#include <fontconfig/fontconfig.h>

namespace {
// Rounds like the platform's MulDiv: halves away from zero.
int MulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}
// Whether a font of the family is installed. Asked of fontconfig, which
// finds one family at once, rather than of Qt, which lists every font first.
bool IsFamilyInstalled(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool installed = fonts != nullptr && fonts->nfont > 0;
  if (fonts)
    FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return installed;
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
    for (const char* name : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"})
      if (IsFamilyInstalled(name))
        return QString::fromLatin1(name);
    return QString();
  }();
  QFont font;
  if (!family.isEmpty())
    font.setFamily(family);
  font.setPixelSize(10);
  return font;
}
