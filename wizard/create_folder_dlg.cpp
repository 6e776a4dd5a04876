#include "wizard/create_folder_dlg.h"

#include "platform/core/message_box.h"
#include "platform/ui/text_codec.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/tovel_app.h"

#include <QFileDialog>
#include <QLabel>
#include <QWidget>

CCreateFolderDlg::CCreateFolderDlg(unsigned flags, QWidget* parent)
    : CFileDialog(FALSE, nullptr, nullptr, flags, nullptr, parent) {}

BOOL CCreateFolderDlg::OnInitDialog() {
  BOOL result = CFileDialog::OnInitDialog();
  QFileDialog* dialog = GetCommonDialog();
  if (!dialog)
    return result;
  dialog->setWindowTitle(FromAnsi(LoadResString(IDS_CREATE_FOLDER)));
  for (int id : {1089, 1136})
    if (QWidget* item = GetCommonDialogItem(id))
      item->hide();
  if (auto* label = qobject_cast<QLabel*>(GetCommonDialogItem(1090))) {
    label->setText(FromAnsi(LoadResString(IDS_FOLDER_NAME)));
    label->setMinimumWidth(label->sizeHint().width() + 20);
  }
  if (QWidget* edit = GetCommonDialogItem(1152))
    edit->move(edit->pos() + QPoint(5, 0));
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
