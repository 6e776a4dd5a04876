#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/dialog.h"

#include <string>

// A page of tips on one step: banner, signboard, a topic picture, texts,
// "Close" and "&Print" (which prints the general advice document). It
// changes nothing in the project.
class CAdviceDlg : public CDialog {
  Q_OBJECT
public:
  CAdviceDlg(int templateId, std::string topicBitmap);
  ~CAdviceDlg() override;

  BOOL OnInitDialog() override;
  virtual void OnPrintAdvice();

  HBITMAP m_bannerBitmap = nullptr;
  HBITMAP m_signBitmap = nullptr;
  HBITMAP m_topicBitmap = nullptr;

private:
  std::string m_topicName;
};

// The members of the family: each fixes its topic picture; the opener gives
// the template.
#define FOLIVO_ADVICE_DIALOG(Class, Bitmap)                                                                  \
  class Class : public CAdviceDlg {                                                                          \
  public:                                                                                                    \
    explicit Class(int templateId) : CAdviceDlg(templateId, Bitmap) {}                                       \
  };
FOLIVO_ADVICE_DIALOG(CBuilderAdviceDlg, "IDB_BITMAP36")
FOLIVO_ADVICE_DIALOG(CTypeAdviceDlg, "IDB_BITMAP39")
FOLIVO_ADVICE_DIALOG(CStyleAdviceDlg, "IDB_BITMAP38")
FOLIVO_ADVICE_DIALOG(CTitleAdviceDlg, "IDB_BITMAP35")
FOLIVO_ADVICE_DIALOG(CHeaderAdviceDlg, "IDB_BITMAP40")
FOLIVO_ADVICE_DIALOG(CPictureAdviceDlg, "IDB_BITMAP37")
FOLIVO_ADVICE_DIALOG(CCaptionAdviceDlg, "IDB_BITMAP41")
FOLIVO_ADVICE_DIALOG(CFinishAdviceDlg, "IDB_BITMAP43")
FOLIVO_ADVICE_DIALOG(CTextAdviceDlg, "IDB_BITMAP42")
#undef FOLIVO_ADVICE_DIALOG
