/*
 * Checks that a choice dialog, built from a template number, returns the id of the command that
 * ended it, whether that came from a button, a key or the close box. A parameter table feeds one
 * test body; separate tests cover the yes or no exit question and a template that cannot be shown.
 */
#include "wizard/choice_dlg.h"

#include "resources/resource_ids.h"
#include "tests/wizard/modal_answers.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ChoiceCase {
  const char* what;
  int templateId;
  ModalAnswers::Answer answer;
  int expected;
};

// Captures the key by value, because the callback runs long after this function has returned.
ModalAnswers::Answer Key(Qt::Key key) {
  return [key](CDialog& d) { QTest::keyClick(&d, key); };
}

class ChoiceResults : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceResults, EndWithTheIdOfTheCommand) {
  const ChoiceCase& c = GetParam();
  ModalAnswers answers({c.answer});
  EXPECT_EQ(CChoiceDlg(c.templateId).DoModal(), c.expected) << c.what;
  EXPECT_EQ(answers.unexpected, 0);
}

// Esc and the close box count as button 2 in the rows that use them, and Enter as button 1. Esc in
// 233 therefore returns 2 just as a click on that button would.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceResults,
    testing::Values(ChoiceCase{"Quit of 230", IDD_PAGE1_EMPTY, ModalAnswers::Click(1), 1},
                    ChoiceCase{"Back of 231", IDD_PAGE1_PARTIAL, ModalAnswers::Click(2), 2},
                    ChoiceCase{"Cancel of 232 stays", IDD_PAGE1_COMPLETE, ModalAnswers::Click(3), 3},
                    ChoiceCase{"Esc in 233 is Finish", IDD_PAGE2_COMPLETE, Key(Qt::Key_Escape), 2},
                    ChoiceCase{"Enter presses the default button", IDD_PAGE2_PARTIAL, Key(Qt::Key_Return), 1},
                    ChoiceCase{"close box of 235", IDD_PAGE2_EMPTY, [](CDialog& d) { d.close(); }, 2},
                    ChoiceCase{"Finish of 237", IDD_PAGE3_PARTIAL, ModalAnswers::Click(1), 1},
                    ChoiceCase{"Back of 238", IDD_PAGE3_EMPTY, ModalAnswers::Click(2), 2},
                    ChoiceCase{"Esc in 239 is No", IDD_EXIT_CONFIRM, Key(Qt::Key_Escape), 2},
                    ChoiceCase{"Enter in 239 is Yes", IDD_EXIT_CONFIRM, Key(Qt::Key_Return), 1}));

TEST(ChoiceDialog, ExitQuestionIsYesOnlyForButtonOne) {
  ModalAnswers answers({ModalAnswers::Click(1), ModalAnswers::Click(2)});
  EXPECT_TRUE(ConfirmExit());
  EXPECT_FALSE(ConfirmExit());
  EXPECT_EQ(answers.shown, (std::vector<int>{IDD_EXIT_CONFIRM, IDD_EXIT_CONFIRM}));
}

TEST(ChoiceDialog, UnknownTemplateCannotBeShown) {
  // No answer is queued: DoModal must give -1 at once, a value that no button in the table
  // returns.
  EXPECT_EQ(CChoiceDlg(236).DoModal(), -1);
}

} // namespace
