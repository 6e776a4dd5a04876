// What the end-to-end walk cannot see from outside the program:
//   e2e_probe rect <template id> <control id>
//     the control's rectangle in screen pixels of the window showing it
//     (the sheet for a page, inside its margin), at the scale FOLIVO_SCALE
//     names: x y w h, each pixel of it inside the control
//   e2e_probe point <template id> <control id> <x> <y>
//     the screen pixels of the window that the program sees as its pixel
//     (x, y) of the control's client area, the first and the last of each
//     axis: x0 y0 x1 y1
//   e2e_probe project <program> <file.fvw>
//     opens the project file as the program does and prints its type, style
//     and every stored text; fails when a page file in the project's folder
//     differs from what the program writes for that record ("no pages" while
//     there are none).
//   e2e_probe message <string id> [<argument>]
//     the text of the string table that the program shows, with its %1
//     replaced by the argument.
//   e2e_probe frames <picture.png> <template id> <control id>...
//     fails, naming the control and edge, when the picture of the window
//     (its client area, in screen pixels) does not show each of the
//     controls' frames along all four edges, at the scale FOLIVO_SCALE
//     names.
//   e2e_probe socket <path>
//     makes a local socket at path (a file the shell cannot make) and leaves
//     it there.
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/display_scale.h"
#include "project/element.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/dialog_template.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tests/support/frame_edges.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsSheetPage(int templateId) {
  for (int page :
       {IDD_WELCOME, IDD_NAME_PROJECT, IDD_PROJECT_TYPE, IDD_FINISH, IDD_PAGE_BUILDER, IDD_TEXT_PAGE,
        IDD_STYLE, IDD_HEADER_PAGE, IDD_TITLE_PAGE, IDD_PICTURE_PAGE, IDD_BEFORE_START})
    if (page == templateId)
      return true;
  return false;
}

// Qt hands the program a mouse position rounded to its own pixels: screen
// pixel p reaches it as round(p / scale). The first screen pixel that reaches
// it as x:
int ToScreen(int x, double scale) {
  return static_cast<int>(std::ceil((x - 0.5) * scale - 1e-9));
}

double Scale() {
  const char* text = std::getenv("FOLIVO_SCALE");
  return text ? ParseScaleOverride(text).value_or(1) : 1;
}

// The control's rectangle in the program's pixels of the window showing it.
const ControlTemplate* FindControl(int templateId, int controlId, QRect& rect) {
  const DialogTemplate* dialog = FindDialogTemplate(templateId);
  if (!dialog)
    return nullptr;
  for (const ControlTemplate& control : dialog->controls) {
    if (control.id != controlId)
      continue;
    rect = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
    if (IsSheetPage(templateId))
      rect.translate(DialogUnitsToPixelsX(kWizardMarginDu), DialogUnitsToPixelsY(kWizardMarginDu));
    return &control;
  }
  return nullptr;
}

int PrintRect(int templateId, int controlId) {
  QRect r;
  if (!FindControl(templateId, controlId, r))
    return 1;
  const double scale = Scale();
  const int left = ToScreen(r.left(), scale), top = ToScreen(r.top(), scale);
  std::printf("%d %d %d %d\n", left, top, ToScreen(r.left() + r.width(), scale) - left,
              ToScreen(r.top() + r.height(), scale) - top);
  return 0;
}

// The screen pixels that the program's pixel (x, y) inside a control's
// client area covers, first and last of each axis (a sunken bitmap's picture
// starts inside its one-pixel edge).
int PrintPoint(int templateId, int controlId, int x, int y) {
  QRect r;
  const ControlTemplate* control = FindControl(templateId, controlId, r);
  if (!control)
    return 1;
  const int edge = control->kind == ControlKind::SunkenBitmap ? 1 : 0;
  const double scale = Scale();
  const int px = r.left() + edge + x, py = r.top() + edge + y;
  std::printf("%d %d %d %d\n", ToScreen(px, scale), ToScreen(py, scale), ToScreen(px + 1, scale) - 1,
              ToScreen(py + 1, scale) - 1);
  return 0;
}

int CheckFrames(const char* picturePath, int templateId, char** controls, int count) {
  const QImage picture(QString::fromLocal8Bit(picturePath));
  if (picture.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", picturePath);
    return 1;
  }
  const double scale = Scale();
  int status = 0;
  for (int i = 0; i < count; ++i) {
    QRect r;
    if (!FindControl(templateId, std::atoi(controls[i]), r)) {
      std::fprintf(stderr, "no control %s in template %d\n", controls[i], templateId);
      return 1;
    }
    FramedControl control{controls[i], QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale)};
    for (const std::string& edge : MissingFrameEdges(picture, control)) {
      std::printf("control %s of template %d has no %s edge in %s\n", controls[i], templateId, edge.c_str(),
                  picturePath);
      status = 1;
    }
  }
  return status;
}

std::string ReadOrEmpty(const std::string& path) {
  try {
    return ReadWholeFile(path, std::uint64_t{1} << 30);
  } catch (const CFileException&) {
    return {};
  }
}

int PrintProject(const std::string& program, const std::string& path) {
  SetMessageBoxHandler([](const std::string& text, unsigned) {
    std::printf("message: %s\n", text.c_str());
    return IDOK;
  });
  if (InitWebDataFor(program) != 0)
    return 1;
  CWebProject record;
  if (record.Open(path) != 0)
    return 1;
  std::printf("type %d style %d\n", record.m_type, static_cast<int>(record.m_style));
  for (std::size_t p = 0; p < record.m_pages.size(); ++p)
    for (int id = 0; id < kElementCount; ++id)
      if (record.m_pages[p].IsPresent(id))
        std::printf("page %zu element %d: %s\n", p + 1, id,
                    std::string(record.m_pages[p].TextView(id)).c_str());

  const std::string folder = record.m_folder;
  if (!CFile::GetStatus(folder + "/index.htm")) {
    std::printf("no pages\n");
    return 0;
  }
  // The pages of the same record, written into a folder of their own.
  const fs::path copy = fs::temp_directory_path() / ("e2e_probe_" + std::to_string(::getpid()));
  fs::create_directories(copy);
  record.m_folder = copy.string();
  record.WriteAllPages();
  int status = 0;
  for (const char* name : {"index.htm", "page2.htm", "page3.htm"}) {
    if (ReadOrEmpty(folder + "/" + name) != ReadOrEmpty((copy / name).string())) {
      std::printf("differs: %s\n", name);
      status = 1;
    }
  }
  fs::remove_all(copy);
  return status;
}

int MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0 || path.size() >= sizeof address.sun_path)
    return 1;
  path.copy(address.sun_path, path.size());
  const int result = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::close(fd);
  return result == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "rect")
    return PrintRect(std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 6 && std::string(argv[1]) == "point")
    return PrintPoint(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  if (argc == 4 && std::string(argv[1]) == "project")
    return PrintProject(argv[2], argv[3]);
  if (argc >= 5 && std::string(argv[1]) == "frames")
    return CheckFrames(argv[2], std::atoi(argv[3]), argv + 4, argc - 4);
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "message") {
    std::printf("%s\n",
                FormatResString(static_cast<unsigned>(std::atoi(argv[2])), argc == 4 ? argv[3] : "").c_str());
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "socket")
    return MakeSocket(argv[2]);
  std::fprintf(stderr,
               "usage: %s rect <template> <control> | point <template> <control> <x> <y> | project <program> "
               "<file.fvw> | message <id> [<argument>] | frames <picture> <template> <control>... | socket "
               "<path>\n",
               argv[0]);
  return 2;
}
