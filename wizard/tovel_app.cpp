/*
 * Brings the program up and takes it down in a fixed order. The constructor publishes the project
 * record and the application object; InitInstance installs the platform hooks, checks the
 * rich-edit control and the WebData list, then builds sheet and pages and stays in DoModal until
 * the wizard ends. Pages and sheet are gone when it returns, while the project record lives on
 * until the destructor.
 */
#include "wizard/tovel_app.h"

#include "platform/core/message_box.h"
#include "platform/ui/help.h"
#include "platform/ui/property_page.h"
#include "platform/ui/qt_printing.h"
#include "project/page_viewer.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "wizard/message_log.h"
#include "wizard/page_factory.h"
#include "wizard/print_to_folder.h"
#include "wizard/tovel_main.h"
#include "wizard/viewer_geometry.h"

#include <filesystem>
#include <system_error>

CTovelApp* g_app = nullptr;

CTovelApp::CTovelApp() : CWinApp(nullptr), m_project(new CWebProject) {
  g_project = m_project;
  g_app = this;
  MapCommand(ID_HELP, [this] { ShowHelpContents(); });
}

// Clears each global only if it still points to this object's own, and g_project before the record
// is deleted, so it does not dangle meanwhile.
CTovelApp::~CTovelApp() {
  SetWizardGeometrySource(nullptr);
  if (g_project == m_project)
    g_project = nullptr;
  delete m_project;
  if (g_app == this)
    g_app = nullptr;
}

// InitInstance puts CreateWizardPage(i) into slot i, so the order here decides which field gets
// which page: index 5 lands in m_textPage.
std::array<CPropertyPage**, kWizardPageCount> CTovelApp::PageFields() {
  return {&m_welcomePage, &m_namePage,   &m_typePage,  &m_finishPage,  &m_builderPage,    &m_textPage,
          &m_stylePage,   &m_headerPage, &m_titlePage, &m_picturePage, &m_beforeStartPage};
}

BOOL CTovelApp::InitInstance() {
  InstallMessageLogFromEnvironment();
  InstallQtPrinting();
  InstallPrintToFolderFromEnvironment();
  // The help file opens in the page viewer, like the pages themselves.
  SetHelpLauncher([](const std::string& helpFile) {
    ShowInViewer(*g_project, helpFile);
    return true;
  });
  // The viewer goes beside the wizard, or leaves its buttons free.
  SetWizardGeometrySource(
      [](WizardGeometry& geometry) { return WindowGeometryForViewer(g_sheet, geometry); });

  if (!AfxInitRichEdit())
    return FALSE;
  if (InitWebData() == 1) {
    AfxMessageBox(LoadResString(IDS_WEBDATA_MISSING), MB_OK);
    return FALSE;
  }
  m_startFolder = GetCurrentFolder();

  m_sheet = new CTovelMain;
  g_sheet = m_sheet;
  std::array<CPropertyPage**, kWizardPageCount> pages = PageFields();
  for (int i = 0; i < kWizardPageCount; ++i)
    *pages[i] = CreateWizardPage(i);
  for (CPropertyPage** page : pages)
    m_sheet->AddPage(*page);
  m_sheet->SetWizardMode();
  m_sheet->DoModal();

  // The pages go before the sheet: a Qt child deleted first leaves its parent's list and is not
  // deleted twice.
  for (CPropertyPage** page : pages) {
    delete *page;
    *page = nullptr;
  }
  delete m_sheet;
  m_sheet = nullptr;
  g_sheet = nullptr;
  return FALSE;
}

void CTovelApp::ShowHelpContents() {
  WinHelp(GetDefaultHelpFile(), HELP_CONTENTS, 0);
}

std::string GetCurrentFolder() {
  // With the error_code form a folder that is gone gives an empty string instead of an exception.
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}
