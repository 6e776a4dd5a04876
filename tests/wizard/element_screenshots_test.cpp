// Pictures of the element pages and the footnote dialog as a pupil sees
// them, in the build folder's screenshots/, to be looked at.
#include "tests/wizard/text_page_fixture.h"
#include "wizard/header_page.h"
#include "wizard/title_page.h"

#include <QDir>

namespace {

class ElementScreenshots : public TextPageTest {
protected:
  static void Save(const QPixmap& picture, const char* name) {
    const QString folder = QStringLiteral(FOLIVO_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + "/" + name + ".png")) << name;
  }
  // The page as its window shows it (a page grabbed alone loses the
  // pictures of its static bitmap controls).
  void Save(QWidget& page, const char* name) {
    QWidget& window = sheet.Sheet();
    Save(window.grab(QRect(page.mapTo(&window, QPoint(0, 0)), page.size())), name);
  }
};

TEST_F(ElementScreenshots, HeaderTitleTextAndFootnoteDialog) {
  Page().SetText(ELEMENT_AUTHOR, "Mia Berg");
  Page().SetText(ELEMENT_DATE, "12 March");
  Page().SetText(ELEMENT_HEADLINE, "Frogs of the Pond");
  Page().SetText(ELEMENT_TITLE1, "Where frogs live");
  const std::string text = "Frogs live near ponds and streams 1. They eat insects and can jump twenty times "
                           "their length 2.\r\nIn winter many frogs sleep in the mud.";
  const auto second = static_cast<std::int32_t>(text.find('2'));
  StoreText1(text, {34, second}, {"The Pond Book, page 4", "Vantorel: Frog"});

  g_project->m_curPage = 0;
  Save(sheet.Activate<CHeaderPage>(PAGE_HEADER), "header_page");
  g_project->m_curElement = ELEMENT_TITLE1;
  Save(sheet.Activate<CTitlePage>(PAGE_TITLE), "title_page");
  CTextEntryPage& page = Open();
  Save(page, "text_page");
  AddChange(page, second, second + 1, [](CDialog& dialog) {
    Save(dialog.grab(), "footnote_dialog");
    dialog.ClickDlgItem(IDCANCEL);
  });
}

} // namespace
