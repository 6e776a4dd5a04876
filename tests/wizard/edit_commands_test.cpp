#include "wizard/edit_commands.h"

#include "platform/ui/rich_edit_ctrl.h"
#include "resources/resource_ids.h"
#include "tests/support/message_recorder.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/wizard_test_support.h"
#include "wizard/caption_dlg.h"
#include "wizard/footnote_dlg.h"

#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

// The copyright button of both dialogs: the sign goes after the selection,
// whichever way it was made, the selected text stays and the caret ends
// after the sign, in the box, which has the focus.
TEST(EditCommands, TheCopyrightSignGoesAfterTheSelectionInBothDialogs) {
  TempDir dir;
  ResetProjectIn(dir);
  MessageRecorder messages;
  struct Selection {
    const char* name;
    std::int32_t anchor, caret;
  };
  const Selection selections[] = {
      {"caret at the start", 0, 0}, {"caret inside", 2, 2}, {"forwards", 1, 3}, {"backwards", 3, 1}};
  const std::function<std::unique_ptr<CDialog>()> dialogs[] = {
      [] { return std::make_unique<CCaptionDlg>(); }, [] { return std::make_unique<CFootnoteDlg>(); }};
  for (const auto& make : dialogs)
    for (const Selection& s : selections) {
      std::unique_ptr<CDialog> dialog = make();
      ModalAnswers answers({[&](CDialog& d) {
        auto& box = dynamic_cast<CRichEditCtrl&>(*d.GetDlgItem(IDC_EDIT_TEXT));
        box.SetWindowText("abcd");
        // As Shift and the arrow keys select: the anchor stays, the caret moves.
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(s.anchor);
        cursor.setPosition(s.caret, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        d.GotoDlgCtrl(d.GetDlgItem(IDCANCEL));
        d.ClickDlgItem(IDC_COPYRIGHT);
        const std::int32_t end = std::max(s.anchor, s.caret);
        EXPECT_EQ(box.GetWindowText(), std::string("abcd").insert(static_cast<std::size_t>(end), "\xA9"))
            << s.name;
        CHARRANGE caret{};
        box.GetSel(caret);
        EXPECT_EQ(caret.cpMin, end + 1) << s.name;
        EXPECT_EQ(caret.cpMax, end + 1) << s.name;
        EXPECT_EQ(d.focusWidget(), &box) << s.name;
        d.EndDialog(IDCANCEL);
      }});
      dialog->DoModal();
      EXPECT_EQ(answers.unexpected, 0);
    }
  EXPECT_TRUE(messages.messages.empty());
}

} // namespace
