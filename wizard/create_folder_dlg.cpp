#include "wizard/create_folder_dlg.h"

#include "platform/core/message_box.h"
#include "platform/ui/text_codec.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/tovel_app.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {
void AcceptTypedName(QFileDialog& dialog, const QString& typed) {
  QDialog& base = dialog; // its own accept would open the folder
  if (!typed.isEmpty() && QFileInfo(QDir(dialog.directory()).filePath(typed)).isDir())
    base.done(QDialog::Accepted);
  else
    base.accept();
}

// Enter in the name box or in the list of completions it shows, before
// either handles it.
class ExistingFolderReturner : public QObject {
public:
  ExistingFolderReturner(QFileDialog& dialog, QLineEdit& edit)
      : QObject(&dialog), m_dialog(dialog), m_edit(edit) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (QWidget* completions = qobject_cast<QWidget*>(watched); completions && completions != &m_edit)
          completions->hide();
        AcceptTypedName(m_dialog, m_edit.text());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QFileDialog& m_dialog;
  QLineEdit& m_edit;
};
} // namespace

CCreateFolderDlg::CCreateFolderDlg(unsigned flags, QWidget* parent)
    : CFileDialog(FALSE, nullptr, nullptr, flags, nullptr, parent) {}

BOOL CCreateFolderDlg::OnInitDialog() {
  BOOL result = CFileDialog::OnInitDialog();
  QFileDialog* dialog = GetCommonDialog();
  if (!dialog)
    return result;
  dialog->setWindowTitle(FromAnsi(LoadResString(IDS_CREATE_FOLDER)));
  for (int id : {stc2, cmb1})
    if (QWidget* item = GetCommonDialogItem(id))
      item->hide();
  if (auto* label = qobject_cast<QLabel*>(GetCommonDialogItem(stc3))) {
    label->setText(FromAnsi(LoadResString(IDS_FOLDER_NAME)));
    label->setMinimumWidth(label->sizeHint().width() + 20);
  }
  auto* edit = qobject_cast<QLineEdit*>(GetCommonDialogItem(edt1));
  if (edit)
    edit->move(edit->pos() + QPoint(5, 0));
  // The dialog names a new folder: a typed name of a folder that is already
  // there is returned as it is (making it then fails with its message),
  // never opened. Enter in the name box and the Save button both end here.
  if (edit) {
    auto* returner = new ExistingFolderReturner(*dialog, *edit);
    edit->installEventFilter(returner);
    if (QCompleter* completer = edit->completer())
      completer->popup()->installEventFilter(returner);
    if (auto* buttons = qobject_cast<QDialogButtonBox*>(GetCommonDialogItem(IDOK))) {
      QObject::disconnect(buttons, &QDialogButtonBox::accepted, dialog, nullptr);
      QObject::connect(buttons, &QDialogButtonBox::accepted, dialog,
                       [dialog, edit] { AcceptTypedName(*dialog, edit->text()); });
    }
  }
  return result;
}

std::int16_t BrowseForNewFolder(QWidget* owner, std::string& folderPath, std::string& projectName) {
  CCreateFolderDlg dialog(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, owner);
  dialog.SetInitialFolder(GetCurrentFolder());
  if (dialog.DoModal() != IDOK)
    return 0;
  folderPath = dialog.GetPathName();
  projectName = dialog.GetFileTitle();
  return 1;
}
