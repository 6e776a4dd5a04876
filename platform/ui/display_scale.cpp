#include "platform/ui/display_scale.h"

#include "platform/ui/dialog_units.h"
#include "resources/dialog_template.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <charconv>
#include <vector>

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

void SetScale(double scale) {
  // Qt's own scale from the desktop is folded into ours, so one number
  // decides every size.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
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

void PrepareDisplayScale(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("FOLIVO_SCALE")) {
    const QByteArray text = qgetenv("FOLIVO_SCALE");
    if (std::optional<double> scale = ParseScaleOverride(std::string_view(text.constData(), text.size()))) {
      SetScale(*scale);
      return;
    }
  }
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    return;
  double scale = 1;
  {
    // A first look at the screen, before the real application object exists.
    // Qt takes the options it knows out of argv: the probe gets a copy.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QGuiApplication probe(count, arguments.data());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const double desktop = screen->devicePixelRatio();
      const int available = static_cast<int>(screen->availableGeometry().height() * desktop);
      scale = ChooseDisplayScale(LargestWindowHeight(), available, desktop);
    }
  }
  SetScale(scale);
}
