#include "wizard/save_to_diskette.h"

#include "platform/core/file.h"
#include "platform/core/file_replacement.h"
#include "platform/core/message_box.h"
#include "project/path_utils.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "wizard/finish_page.h"
#include "wizard/project_drive_dlg.h"

void CopyProjectTo(CWebProject& project, const std::string& folder, const std::string& name) {
  struct Restore {
    CWebProject& project;
    std::string path, name, folder;
    ~Restore() {
      project.m_path = path;
      project.m_name = name;
      project.m_folder = folder;
    }
  } restore{project, project.m_path, project.m_name, project.m_folder};
  project.Save(folder, name);
  project.CopyStyleFiles();
  project.WriteAllPages();
  for (std::int16_t page = 0; page < CWebProject::kPageCount; ++page)
    for (std::int16_t element : {ELEMENT_PICTURE1, ELEMENT_PICTURE2})
      project.SavePicture(page, element, 0);
}

void CFinishPage::OnSaveToDiskette() {
  for (;;) {
    CProjectDriveDlg dialog(DefaultDiskFolder());
    if (dialog.DoModal() != IDOK)
      return;
    const std::string target = dialog.m_projectFolder;
    // A copy ended by force before (the program killed, the power gone)
    // left its temporary files in a folder of its own beside this one.
    CFileReplacement::RemoveStaleInFoldersOf(GetDirectoryOf(target));
    if (!CreateFolder(target)) {
      AfxMessageBox(FormatResString(IDS_COPY_FOLDER_FAILED, target), MB_OK);
      continue;
    }
    // A copy that fails takes back what it wrote, folder and all, where the
    // medium still lets it: half a project would look like a whole one.
    try {
      CopyProjectTo(*g_project, target, dialog.m_projectName);
    } catch (...) {
      RemoveFolderAndFiles(target);
      throw;
    }
    return;
  }
}
