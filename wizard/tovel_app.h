#pragma once

#include "platform/ui/win_app.h"
#include "wizard/wizard_page_index.h"

#include <array>
#include <string>

class CPropertyPage;
class CTovelMain;
class CWebProject;

// The application object: owns the project record for the whole run, checks
// the WebData folder, and runs the wizard sheet with its eleven pages as one
// modal dialog. The program defines the one object, theApp.
class CTovelApp : public CWinApp {
public:
  // Makes the project record and publishes it in g_project; g_app := this.
  CTovelApp();
  // Destroys the project record, which first tells a viewer started by this
  // run to quit.
  ~CTovelApp() override;

  // Starts and runs the wizard; always FALSE, so no event loop follows.
  // Ends silently when the rich-edit control cannot be made, and after the
  // message IDS_WEBDATA_MISSING when the WebData list
  // is missing.
  BOOL InitInstance() override;
  // Shows the contents of the help file (ID_HELP and the sheet's help item).
  virtual void ShowHelpContents();

  CWebProject* m_project = nullptr;
  CTovelMain* m_sheet = nullptr;
  // The pages, in the order of WizardPageIndex; they exist while the wizard
  // runs.
  CPropertyPage* m_welcomePage = nullptr;
  CPropertyPage* m_namePage = nullptr;
  CPropertyPage* m_typePage = nullptr;
  CPropertyPage* m_finishPage = nullptr;
  CPropertyPage* m_builderPage = nullptr;
  CPropertyPage* m_textPage = nullptr;
  CPropertyPage* m_stylePage = nullptr;
  CPropertyPage* m_headerPage = nullptr;
  CPropertyPage* m_titlePage = nullptr;
  CPropertyPage* m_picturePage = nullptr;
  CPropertyPage* m_beforeStartPage = nullptr;
  // The current folder at start-up; the open-project dialog starts there.
  std::string m_startFolder;

private:
  // The page fields in index order.
  std::array<CPropertyPage**, kWizardPageCount> PageFields();
};

// The application object, set by its constructor.
extern CTovelApp* g_app;

// The current folder of the process; empty when it cannot be got.
std::string GetCurrentFolder();
