#include "resources/dialog_template.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The ids that the wizard's pages and dialogs are built on.
constexpr int kWizardTemplates[] = {102, 103, 104, 105, 106, 107, 212, 213, 214, 215, 216,
                                    217, 218, 219, 220, 222, 223, 224, 225, 226, 227, 229,
                                    230, 231, 232, 233, 234, 235, 237, 238, 239, 253};

TEST(DialogTemplates, EveryTemplateOfTheWizardExists) {
  for (int id : kWizardTemplates) {
    const DialogTemplate* tmpl = FindDialogTemplate(id);
    ASSERT_NE(tmpl, nullptr) << id;
    EXPECT_EQ(tmpl->id, id);
  }
  EXPECT_EQ(AllDialogTemplates().size(), std::size(kWizardTemplates));
  EXPECT_EQ(FindDialogTemplate(236), nullptr);
}

// Controls inside their dialog, ids used once per template, at most one
// default button: what a resource editor would have refused.
TEST(DialogTemplates, ControlsAreWellFormed) {
  for (const DialogTemplate* tmpl : AllDialogTemplates()) {
    std::set<int> ids;
    int defaults = 0;
    for (const ControlTemplate& c : tmpl->controls) {
      SCOPED_TRACE(testing::Message() << tmpl->name << " control " << c.id << " at " << c.x << "," << c.y);
      EXPECT_NE(c.text, nullptr);
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_GT(c.width, 0);
      EXPECT_GT(c.height, 0);
      EXPECT_LE(c.x + c.width, tmpl->width);
      if (c.kind != ControlKind::DropDownList) { // its height includes the opened list
        EXPECT_LE(c.y + c.height, tmpl->height);
      }
      if (c.id != kNoId) {
        EXPECT_TRUE(ids.insert(c.id).second) << "id used twice";
      }
      defaults += c.kind == ControlKind::DefPushButton;
    }
    EXPECT_LE(defaults, 1) << tmpl->name;
  }
}

struct FrameCase {
  int first, last;
  int width, height;
};

// Wizard pages, advice dialogs and questions share their frames.
TEST(DialogTemplates, FamiliesShareTheirFrame) {
  for (FrameCase f :
       {FrameCase{102, 107, 380, 250}, FrameCase{212, 215, 380, 250}, FrameCase{229, 229, 380, 250},
        FrameCase{216, 225, 337, 202}, FrameCase{226, 227, 337, 156}}) {
    for (int id = f.first; id <= f.last; ++id) {
      if (const DialogTemplate* tmpl = FindDialogTemplate(id)) {
        EXPECT_EQ(tmpl->width, f.width) << id;
        EXPECT_EQ(tmpl->height, f.height) << id;
      }
    }
  }
}

} // namespace
