/*
 * Shows a message box for the MB_ flags and translates the button pressed back into an ID code.
 * One list of button and id pairs serves both ways: it decides which buttons appear and which id
 * each one returns. InstallQtMessageBox registers the function as the message box handler.
 */
#include "platform/ui/qt_message_box.h"

#include "platform/core/message_box.h"
#include "platform/ui/text_codec.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include <vector>

namespace {
int ShowQtMessageBox(const std::string& text, unsigned type) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(FromAnsi(LoadResString(IDS_APP_TITLE)));
  // The text is read as UTF-8, unlike the title, which goes through FromAnsi.
  box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // Icon and button set share one number: this mask picks the icon, the low four bits pick the
  // buttons.
  switch (type & 0xF0) {
  case MB_ICONSTOP:
    box.setIcon(QMessageBox::Critical);
    break;
  case MB_ICONQUESTION:
    box.setIcon(QMessageBox::Question);
    break;
  case MB_ICONEXCLAMATION:
    box.setIcon(QMessageBox::Warning);
    break;
  case MB_ICONINFORMATION:
    box.setIcon(QMessageBox::Information);
    break;
  default:
    break;
  }
  struct Answer {
    QMessageBox::StandardButton button;
    int id;
  };
  std::vector<Answer> answers;
  switch (type & 0xF) {
  case MB_OKCANCEL:
    answers = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    break;
  case MB_YESNOCANCEL:
    answers = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    break;
  case MB_YESNO:
    answers = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    break;
  // MB_OK and any button set not listed above get a single OK.
  default:
    answers = {{QMessageBox::Ok, IDOK}};
    break;
  }
  QMessageBox::StandardButtons buttons;
  for (const Answer& answer : answers)
    buttons |= answer.button;
  box.setStandardButtons(buttons);
  // A box raised during a wait (a refused picture) is answered with the
  // ordinary pointer; the wait cursor comes back after it.
  const bool waiting = QGuiApplication::overrideCursor() != nullptr;
  if (waiting)
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  box.exec();
  if (waiting)
    QGuiApplication::restoreOverrideCursor();
  // With no clicked button this is NoButton, which matches no answer, and the fallback below
  // decides.
  auto clicked = box.standardButton(box.clickedButton());
  for (const Answer& answer : answers)
    if (answer.button == clicked)
      return answer.id;
  // Closed without a button: the cancelling answer, as Esc gives.
  return (type & 0xF) == MB_YESNO ? IDNO : ((type & 0xF) == MB_OK ? IDOK : IDCANCEL);
}
} // namespace

void InstallQtMessageBox() {
  SetMessageBoxHandler(ShowQtMessageBox);
}
