/*
 * Tests the caption editor from the record through the edit box and back. The current element of
 * the global project selects the caption and the preview; OK writes the box into page 0 and saves
 * the project file, while Cancel and Esc leave both alone. Run installs a single answer, shows the
 * dialog and returns its result, so the checks on the open dialog sit in callbacks and those on
 * the record follow. The clipboard is the application's real one and is shared between tests.
 */
#include "wizard/caption_dlg.h"

#include "platform/core/message_box.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "resources/resource_ids.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/wizard_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Dereferences the cast without a check, so it may be used only on a dialog whose IDC_EDIT_TEXT is
// a rich edit control.
CRichEditCtrl& Box(CDialog& dialog) {
  return *dynamic_cast<CRichEditCtrl*>(dialog.GetDlgItem(IDC_EDIT_TEXT));
}

// Samples one pixel in the middle of the frame, where a preview smaller than the frame but centred
// in it still shows its colour.
QColor FrameCentre(CDialog& dialog) {
  RECT frame = dialog.GetDlgItemClientRect(IDC_CAPTION_FRAME);
  return ShownColour(dialog, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
}

class CaptionDialog : public testing::Test {
protected:
  void SetUp() override { ResetProjectIn(dir); }
  // Runs the dialog with answer and returns its result.
  int Run(ModalAnswers::Answer answer) {
    // The answer must be in place before DoModal, which does not return until the callback has
    // ended the dialog.
    ModalAnswers answers({std::move(answer)});
    CCaptionDlg dialog;
    int result = dialog.DoModal();
    EXPECT_EQ(answers.unexpected, 0);
    return result;
  }
  std::string_view Caption(int element) { return g_project->m_pages[0].TextView(element); }
  // Relies on ResetProjectIn having named the project file Volcanoes.fvw in this folder.
  bool Saved() { return std::filesystem::exists(dir / "Volcanoes.fvw"); }

  TempDir dir;
  MessageRecorder messages;
};

TEST_F(CaptionDialog, EditsTheCaptionOfTheEditedPictureWithItsPreview) {
  g_project->m_pages[0].SetText(ELEMENT_CAPTION1, "first");
  g_project->m_pages[0].SetText(ELEMENT_CAPTION2, "second");
  const std::string bmp = dir / "green.bmp";
  SolidImage(90, 60, Qt::green).save(QString::fromStdString(bmp), "BMP");
  // Only the second picture is loaded, which lets the preview check tell the two elements apart.
  ASSERT_EQ(g_project->LoadPicture(nullptr, 0, ELEMENT_PICTURE2, bmp, "green.bmp", 0), 0);

  for (std::int16_t element : {ELEMENT_PICTURE1, ELEMENT_PICTURE2}) {
    // Must be set before the dialog runs; it is the only thing that differs between the two
    // passes.
    g_project->m_curElement = element;
    EXPECT_EQ(Run([&](CDialog& d) {
                EXPECT_EQ(Box(d).GetWindowText(), element == ELEMENT_PICTURE1 ? "first" : "second");
                // Starts at -1, a position no caret has, so the zeros checked below must come from
                // GetSel.
                CHARRANGE caret{-1, -1};
                Box(d).GetSel(caret);
                EXPECT_EQ(caret.cpMin, 0);
                EXPECT_EQ(caret.cpMax, 0);
                EXPECT_EQ(d.focusWidget(), &Box(d));
                // Only picture 2 has a picture; picture 1's frame stays empty.
                EXPECT_EQ(FrameCentre(d) == QColor(Qt::green), element == ELEMENT_PICTURE2);
                if (element == ELEMENT_PICTURE2)
                  SaveScreenshot(d, "caption_dialog");
                d.ClickDlgItem(IDCANCEL);
              }),
              IDCANCEL);
  }
}

TEST_F(CaptionDialog, OkStoresTheBoxCutToItsLimitAndSaves) {
  struct Case {
    const char* what;
    std::function<void(CDialog&)> edit;
    std::string caption;
  };
  const Case cases[] = {
      {"empty box", [](CDialog& d) { Box(d).SetWindowText(""); }, ""},
      {"300 characters pasted",
       [](CDialog& d) {
         // 45 characters more than a caption holds: of the 300 pasted, 255 may reach the record.
         QApplication::clipboard()->setText(QString(300, 'x'));
         Box(d).SetWindowText("");
         d.ClickDlgItem(IDC_PASTE);
       },
       std::string(255, 'x')},
      {"copyright sign into an empty box",
       [](CDialog& d) {
         Box(d).SetWindowText("");
         d.ClickDlgItem(IDC_COPYRIGHT);
       },
       "\xA9"},
      {"copyright sign after a selected word",
       [](CDialog& d) {
         Box(d).SetWindowText("Photo");
         // Selects the whole word, positions 0 to 5. The sign must follow the selection rather
         // than replace it, so it lands at index 5 and the caret collapses to 6.
         Box(d).SetSel(0, 5);
         d.ClickDlgItem(IDC_COPYRIGHT);
         CHARRANGE caret{};
         Box(d).GetSel(caret);
         EXPECT_EQ(caret.cpMin, 6);
         EXPECT_EQ(caret.cpMax, 6);
       },
       "Photo\xA9"},
      {"copyright sign into a full box",
       [](CDialog& d) {
         // The box is already at its limit of 255, so the sign has no room: it is dropped and no
         // existing character gives way to it.
         Box(d).SetWindowText(std::string(255, 'y'));
         d.ClickDlgItem(IDC_COPYRIGHT);
       },
       std::string(255, 'y')},
  };
  for (const Case& c : cases) {
    // Removes the file of the previous case, so that opening it below succeeds only if this case
    // has saved.
    std::filesystem::remove(dir / "Volcanoes.fvw");
    // A known old text makes the empty box case meaningful: the caption must really be cleared,
    // not just found empty.
    g_project->m_pages[0].SetText(ELEMENT_CAPTION1, "old caption");
    EXPECT_EQ(Run([&](CDialog& d) {
                c.edit(d);
                d.ClickDlgItem(IDOK);
              }),
              IDOK)
        << c.what;
    EXPECT_EQ(Caption(ELEMENT_CAPTION1), c.caption) << c.what;
    // The stored length is one more than the number of characters: 1 for an empty caption, 256 for
    // a full one. The sign counts as one character because it is the single byte A9.
    EXPECT_EQ(g_project->m_pages[0].m_elementLength[ELEMENT_CAPTION1], static_cast<int>(c.caption.size()) + 1)
        << c.what;
    // A separate project object reads the file back, so the check does not depend on what the
    // record in memory holds.
    CWebProject reopened;
    ASSERT_EQ(reopened.Open(dir / "Volcanoes.fvw"), 0) << c.what;
    EXPECT_EQ(reopened.m_pages[0].TextView(ELEMENT_CAPTION1), c.caption) << c.what;
  }
}

TEST_F(CaptionDialog, CancelAndEscWriteNothing) {
  g_project->m_pages[0].SetText(ELEMENT_CAPTION1, "kept");
  for (bool esc : {false, true}) {
    EXPECT_EQ(Run([esc](CDialog& d) {
                // Changes the box first; without an edit, a dialog that wrongly stored its text
                // would still leave "kept" behind.
                QTest::keyClicks(&Box(d), "typed");
                if (esc)
                  QTest::keyClick(&d, Qt::Key_Escape);
                else
                  d.ClickDlgItem(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Caption(ELEMENT_CAPTION1), "kept");
    EXPECT_FALSE(Saved());
  }
}

TEST_F(CaptionDialog, CutAndPasteButtonsWorkOnTheBox) {
  Run([](CDialog& d) {
    Box(d).SetWindowText("Mount Etna");
    // Positions 0 to 6 take the space as well, so "Mount " is cut and "Etna" remains. Pasting at
    // position 4, its end, gives "EtnaMount " with the space last.
    Box(d).SetSel(0, 6);
    d.ClickDlgItem(IDC_CUT);
    EXPECT_EQ(Box(d).GetWindowText(), "Etna");
    Box(d).SetSel(4, 4);
    d.ClickDlgItem(IDC_PASTE);
    EXPECT_EQ(Box(d).GetWindowText(), "EtnaMount ");
    d.ClickDlgItem(IDOK);
  });
  // The trailing space survives in the record: OK stores the text untrimmed.
  EXPECT_EQ(Caption(ELEMENT_CAPTION1), "EtnaMount ");
}

TEST_F(CaptionDialog, AdviceOpensTheCaptionAdvice) {
  // The answers nest. The click on Advice opens the second dialog and returns only after the
  // queued OK has closed it; then Cancel ends the caption dialog.
  ModalAnswers answers({[](CDialog& d) {
                          d.ClickDlgItem(IDC_ADVICE);
                          d.ClickDlgItem(IDCANCEL);
                        },
                        ModalAnswers::Click(IDOK)});
  CCaptionDlg dialog;
  dialog.DoModal();
  EXPECT_EQ(answers.shown, (std::vector<int>{IDD_CAPTION, IDD_ADVICE_CAPTION}));
}

} // namespace
