#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/property_page.h"

class CRichEditCtrl;

// Edits one section title of the current web page, title 1 or title 2 as
// the page builder chose in m_curElement. OK stores it and saves the project
// file; both OK and Cancel go back to the page builder.
class CTitlePage : public CPropertyPage {
  Q_OBJECT
public:
  CTitlePage();
  ~CTitlePage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  virtual void OnOkButton();
  virtual void OnCancelButton();
  virtual void OnAdvice();
  virtual void OnCut();
  virtual void OnCopy();
  virtual void OnPaste();
  void OnPaint();

  HBITMAP m_banner = nullptr;
  HBITMAP m_diagram = nullptr;
  HBITMAP m_diagramTitle1 = nullptr;
  HBITMAP m_diagramTitle2 = nullptr;

private:
  // The title field of the template.
  CRichEditCtrl& Field() const;
};
