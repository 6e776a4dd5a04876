#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/property_page.h"

#include <QFont>

// The choice of project type by three bold radio buttons, with a sample
// picture of the selected type and its example page in the viewer.
class CProjectTypePage : public CPropertyPage {
  Q_OBJECT
public:
  CProjectTypePage();
  ~CProjectTypePage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  virtual void OnExit();
  virtual void OnNext();
  virtual void OnBack();
  virtual void OnAdvice();
  virtual void OnViewExample();
  virtual void OnReport();
  virtual void OnNewsletter();
  virtual void OnPersonal();

  QFont m_radioFont;
  HBITMAP m_reportBitmap = nullptr;
  HBITMAP m_newsletterBitmap = nullptr;
  HBITMAP m_personalBitmap = nullptr;
  HBITMAP m_bannerBitmap = nullptr;
  HBITMAP m_initialSampleBitmap = nullptr;

private:
  HBITMAP SampleOf(int type) const;
  // The record's type follows the radio buttons; the last checked one wins.
  void TypeFromButtons();
  void OnTypeButton(int type);
};
