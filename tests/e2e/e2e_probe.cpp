// What the end-to-end walk cannot see from outside the program:
//   e2e_probe rect <template id> <control id>
//     the control's rectangle in pixels of its page or dialog: x y w h
//   e2e_probe project <program> <file.fvw>
//     opens the project file as the program does and prints its type, style
//     and every stored text; fails when a page file in the project's folder
//     differs from what the program writes for that record ("no pages" while
//     there are none).
//   e2e_probe message <string id> [<argument>]
//     the text of the string table that the program shows, with its %1
//     replaced by the argument.
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/dialog_units.h"
#include "project/element.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/dialog_template.h"
#include "resources/string_table.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

int PrintRect(int templateId, int controlId) {
  const DialogTemplate* dialog = FindDialogTemplate(templateId);
  if (!dialog)
    return 1;
  for (const ControlTemplate& control : dialog->controls) {
    if (control.id != controlId)
      continue;
    QRect r = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
    std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
    return 0;
  }
  return 1;
}

std::string ReadOrEmpty(const std::string& path) {
  try {
    return ReadWholeFile(path);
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

} // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "rect")
    return PrintRect(std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 4 && std::string(argv[1]) == "project")
    return PrintProject(argv[2], argv[3]);
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "message") {
    std::printf("%s\n",
                FormatResString(static_cast<unsigned>(std::atoi(argv[2])), argc == 4 ? argv[3] : "").c_str());
    return 0;
  }
  std::fprintf(
      stderr,
      "usage: %s rect <template> <control> | project <program> <file.fvw> | message <id> [<argument>]\n",
      argv[0]);
  return 2;
}
