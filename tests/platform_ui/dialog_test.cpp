/*
 * Runs modal dialogs without a user. A hook handed to SetModalHook gets the dialog while DoModal
 * is running and plays keys or clicks on it, and the test then checks the id that DoModal returns.
 * The hook is static and shared by all dialogs, so it is set before DoModal and cleared
 * afterwards, and it has to bring its dialog to an end.
 */
#include "platform/ui/dialog.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A question dialog: each button ends it with its own id.
class Question : public CDialog {
public:
  explicit Question(int templateId) : CDialog(templateId) {
    // The id is captured by value, since the handler runs long after the loop variable is gone.
    for (int id : {1, 2, 3})
      MapCommand(id, [this, id] { EndDialog(id); });
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // By MFC convention FALSE leaves the focus alone. The case of Enter without a focused button
    // needs that.
    return FALSE;
  }
};

int Ask(int templateId, const std::function<void(CDialog&)>& answer) {
  Question question(templateId);
  CDialog::SetModalHook(answer);
  // The result is kept so that the hook can be cleared before returning; otherwise it would answer
  // the next dialog too.
  int result = question.DoModal();
  CDialog::SetModalHook({});
  return result;
}

struct KeyCase {
  const char* what;
  int templateId;
  std::function<void(CDialog&)> answer;
  int expected;
};

class DialogResult : public testing::TestWithParam<KeyCase> {};

TEST_P(DialogResult, EndsWithTheExpectedId) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(Ask(c.templateId, c.answer), c.expected) << c.what;
}

// Sends the key to the dialog itself, not to one of its buttons.
void Key(CDialog& d, Qt::Key key) {
  QTest::keyClick(&d, key);
}
void FocusThenEnter(CDialog& d, int id) {
  // The focus moves first, so that Enter belongs to this button and not to the default one: with
  // button 3 focused the result is 3 instead of 1.
  d.GotoDlgCtrl(d.GetDlgItem(id));
  QTest::keyClick(d.GetDlgItem(id), Qt::Key_Return);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogResult,
    testing::Values(
        KeyCase{"Esc is command 2 whatever button 2 says", 232, [](CDialog& d) { Key(d, Qt::Key_Escape); },
                2},
        KeyCase{"Enter without a focused button is the default button", 232,
                [](CDialog& d) { Key(d, Qt::Key_Return); }, 1},
        KeyCase{"keypad Enter too", 239, [](CDialog& d) { Key(d, Qt::Key_Enter); }, 1},
        KeyCase{"Enter presses the focused button", 232, [](CDialog& d) { FocusThenEnter(d, 3); }, 3},
        KeyCase{"Space presses the focused button", 239,
                [](CDialog& d) {
                  d.GotoDlgCtrl(d.GetDlgItem(2));
                  QTest::keyClick(d.GetDlgItem(2), Qt::Key_Space);
                },
                2},
        KeyCase{"Esc in the exit question means No", 239, [](CDialog& d) { Key(d, Qt::Key_Escape); }, 2},
        KeyCase{"a click gives the button's id", 233, [](CDialog& d) { d.ClickDlgItem(3); }, 3},
        KeyCase{"the close box is command 2", 235, [](CDialog& d) { d.close(); }, 2}));

TEST(DialogResult, MissingTemplateGivesMinusOne) {
  // No hook is set: with no template to build from, DoModal has to come back by itself.
  Question question(9999);
  EXPECT_EQ(question.DoModal(), -1);
}

// Without handlers of their own, OK reads the data back and ends with IDOK;
// Cancel ends with IDCANCEL.
TEST(DialogResult, UnmappedOkAndCancelEndTheDialog) {
  struct Advice : CDialog {
    Advice() : CDialog(216) {}
    // Adds 1 for a call that reads data back and 0 for one that fills the controls, so one OK
    // gives exactly 1.
    void DoDataExchange(bool save) override { saves += save; }
    int saves = 0;
  };
  Advice advice;
  CDialog::SetModalHook([](CDialog& d) { d.ClickDlgItem(1); });
  EXPECT_EQ(advice.DoModal(), 1);
  EXPECT_EQ(advice.saves, 1);
  // The same object is run a second time, so a dialog must be able to open again after it has
  // ended.
  CDialog::SetModalHook([](CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
  EXPECT_EQ(advice.DoModal(), 2);
  CDialog::SetModalHook({});
}

TEST(DialogWindow, TakesCaptionSizeAndCloseBoxFromTheTemplate) {
  struct Case {
    int templateId;
    const char* caption;
    QSize size;
    bool closeBox;
  };
  for (const Case& c : {Case{239, "Folivo", {363, 115}, false}, Case{235, "Folivo", {363, 164}, true},
                        Case{227, "Enter a Footnote", {506, 254}, false}}) {
    Question dialog(c.templateId);
    // The window is examined inside the hook, while DoModal has it open. The hook then ends the
    // dialog itself, as no button is pressed.
    CDialog::SetModalHook([&](CDialog& d) {
      EXPECT_EQ(d.windowTitle(), QString::fromLatin1(c.caption));
      EXPECT_EQ(d.size(), c.size) << c.templateId;
      EXPECT_EQ(bool(d.windowFlags() & Qt::WindowCloseButtonHint), c.closeBox) << c.templateId;
      EXPECT_TRUE(qobject_cast<QPushButton*>(d.GetDlgItem(1))->isDefault());
      d.EndDialog(1);
    });
    dialog.DoModal();
    CDialog::SetModalHook({});
  }
}

} // namespace
