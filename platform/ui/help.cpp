/*
 * Finds the help file beside the program and opens it, through a replaceable launcher or else the
 * desktop's handler. The file is checked first, so a launcher is called only for one whose status
 * could be read.
 */
#include "platform/ui/help.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <utility>

namespace {
HelpLauncher& Launcher() {
  static HelpLauncher launcher;
  return launcher;
}

bool OpenWithDesktop(const std::string& helpFile) {
  return QDesktopServices::openUrl(
      QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(helpFile))));
}
} // namespace

std::string GetDefaultHelpFile() {
  std::string path = GetProgramFilePath();
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  // The dot counts only in the last component: /a.d/prog gives /a.d/prog.html, and /a.d/prog.exe
  // the same.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    path.erase(dot);
  return path + ".html";
}

bool WinHelp(const std::string& helpFile, unsigned, unsigned long) {
  if (!CFile::GetStatus(helpFile)) {
    AfxMessageBox(FormatResString(IDS_HELP_FILE_MISSING, helpFile), MB_OK);
    return false;
  }
  return Launcher() ? Launcher()(helpFile) : OpenWithDesktop(helpFile);
}

HelpLauncher SetHelpLauncher(HelpLauncher launcher) {
  return std::exchange(Launcher(), std::move(launcher));
}
