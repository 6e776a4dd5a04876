#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/property_page.h"

// Where a new project is born: a click on the folder picture names a new
// folder, which the page creates and saves the fresh project into; Next is
// enabled only once that has happened on this visit.
class CNameProjectPage : public CPropertyPage {
  Q_OBJECT
public:
  CNameProjectPage();
  ~CNameProjectPage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  virtual void OnExit();
  virtual void OnNext();
  virtual void OnBack();
  // Asks for folder names until one is created or the pupil cancels.
  virtual void OnCreateFolder();

  void OnLButtonUp(unsigned flags, POINT point);

  HBITMAP m_bannerBitmap = nullptr;
  HBITMAP m_cornerBitmap = nullptr;
  HBITMAP m_folderBitmap = nullptr;
};
