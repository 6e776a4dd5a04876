#include "wizard/project_drive_dlg.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/removable_drives.h"
#include "project/pictures.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"

#include <unistd.h>

namespace {
// The list's text for a folder: without a trailing separator, but "/" stays.
std::string DriveOf(const std::string& folder) {
  if (folder.size() > 1 && folder.back() == '/')
    return folder.substr(0, folder.size() - 1);
  return folder;
}
} // namespace

CProjectDriveDlg::CProjectDriveDlg(std::string initialFolder, QWidget* parent)
    : CDialog(IDD_PROJECT_DRIVE, parent), m_initialFolder(std::move(initialFolder)) {
  MapNotify(IDC_PROJECT_NAME, EN_CHANGE, [this] { OnChangeName(); });
}

void CProjectDriveDlg::DoDataExchange(bool save) {
  m_driveCombo.Attach(GetDlgItem(IDC_DRIVE_LIST));
  if (save)
    m_projectName = GetDlgItemTextUtf8(IDC_PROJECT_NAME);
  else
    SetDlgItemTextUtf8(IDC_PROJECT_NAME, m_projectName);
}

BOOL CProjectDriveDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Each drive is listed as the path it is, whatever its letters.
  for (const std::string& drive : GetRemovableDrives())
    m_driveCombo.AddPath(drive);
  // Paths are case-sensitive here: only the initial folder itself is its
  // drive.
  const std::string initial = DriveOf(m_initialFolder);
  int selected = -1;
  for (int i = 0; i < m_driveCombo.GetCount() && selected < 0; ++i)
    if (m_driveCombo.GetItemPath(i) == initial)
      selected = i;
  if (selected < 0)
    selected = m_driveCombo.AddPath(initial);
  m_driveCombo.SetCurSel(selected);
  EnableDlgItem(IDOK, false);
  GotoDlgCtrl(GetDlgItem(IDC_PROJECT_NAME));
  return FALSE;
}

void CProjectDriveDlg::OnChangeName() {
  UpdateData(true);
  EnableDlgItem(IDOK, !m_projectName.empty());
}

void CProjectDriveDlg::OnOK() {
  UpdateData(true);
  const int selected = m_driveCombo.GetCurSel();
  const std::string drive = m_driveCombo.GetItemPath(selected);
  std::string base = drive == DriveOf(m_initialFolder) ? m_initialFolder : drive;
  if (!IsPathAccessible(base)) {
    AfxMessageBox(FormatResString(IDS_DRIVE_INACCESSIBLE, base), MB_ICONEXCLAMATION);
    return;
  }
  if (base.empty() || base.back() != '/')
    base += '/';
  // The folder is named as the pupil typed it.
  m_projectFolder = base + m_projectName;
  // A name that is not a plain folder name would make a folder elsewhere.
  if (!IsPlainFileName(m_projectName) || !CreateFolder(m_projectFolder)) {
    AfxMessageBox(FormatResString(IDS_PROJECT_FOLDER_FAILED, m_projectFolder), MB_ICONEXCLAMATION);
    return;
  }
  ::rmdir(m_projectFolder.c_str());
  CDialog::OnOK();
}

BOOL IsPathAccessible(const std::string& path) {
  std::string copy = DriveOf(path);
  return CFile::GetStatus(copy) ? TRUE : FALSE;
}

std::string DefaultDiskFolder() {
  const std::vector<std::string> drives = GetRemovableDrives();
  return drives.empty() ? std::string("/media/floppy") : drives.front();
}
