#include "platform/ui/display_scale.h"

#include "platform/ui/dialog_units.h"
#include "resources/dialog_template.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <charconv>

namespace {
// Room for a window manager's title bar and frame.
constexpr int kWindowFrame = 30;

// The tallest window of the program at scale 1: its largest template inside
// the sheet's margins.
int LargestWindowHeight() {
  int height = 0;
  for (const DialogTemplate* tmpl : AllDialogTemplates())
    height = std::max(height, tmpl->height);
  return DialogUnitsToPixelsY(height) + 2 * DialogUnitsToPixelsY(kWizardMarginDu) + kWindowFrame;
}

// Our own scale alone decides every size; without FOLIVO_SCALE a
// QT_SCALE_FACTOR from outside wins.
bool UsesOwnScale() {
  return qEnvironmentVariableIsSet("FOLIVO_SCALE") || !qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
}

std::optional<double> ScaleOverride() {
  if (!qEnvironmentVariableIsSet("FOLIVO_SCALE"))
    return std::nullopt;
  const QByteArray text = qgetenv("FOLIVO_SCALE");
  return ParseScaleOverride(std::string_view(text.constData(), text.size()));
}
} // namespace

double ChooseDisplayScale(int windowHeight, int availableHeight, double desktopScale) {
  double chosen = kDisplayScales[0];
  for (double scale : kDisplayScales)
    if (windowHeight > 0 && windowHeight * scale * 3 <= availableHeight * 2.0)
      chosen = scale;
  return std::max({chosen, desktopScale, 1.0});
}

std::optional<double> ParseScaleOverride(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !(value >= 0.5 && value <= 4))
    return std::nullopt;
  return value;
}

void PrepareDisplayScale() {
  // Qt's own scale from the desktop is folded into ours, so one number
  // decides every size.
  if (UsesOwnScale())
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void ApplyDisplayScale() {
  if (!UsesOwnScale())
    return;
  std::optional<double> scale = ScaleOverride();
  if (!scale) {
    scale = 1;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      // With Qt's scaling off the screen tells its own pixels, and the
      // desktop's wish in its logical dots per inch.
      const double desktop = screen->logicalDotsPerInch() / 96.0;
      scale = ChooseDisplayScale(LargestWindowHeight(), screen->availableGeometry().height(), desktop);
    }
  }
  QHighDpiScaling::setGlobalFactor(*scale);
}
