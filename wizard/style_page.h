#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/property_page.h"

// The choice of one of the three styles of the project type by clicking its
// picture; Next saves, copies the style's support files and opens the page
// builder on web page 1.
class CStylePage : public CPropertyPage {
  Q_OBJECT
public:
  CStylePage();
  ~CStylePage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  virtual void OnExit();
  virtual void OnNext();
  virtual void OnBack();
  virtual void OnAdvice();

  void OnLButtonUp(unsigned flags, POINT point);

  HBITMAP m_stylePicture1 = nullptr;
  HBITMAP m_stylePicture2 = nullptr;
  HBITMAP m_stylePicture3 = nullptr;
  HBITMAP m_selectedPicture1 = nullptr;
  HBITMAP m_selectedPicture2 = nullptr;
  HBITMAP m_selectedPicture3 = nullptr;
  HBITMAP m_banner = nullptr;

private:
  void DeleteStylePictures();
  void ShowPictures();
};
