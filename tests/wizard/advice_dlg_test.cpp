/*
 * Drives the advice dialogs through real modal runs: an answer callback is queued first, then
 * DoModal opens the dialog, and the callback checks it and ends it from inside that call. One test
 * runs a table of nine dialog classes and compares their picture sizes; the other replaces the
 * global print dialog handler to count print requests and then puts the old one back.
 */
#include "wizard/advice_dlg.h"

#include "platform/core/print_dc.h"
#include "platform/core/print_dialog.h"
#include "platform/ui/static_bitmap.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/wizard/modal_answers.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct AdviceCase {
  int templateId;
  // A factory rather than a finished dialog, so each dialog is built only when the loop reaches
  // its case and is gone before the next one.
  std::function<CAdviceDlg*()> make;
  QSize topicSize;
};

TEST(AdviceDialogs, ShowBannerSignAndTheirOwnTopicPicture) {
  const AdviceCase cases[] = {
      {IDD_ADVICE_BUILDER, [] { return new CBuilderAdviceDlg(IDD_ADVICE_BUILDER); }, {115, 106}},
      {IDD_ADVICE_TYPE, [] { return new CTypeAdviceDlg(IDD_ADVICE_TYPE); }, {160, 120}},
      {IDD_ADVICE_STYLE, [] { return new CStyleAdviceDlg(IDD_ADVICE_STYLE); }, {153, 125}},
      {IDD_ADVICE_TITLE, [] { return new CTitleAdviceDlg(IDD_ADVICE_TITLE); }, {103, 135}},
      {IDD_ADVICE_HEADER, [] { return new CHeaderAdviceDlg(IDD_ADVICE_HEADER); }, {86, 100}},
      {IDD_ADVICE_PICTURE, [] { return new CPictureAdviceDlg(IDD_ADVICE_PICTURE); }, {96, 96}},
      {IDD_ADVICE_CAPTION, [] { return new CCaptionAdviceDlg(IDD_ADVICE_CAPTION); }, {121, 120}},
      {IDD_ADVICE_FINISH, [] { return new CFinishAdviceDlg(IDD_ADVICE_FINISH); }, {136, 114}},
      {IDD_ADVICE_TEXT, [] { return new CTextAdviceDlg(IDD_ADVICE_TEXT); }, {87, 86}},
  };
  for (const AdviceCase& c : cases) {
    std::unique_ptr<CAdviceDlg> dialog(c.make());
    ModalAnswers answers({[&](CDialog& d) {
      // A missing control yields an empty QSize, so the size check fails with the template number
      // instead of dereferencing null.
      auto size = [&](int id) { return d.GetDlgItem(id) ? d.GetDlgItem(id)->size() : QSize(); };
      EXPECT_EQ(size(IDC_BANNER), QSize(217, 66)) << c.templateId;
      EXPECT_EQ(size(IDC_CORNER_PICTURE), QSize(97, 67)) << c.templateId;
      EXPECT_EQ(size(IDC_ADVICE_TOPIC), c.topicSize) << c.templateId;
      d.ClickDlgItem(IDOK);
    }});
    EXPECT_EQ(dialog->DoModal(), IDOK) << c.templateId;
    // Still readable after DoModal has returned, because the unique_ptr owns the dialog object
    // until the end of the loop pass.
    EXPECT_NE(dialog->m_topicBitmap, nullptr);
  }
}

TEST(AdviceDialogs, PrintTwiceStaysOpenAndEscCloses) {
  int printed = 0;
  // The handler holds a reference to the local counter, so it must not stay installed beyond this
  // test.
  auto previous = SetPrintDialogHandler([&](CWnd*, std::uint32_t) -> std::unique_ptr<CPrintDC> {
    ++printed;
    return nullptr; // cancelled: nothing printed, the dialog stays
  });
  MessageRecorder messages;
  CStyleAdviceDlg dialog(IDD_ADVICE_STYLE);
  ModalAnswers answers({[](CDialog& d) {
    d.ClickDlgItem(IDC_PRINT_ADVICE);
    // The second click shows that a cancelled print leaves the button usable; together the clicks
    // must bring the counter to 2.
    d.ClickDlgItem(IDC_PRINT_ADVICE);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Escape);
  }});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(printed, 2);
  SetPrintDialogHandler(previous);
}

} // namespace
