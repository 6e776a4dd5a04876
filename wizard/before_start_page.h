#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/property_page.h"

// Notices before a new project is made: what to decide first, that the
// pages are made in order, and that others' materials need permission. It
// reads and writes nothing in the project.
class CBeforeYouStartPage : public CPropertyPage {
  Q_OBJECT
public:
  CBeforeYouStartPage();
  ~CBeforeYouStartPage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  virtual void OnExit();
  virtual void OnBack();
  virtual void OnNext();
  virtual void OnPrintAdvice();

  HBITMAP m_bannerBitmap = nullptr;
  HBITMAP m_signBitmap = nullptr;
  HBITMAP m_topicBitmap = nullptr;
};
