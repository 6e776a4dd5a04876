#include "platform/core/message_box.h"
#include "platform/ui/file_dialog.h"
#include "tests/support/temp_dir.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Runs a dialog whose user types path (or cancels with an empty path).
int Choose(CFileDialog& dialog, const std::string& path) {
  CFileDialog::SetRunner([&](CFileDialog& d) {
    if (path.empty())
      return IDCANCEL;
    d.Accept(path);
    return IDOK;
  });
  int result = dialog.DoModal();
  CFileDialog::SetRunner({});
  return result;
}

struct NameCase {
  const char* typed;
  const char* defaultExt;
  const char* path;
  const char* title;
  const char* ext;
};

class FileDialogNames : public testing::TestWithParam<NameCase> {};

TEST_P(FileDialogNames, SplitsTheChosenPath) {
  const NameCase& c = GetParam();
  CFileDialog dialog(FALSE, c.defaultExt, nullptr, OFN_NOCHANGEDIR);
  ASSERT_EQ(Choose(dialog, c.typed), IDOK);
  EXPECT_EQ(dialog.GetPathName(), c.path);
  EXPECT_EQ(dialog.GetFileTitle(), c.title);
  EXPECT_EQ(dialog.GetFileExt(), c.ext);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogNames,
    testing::Values(NameCase{"/p/Space Trip", nullptr, "/p/Space Trip", "Space Trip", ""},
                    NameCase{"/p/Space.Trip", nullptr, "/p/Space.Trip", "Space", "Trip"},
                    NameCase{"/p/.Trip", nullptr, "/p/.Trip", "", "Trip"},
                    NameCase{"/p/Volcanoes", "fvw", "/p/Volcanoes.fvw", "Volcanoes", "fvw"},
                    NameCase{"/p.d/x.fvw", "fvw", "/p.d/x.fvw", "x", "fvw"},
                    NameCase{"/p.d/x", "fvw", "/p.d/x.fvw", "x", "fvw"}));

TEST(FileDialog, CancelLeavesNoPath) {
  CFileDialog dialog(TRUE);
  EXPECT_EQ(Choose(dialog, ""), IDCANCEL);
  EXPECT_EQ(dialog.GetPathName(), "");
}

// Without OFN_NOCHANGEDIR the folder last shown becomes the current folder,
// so the next dialog starts there; with it, the current folder stays.
TEST(FileDialog, CurrentFolderFollowsTheDialogUnlessTold) {
  TempDir dir;
  std::string start = dir / "start", browsed = dir / "browsed";
  QDir().mkpath(QString::fromStdString(start));
  QDir().mkpath(QString::fromStdString(browsed));
  QString saved = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(start));

  CFileDialog keeps(TRUE, "fvw", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
  Choose(keeps, browsed + "/a.fvw");
  EXPECT_EQ(QDir::currentPath().toStdString(), start);

  CFileDialog follows(FALSE, nullptr, nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
  Choose(follows, browsed + "/Space Trip");
  EXPECT_EQ(QDir::currentPath().toStdString(), browsed);

  CFileDialog next(FALSE);
  CFileDialog::SetRunner([&](CFileDialog& d) {
    EXPECT_EQ(d.GetCommonDialog()->directory().absolutePath().toStdString(), browsed);
    return IDCANCEL;
  });
  next.DoModal();
  CFileDialog::SetRunner({});
  QDir::setCurrent(saved);
}

TEST(FileDialog, FilterBecomesQtNameFiltersEachPatternOnce) {
  EXPECT_EQ(ParseFileFilter("Documents (*.txt;*.rtf)|*.txt;*.rtf|Rich Text Format (*.rtf)|*.rtf|"),
            (QStringList{"Documents (*.txt *.rtf)", "Rich Text Format (*.rtf)"}));
  EXPECT_EQ(ParseFileFilter("Project files (*.fvw)|*.fvw||"), QStringList{"Project files (*.fvw)"});
  EXPECT_TRUE(ParseFileFilter("").isEmpty());
}

// Runs a pictures dialog on a folder of mixed-case names, shown; check gets
// it once the folder is listed.
void ShowPictures(const TempDir& dir, const std::function<void(QFileDialog&, QFileSystemModel&)>& check) {
  for (const char* name : {"Holiday.JPG", "map.gif", "Drawing.Bmp", "notes.txt", "cat.jpeg"})
    dir.Write(name, "x");
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                     "Pictures (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp||");
  dialog.SetInitialFolder(dir.Path());
  CFileDialog::SetRunner([&](CFileDialog& d) {
    QFileDialog& common = *d.GetCommonDialog();
    auto* model = common.findChild<QFileSystemModel*>();
    EXPECT_NE(model, nullptr);
    if (!model)
      return IDCANCEL;
    common.show();
    const QModelIndex folder = model->index(QString::fromStdString(dir.Path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }, 5000));
    QTest::qWait(100); // the views take the rows
    check(common, *model);
    common.hide();
    return IDCANCEL;
  });
  dialog.DoModal();
  CFileDialog::SetRunner({});
}

// "*.jpg" lists "Holiday.JPG", as on the platform the program was made for.
TEST(FileDialog, PatternsMatchNamesInAnyCase) {
  TempDir dir;
  ShowPictures(dir, [&](QFileDialog& common, QFileSystemModel& model) {
    EXPECT_EQ(common.nameFilters(), QStringList{"Pictures (*.jpg *.gif *.bmp)"});
    const QModelIndex folder = model.index(QString::fromStdString(dir.Path()));
    QStringList shown;
    for (int row = 0; row < model.rowCount(folder); ++row)
      shown << model.index(row, 0, folder).data().toString();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Drawing.Bmp", "Holiday.JPG", "map.gif"}));
  });
}

// The places and the size, type and date columns are as wide as their
// texts: nothing of them is cut.
TEST(FileDialog, PlacesAndColumnsAreNotCut) {
  TempDir dir;
  ShowPictures(dir, [](QFileDialog& common, QFileSystemModel&) {
    auto* places = common.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    auto* details = common.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(places, nullptr);
    ASSERT_NE(details, nullptr);
    EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0));
    const QAbstractItemView& view = *details;
    for (int column = 1; column < details->header()->count(); ++column)
      EXPECT_GE(details->columnWidth(column), view.sizeHintForColumn(column)) << column;
  });
}

// A derived dialog relabels the common dialog's parts by their ids before
// it shows, as the create-folder dialog does.
TEST(FileDialog, PartsCanBeRelabelledBeforeShowing) {
  struct CreateFolder : CFileDialog {
    CreateFolder() : CFileDialog(FALSE, nullptr, nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY) {}
    BOOL OnInitDialog() override {
      QFileDialog* common = GetCommonDialog();
      common->setWindowTitle("Create Folder");
      for (int id : {1089, 1136})
        if (QWidget* part = GetCommonDialogItem(id))
          part->hide();
      if (auto* label = GetCommonDialogItem(1090))
        label->setProperty("text", "Folder Name:");
      return TRUE;
    }
  } dialog;
  CFileDialog::SetRunner([](CFileDialog& d) {
    QFileDialog* common = d.GetCommonDialog();
    EXPECT_EQ(common->windowTitle(), QStringLiteral("Create Folder"));
    for (int id : {1089, 1136, 1090, 1152})
      EXPECT_NE(d.GetCommonDialogItem(id), nullptr) << id;
    EXPECT_TRUE(d.GetCommonDialogItem(1136)->isHidden());
    EXPECT_EQ(d.GetCommonDialogItem(1090)->property("text").toString(), QStringLiteral("Folder Name:"));
    return IDCANCEL;
  });
  dialog.DoModal();
  CFileDialog::SetRunner({});
}

} // namespace
