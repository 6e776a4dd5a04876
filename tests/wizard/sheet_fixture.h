#pragma once

#include "platform/ui/property_page.h"
#include "wizard/page_factory.h"
#include "wizard/tovel_main.h"

#include <memory>
#include <vector>

// A wizard sheet in g_sheet holding all eleven pages from the page factory,
// shown (not modal) so pages can be activated, clicked and read back.
class SheetFixture {
public:
  SheetFixture() {
    m_sheet = std::make_unique<CTovelMain>();
    for (int i = 0; i < kWizardPageCount; ++i) {
      m_pages.emplace_back(CreateWizardPage(i));
      m_sheet->AddPage(m_pages.back().get());
    }
    m_sheet->SetWizardMode();
    g_sheet = m_sheet.get();
  }
  ~SheetFixture() {
    g_sheet = nullptr;
    m_sheet.reset();
    m_pages.clear();
  }

  CTovelMain& Sheet() { return *m_sheet; }
  template <class Page> Page& PageAt(int index) { return dynamic_cast<Page&>(*m_pages[index]); }
  // Shows the sheet and activates index; returns the page.
  template <class Page> Page& Activate(int index) {
    m_sheet->show();
    m_sheet->SetActivePage(index);
    return PageAt<Page>(index);
  }
  int ActiveIndex() const { return m_sheet->GetActiveIndex(); }

private:
  std::vector<std::unique_ptr<CPropertyPage>> m_pages;
  std::unique_ptr<CTovelMain> m_sheet;
};
