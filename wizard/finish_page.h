#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/property_page.h"

#include <string>

class CWebProject;

// The last page: which page files the project has and where, with View
// Pages, printing those facts, a copy to a removable drive, Back to the page
// builder and Close.
class CFinishPage : public CPropertyPage {
  Q_OBJECT
public:
  CFinishPage();
  ~CFinishPage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  virtual void OnExit();
  virtual void OnBack();
  virtual void OnAdvice();
  virtual void OnViewPages();
  virtual void OnSaveToDiskette();
  virtual void OnPrintInfo();

  // Saves the project and writes its pages, then shows which pages there
  // are and where, or what failed; returns the sentence that says what
  // failed, empty when all was written.
  std::string WritePages();

  HBITMAP m_banner = nullptr;
  HBITMAP m_picture = nullptr;
};

// The started page files in a sentence, "index.htm, page2.htm and
// page3.htm.", from the started flags the page builder last set.
std::string FinishPageListText(const CWebProject& project);
// The project folder followed by ".", in UTF-8 as the path is spelt.
std::string FinishFolderText(const CWebProject& project);
