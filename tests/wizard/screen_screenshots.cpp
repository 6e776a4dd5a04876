// Pictures of the wizard as it opens on the screen it runs on: at the scale
// the program chooses there, in the frame of the window manager if one
// runs. Every page of the sheet, every dialog template, a message box and
// the picture file dialog are shot from the screen into <folder>/; each
// window is checked to lie wholly on the screen, and every edit box, list,
// group box and button in it to show all four edges of its frame.
#include "platform/core/resource_table.h"
#include "platform/ui/control_style.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/display_scale.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/static_bitmap.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/bitmap_resources.h"
#include "resources/dialog_template.h"
#include "tests/platform_ui/template_bitmaps.h"
#include "tests/support/frame_edges.h"
#include "tests/wizard/sheet_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {
int g_failures = 0;

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

struct ScreenFrame {
  QRect rect;           // in the program's pixels
  bool managed = false; // inside a window manager's frame
};

// The window with the frame around it, as the X server has it. Qt keeps the
// frame's margins from when it last asked, and under openbox it sometimes
// asked before the frame was there and holds 0 x 1 for good.
ScreenFrame FrameOnScreen(QWidget& window) {
  ScreenFrame frame{window.frameGeometry(), false};
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !window.windowHandle())
    return frame;
  xcb_connection_t* connection = x11->connection();
  xcb_window_t top = static_cast<xcb_window_t>(window.winId());
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
    if (!tree)
      return frame;
    const xcb_window_t parent = tree->parent;
    const bool atRoot = parent == tree->root || parent == XCB_NONE;
    std::free(tree);
    if (atRoot)
      break;
    top = parent;
  }
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr);
  if (!geometry)
    return frame;
  const double ratio = window.devicePixelRatioF();
  const int border = 2 * geometry->border_width;
  const int left = static_cast<int>(std::floor(geometry->x / ratio));
  const int topEdge = static_cast<int>(std::floor(geometry->y / ratio));
  const int right = static_cast<int>(std::ceil((geometry->x + geometry->width + border) / ratio));
  const int bottom = static_cast<int>(std::ceil((geometry->y + geometry->height + border) / ratio));
  std::free(geometry);
  frame.rect = QRect(QPoint(left, topEdge), QPoint(right - 1, bottom - 1));
  frame.managed = top != static_cast<xcb_window_t>(window.winId());
  return frame;
}

// A window manager maps and frames a window a moment after it shows; then
// the last paint lands.
void Settle(QWidget& window) {
  const bool framed = qEnvironmentVariableIsSet("FOLIVO_WINDOW_MANAGER");
  auto ready = [&] {
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
      return false;
    const ScreenFrame frame = FrameOnScreen(window);
    return !frame.rect.isEmpty() && (!framed || frame.managed);
  };
  for (int waited = 0; waited < 5000 && !ready(); waited += 50)
    Wait(50);
  Wait(200);
}

// The rectangle of a control's frame in its own pixels: edit boxes, lists,
// drop-down lists, group boxes, framed boxes and buttons; empty for other
// controls and ones drawn without a frame.
QRect FrameRect(const QWidget& control) {
  const QRect whole = control.rect();
  if (auto* edit = qobject_cast<const QLineEdit*>(&control))
    return edit->hasFrame() ? whole : QRect();
  if (auto* area = qobject_cast<const QAbstractScrollArea*>(&control))
    return area->frameWidth() > 0 ? whole : QRect();
  if (auto* combo = qobject_cast<const QComboBox*>(&control))
    return combo->hasFrame() ? whole : QRect();
  if (auto* button = qobject_cast<const QPushButton*>(&control))
    return button->isFlat() ? QRect() : whole;
  // A sunken picture's edge is light below and on the right, as it should be.
  if (auto* frame = qobject_cast<const QFrame*>(&control);
      frame && !dynamic_cast<const CStaticBitmap*>(frame)) {
    const QFrame::Shape shape = frame->frameShape();
    return shape != QFrame::NoFrame && shape != QFrame::HLine && shape != QFrame::VLine &&
                   frame->frameWidth() > 0
               ? whole
               : QRect();
  }
  if (auto* box = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
  }
  return {};
}

// Every framed control of the window shows its frame in the picture of the
// window's client area, drawn in its device pixels.
void CheckFrames(QWidget& window, const QString& path) {
  const QImage picture = window.screen()->grabWindow(window.winId()).toImage();
  const QString name = path.section(QChar('/'), -1);
  const double ratio = window.devicePixelRatioF();
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const QRect frame = FrameRect(*control);
    if (frame.isEmpty() || !control->isVisibleTo(&window))
      continue;
    FramedControl framed;
    framed.name = control->metaObject()->className();
    if (!control->objectName().isEmpty())
      framed.name += " " + control->objectName().toStdString();
    const QPoint origin = control->mapTo(&window, frame.topLeft());
    framed.rect = QRectF(QPointF(origin) * ratio, QSizeF(frame.size()) * ratio);
    std::vector<std::string> missing = MissingFrameEdges(picture, framed);
    if (missing.empty())
      continue;
    std::string edges;
    for (const std::string& edge : missing)
      edges += (edges.empty() ? "" : ", ") + edge;
    std::fprintf(stderr, "%s: %s at (%g,%g %gx%g) has no %s edge\n", qPrintable(name), framed.name.c_str(),
                 framed.rect.x(), framed.rect.y(), framed.rect.width(), framed.rect.height(), edges.c_str());
    ++g_failures;
  }
}

// The window with its frame, as it is on the screen.
void Shoot(QWidget& window, const QString& path) {
  Settle(window);
  CheckFrames(window, path);
  QScreen* screen = window.screen();
  const QRect frame = FrameOnScreen(window).rect;
  if (!screen->geometry().contains(frame)) {
    std::fprintf(stderr, "%s: the window (%d,%d %dx%d) leaves the screen\n", qPrintable(path), frame.x(),
                 frame.y(), frame.width(), frame.height());
    ++g_failures;
  }
  if (!screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++g_failures;
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  PrepareDisplayScale();
  QApplication app(argc, argv);
  ApplyDisplayScale();
  QApplication::setFont(DialogFont());
  QApplication::setStyle(new CControlStyle);
  SetBitmapResources(FolivoBitmapResources());
  // The wizard's palette picture and templates, beside the built program.
  if (InitWebDataFor(FOLIVO_BUILD_DIR "/folivo") != 0)
    return 1;
  CWebProject project;
  g_project = &project;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);

  std::set<int> pages;
  {
    SheetFixture sheet;
    sheet.Sheet().setWindowTitle(QStringLiteral("Folivo"));
    sheet.Sheet().OnInitDialog();
    sheet.Sheet().show();
    for (int page = 0; page < kWizardPageCount; ++page) {
      project.Reset();
      project.m_curPage = 0;
      project.m_type = PROJECT_NEWSLETTER;
      sheet.Sheet().SetActivePage(page);
      const DialogTemplate* tmpl = FindDialogTemplate(sheet.Sheet().GetActivePage()->GetTemplateId());
      pages.insert(tmpl->id);
      Shoot(sheet.Sheet(),
            QStringLiteral("%1/%2_%3.png").arg(folder).arg(page, 2, 10, QChar('0')).arg(tmpl->name));
    }
  }

  for (const DialogTemplate* tmpl : AllDialogTemplates()) {
    if (pages.contains(tmpl->id))
      continue;
    CDialog dialog(tmpl->id);
    CDialog::ModalHook previous = CDialog::SetModalHook([&](CDialog& shown) {
      ShowBitmaps(shown, tmpl->id, QString());
      Shoot(shown, QStringLiteral("%1/%2_%3.png").arg(folder).arg(tmpl->id).arg(tmpl->name));
      shown.EndDialog(2);
    });
    dialog.DoModal();
    CDialog::SetModalHook(previous);
  }

  QMessageBox box(QMessageBox::Question, QStringLiteral("Folivo"),
                  QStringLiteral("Are you sure that you want to exit Folivo?"),
                  QMessageBox::Yes | QMessageBox::No);
  box.show();
  Shoot(box, folder + QStringLiteral("/message_box.png"));
  box.hide();

  // The picture dialog of the picture page on a folder of pictures, some of
  // their names in capitals.
  QTemporaryDir pictures;
  for (const char* name : {"Holiday.JPG", "map.gif", "drawing.bmp", "notes.txt"})
    QFile(pictures.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
  CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                    "Pictures (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp||");
  files.SetInitialFolder(pictures.path().toStdString());
  CFileDialog::Runner previous = CFileDialog::SetRunner([&](CFileDialog& shown) {
    QFileDialog& common = *shown.GetCommonDialog();
    common.show();
    Wait(500); // the folder is listed in the background
    Shoot(common, folder + QStringLiteral("/file_dialog.png"));
    common.hide();
    return IDCANCEL;
  });
  files.DoModal();
  CFileDialog::SetRunner(previous);

  g_project = nullptr;
  return g_failures == 0 ? 0 : 1;
}
