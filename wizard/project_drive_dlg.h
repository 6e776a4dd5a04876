#pragma once

#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"

#include <string>

// Asks for the name of a new project folder and the removable drive to make
// it on. OK ends the dialog only once the folder has been made and removed
// again, so m_projectFolder names a folder that can be created.
class CProjectDriveDlg : public CDialog {
  Q_OBJECT
public:
  // initialFolder is listed and selected whether or not it is a removable
  // drive.
  CProjectDriveDlg(std::string initialFolder, QWidget* parent = nullptr);

  void DoDataExchange(bool save) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnChangeName();

  CComboBox m_driveCombo;
  // As typed, in UTF-8: the folder is named with its letters.
  std::string m_projectName;
  std::string m_projectFolder;
  std::string m_initialFolder;
};

// Whether a drive or path is there: one trailing separator is ignored, and
// a folder counts whether or not anything can be written to it.
BOOL IsPathAccessible(const std::string& path);

// Where a copy for handing in goes first: the first removable drive, or
// /media/floppy when none is mounted.
std::string DefaultDiskFolder();
