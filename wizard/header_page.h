#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/deferred_control.h"
#include "platform/ui/property_page.h"
#include "wizard/header_edit.h"

#include <cstdint>

// Edits the header of the current web page: the author's name, the creation
// date and the headline on web page 1, the headline alone on pages 2 and 3.
// OK stores the fields and saves the project file; both OK and Cancel go
// back to the page builder.
class CHeaderPage : public CPropertyPage {
  Q_OBJECT
public:
  CHeaderPage();
  ~CHeaderPage() override;

  void DoDataExchange(bool save) override;
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  virtual void OnOkButton();
  virtual void OnCancelButton();
  virtual void OnAdvice();
  virtual void OnCut();
  virtual void OnCopy();
  virtual void OnPaste();
  void OnPaint();

  std::int16_t m_headlineFocused = 0;
  HBITMAP m_banner = nullptr;
  HBITMAP m_diagram = nullptr;
  CDeferredControl<CHeaderEdit> m_authorField;
  CDeferredControl<CHeaderEdit> m_dateField;
  CDeferredControl<CHeaderEdit> m_headlineField;
};
