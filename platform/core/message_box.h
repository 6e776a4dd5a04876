#pragma once

#include "platform/core/command_ids.h"

#include <functional>
#include <string>

// Button sets, icons and answers of a message box.
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
};

using MessageBoxHandler = std::function<int(const std::string& text, unsigned type)>;

// Shows text in a modal message box captioned "Folivo" and returns the
// answer. The text is UTF-8: the string table's sentences are ASCII, and a
// path is put in as the file system spells it, so the box shows its real
// letters. Without a handler installed (no user interface yet) the text goes
// to standard error and the answer is IDOK.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

// Installs the function that shows message boxes; returns the previous one.
// The user interface installs a real box, tests install a recorder.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
