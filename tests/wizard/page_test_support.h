#pragma once

#include "platform/core/geometry.h"
#include "platform/core/message_box.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/static_bitmap.h"
#include "platform/ui/template_surface.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "tests/support/temp_dir.h"
#include "tests/support/viewer_env.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// Makes g_project an empty new project on web page 1, with no folder.
inline void ResetProject() {
  g_project->Reset();
  g_project->m_curPage = 0;
  g_project->m_curElement = 0;
  g_project->m_folder.clear();
  g_project->m_path.clear();
  g_project->m_name.clear();
}

// A release of the left button at point of widget, after a press there.
inline void ClickAt(QWidget* widget, POINT point) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(point.x, point.y));
}

// The picture a static bitmap control of surface shows.
inline QImage ShownImage(const CTemplateSurface& surface, int id) {
  auto* control = dynamic_cast<CStaticBitmap*>(surface.GetDlgItem(id));
  return control ? control->GetBitmap().toImage() : QImage();
}

// The named bitmap resource as the controls show it.
inline QImage ResourceImage(const char* name) {
  return LoadResourcePixmap(name).toImage();
}

// The bytes of the project file of an empty project of type and style.
inline std::string EmptyProjectFile(int type, int style) {
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int k = 0; k < n; ++k)
      s += static_cast<char>(v >> (8 * k));
    return s;
  };
  std::string bytes = le(1128, 4) + le(1100, 4) + le(static_cast<std::uint32_t>(type), 2) +
                      le(static_cast<std::uint32_t>(style), 2) + std::string(64, '\0');
  for (int page = 0; page < 3; ++page) {
    for (int id = 0; id < 19; ++id)
      bytes += std::string("\x01\x00\x00\x00\x00", 5);
    bytes += std::string(40, '\0');
  }
  return bytes;
}

inline constexpr const char* kPageFiles[] = {"index.htm", "page2.htm", "page3.htm"};

// The three page files in folder, in order.
inline std::vector<std::string> ReadPageFiles(const std::string& folder) {
  std::vector<std::string> pages;
  for (const char* name : kPageFiles)
    pages.push_back(ReadBytes(folder + "/" + name));
  return pages;
}

// What WriteAllPages writes for the record's type, style and texts, made by
// a second project in a folder of its own.
inline std::vector<std::string> ExpectedPages(const CWebProject& from) {
  TempDir dir;
  CWebProject copy;
  copy.m_type = from.m_type;
  copy.m_style = from.m_style;
  for (std::size_t p = 0; p < 3; ++p)
    for (int id = 0; id < kElementCount; ++id)
      copy.m_pages[p].SetText(id, from.m_pages[p].TextView(id));
  copy.m_folder = dir.Path();
  copy.WriteAllPages();
  return ReadPageFiles(dir.Path());
}

// Answers the file dialogs a test provokes, in order; records each dialog's
// starting folder. A dialog beyond the answers is cancelled.
class FileDialogAnswers {
public:
  using Answer = std::function<int(CFileDialog&)>;
  explicit FileDialogAnswers(std::vector<Answer> answers) : m_answers(answers.begin(), answers.end()) {
    m_previous = CFileDialog::SetRunner([this](CFileDialog& dialog) {
      folders.push_back(
          QFile::encodeName(dialog.GetCommonDialog()->directory().absolutePath()).toStdString());
      if (m_answers.empty())
        return static_cast<int>(IDCANCEL);
      Answer answer = std::move(m_answers.front());
      m_answers.pop_front();
      return answer(dialog);
    });
  }
  ~FileDialogAnswers() { CFileDialog::SetRunner(m_previous); }
  static Answer Name(std::string path) {
    return [path](CFileDialog& dialog) {
      dialog.Accept(path);
      return static_cast<int>(IDOK);
    };
  }
  static Answer Cancel() {
    return [](CFileDialog&) { return static_cast<int>(IDCANCEL); };
  }

  std::vector<std::string> folders;

private:
  std::deque<Answer> m_answers;
  CFileDialog::Runner m_previous;
};

// Keeps the process's current folder across a test that moves it.
class CurrentFolderGuard {
public:
  CurrentFolderGuard() : m_folder(std::filesystem::current_path()) {}
  ~CurrentFolderGuard() { std::filesystem::current_path(m_folder); }

private:
  std::filesystem::path m_folder;
};

// The built WebData folder with the stand-in viewer as its entry 0, and the
// test's own runtime folder and message log (ViewerEnv); the real folder is
// read again at the end.
class StandInWebData : public ViewerEnv {
public:
  StandInWebData() {
    const std::filesystem::path built = FOLIVO_BUILD_DIR "/WebData";
    const std::filesystem::path copy = m_dir / "WebData";
    std::filesystem::create_directory(copy);
    for (const auto& entry : std::filesystem::directory_iterator(built))
      if (entry.path().filename() != "folivo-viewer")
        std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
    std::filesystem::create_symlink(FOLIVO_STANDIN_DIR "/folivo_standin_viewer", copy / "folivo-viewer");
    InitWebDataFor(m_dir / "folivo");
  }
  ~StandInWebData() { InitWebDataFor(FOLIVO_BUILD_DIR "/folivo"); }
};
