#pragma once

#include "platform/ui/rich_edit_ctrl.h"
#include "project/project_file.h"
#include "project/web_project.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/sheet_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <string>

// An element page test: a fresh Report project whose file lives in a
// temporary folder, the wizard sheet with every page, and recorded message
// boxes.
class ElementPageTest : public testing::Test {
protected:
  ElementPageTest() {
    g_project->Reset();
    g_project->m_curPage = 0;
    g_project->m_name = "walk";
    g_project->m_folder = dir.Path();
    g_project->m_path = dir / "walk.fvw";
    // The sheet's window is built by its first activation; shown after
    // that, as the program shows it, every page of it can be seen.
    sheet.Sheet().SetActivePage(PAGE_BUILDER);
    sheet.Sheet().show();
    sheet.Sheet().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet.Sheet()));
  }

  PageRecord& Page(int index = 0) { return g_project->m_pages[static_cast<std::size_t>(index)]; }
  std::string Text(int element, int page = 0) { return std::string(Page(page).TextView(element)); }

  // The project file on disk holds exactly the record.
  void ExpectSavedRecord() {
    const std::vector<std::uint8_t> expected = EncodeProjectFile(*g_project);
    EXPECT_EQ(ReadBytes(dir / "walk.fvw"), std::string(expected.begin(), expected.end()));
  }

  static CRichEditCtrl& RichEdit(CTemplateSurface& surface, int id) {
    return *dynamic_cast<CRichEditCtrl*>(surface.GetDlgItem(id));
  }

  // Types text into widget as a keyboard does, also characters that have no
  // key of their own.
  static void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &release);
    }
  }

  // Puts rich text on the clipboard as another program would: as HTML and
  // as plain text.
  static void PutHtmlOnClipboard(const QString& html) {
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(QTextDocumentFragment::fromHtml(html).toPlainText());
    QApplication::clipboard()->setMimeData(data);
  }

  // The format of [from, to) of edit; the selection is left there.
  static CHARFORMAT FormatOf(CRichEditCtrl& edit, std::int32_t from, std::int32_t to) {
    edit.SetSel(from, to);
    CHARFORMAT format;
    edit.GetSelectionCharFormat(format);
    return format;
  }

  TempDir dir;
  SheetFixture sheet;
  MessageRecorder messages;
};
