// Pictures of the pages and dialogs as a pupil sees them, for a person to
// look at: written to screenshots/ in the build folder.
#include "resources/resource_ids.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/sheet_fixture.h"
#include "wizard/advice_dlg.h"
#include "wizard/before_start_page.h"
#include "wizard/choice_dlg.h"
#include "wizard/welcome_page.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The picture is drawn from the widget itself by grab(), so nothing else on the screen gets into
// it. mkpath() also succeeds when the folder is already there, so each call can repeat it. A
// folder that cannot be made shows up as false from save().
bool Save(QWidget& widget, const char* name) {
  QDir().mkpath(FOLIVO_BUILD_DIR "/screenshots");
  return widget.grab().save(QStringLiteral(FOLIVO_BUILD_DIR "/screenshots/%1.png").arg(name));
}

TEST(Screenshots, OfTheWelcomeAndBeforeYouStartPagesAndTwoDialogs) {
  SheetFixture fixture;
  fixture.Sheet().OnInitDialog();
  fixture.Sheet().show();
  EXPECT_TRUE(Save(fixture.Sheet(), "welcome"));
  fixture.Activate<CBeforeYouStartPage>(PAGE_BEFORE_START);
  EXPECT_TRUE(Save(fixture.Sheet(), "before_start"));

  // The answers are set up before the dialogs run, because DoModal returns only once its dialog
  // has ended.
  ModalAnswers answers({[](CDialog& d) {
                          EXPECT_TRUE(Save(d, "exit_question"));
                          // Each answer takes the picture first and then ends the dialog, which
                          // DoModal is waiting for.
                          d.EndDialog(2);
                        },
                        [](CDialog& d) {
                          EXPECT_TRUE(Save(d, "advice_builder"));
                          d.EndDialog(IDOK);
                        }});
  CChoiceDlg(IDD_EXIT_CONFIRM).DoModal();
  CBuilderAdviceDlg(IDD_ADVICE_BUILDER).DoModal();
  EXPECT_EQ(answers.shown, (std::vector<int>{IDD_EXIT_CONFIRM, IDD_ADVICE_BUILDER}));
}

} // namespace
