#pragma once

#include "platform/ui/file_dialog.h"

#include <cstdint>
#include <string>

class QWidget;

// The save dialog turned into a dialog that names a new folder: its caption
// and file-name label relabelled, its file-type controls hidden.
class CCreateFolderDlg : public CFileDialog {
public:
  CCreateFolderDlg(unsigned flags, QWidget* parent);

  BOOL OnInitDialog() override;
};

// Asks for the name of a new folder, starting in the process's current
// folder. 1 when a name was confirmed: folderPath is its full path and
// projectName the last part up to its last dot. 0 when cancelled: both are
// left unchanged.
std::int16_t BrowseForNewFolder(QWidget* owner, std::string& folderPath, std::string& projectName);
