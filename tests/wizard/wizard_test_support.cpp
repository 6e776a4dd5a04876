/*
 * Renders a widget into a PNG file, or does nothing when the environment variable is unset or
 * empty.
 */
#include "tests/wizard/wizard_test_support.h"

#include <QDir>

#include <cstdlib>

void SaveScreenshot(QWidget& widget, const std::string& name) {
  const char* folder = std::getenv("FOLIVO_SCREENSHOTS");
  if (folder == nullptr || *folder == '\0')
    return;
  QDir().mkpath(folder);
  widget.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}
