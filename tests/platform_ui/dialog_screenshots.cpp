// Draws every dialog template, with the bitmaps its page or dialog shows
// where they exist, into <folder>/<id>_<name>.png, to be looked at.
#include "platform/ui/property_page.h"
#include "resources/dialog_template.h"
#include "tests/platform_ui/template_bitmaps.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include <cstdio>

// Returns 0 when all pictures were written, 1 when a page could not be created or saved, and 2
// when the output folder is not given. A failed page does not stop the remaining ones.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [bitmap folder]\n", argv[0]);
    return 2;
  }
  QString out = QString::fromLocal8Bit(argv[1]);
  QString bitmaps = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  QDir().mkpath(out);
  int failures = 0;
  for (const DialogTemplate* tmpl : AllDialogTemplates()) {
    CPropertyPage page(tmpl->id);
    page.setWindowTitle(QString::fromLatin1(tmpl->caption));
    if (!page.EnsureCreated()) {
      ++failures;
      continue;
    }
    ShowBitmaps(page, tmpl->id, bitmaps);
    // Text that needs more height than its label has at the given width is only reported; it does
    // not change the exit code.
    for (const QLabel* label : page.findChildren<QLabel*>())
      if (label->heightForWidth(label->width()) > label->height())
        std::fprintf(stderr, "%s: \"%s\" does not fit its rectangle\n", tmpl->name,
                     qPrintable(label->text().left(30)));
    page.show();
    // Lets the pending show and layout events run, so that the grab below gets the finished page.
    QApplication::processEvents();
    QString file = QStringLiteral("%1/%2_%3.png").arg(out).arg(tmpl->id).arg(QString::fromLatin1(tmpl->name));
    if (!page.grab().save(file, "PNG")) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(file));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
