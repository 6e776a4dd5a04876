#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/win_app.h"

#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

class LoggingPage : public CPropertyPage {
public:
  LoggingPage(int templateId, std::string name) : CPropertyPage(templateId), m_name(std::move(name)) {}
  BOOL OnInitDialog() override {
    g_log.push_back(m_name + ".init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    g_log.push_back(m_name + ".active");
    return CPropertyPage::OnSetActive();
  }

private:
  std::string m_name;
};

class Sheet : public CPropertySheet {
public:
  Sheet() : CPropertySheet("Folivo") {}
  void OnSysCommand(unsigned id, long param) override {
    g_log.push_back("sys " + std::to_string(id));
    if (id == SC_CLOSE)
      EndDialog(0);
    else
      CPropertySheet::OnSysCommand(id, param);
  }
};

class PropertySheetTest : public testing::Test {
protected:
  void SetUp() override {
    g_log.clear();
    sheet.AddPage(&welcome);
    sheet.AddPage(&name);
    sheet.SetWizardMode();
  }
  // Runs the sheet with body as its first event, and returns its result.
  int Run(std::function<void()> body) {
    QTimer::singleShot(0, &sheet, std::move(body));
    return sheet.DoModal();
  }
  LoggingPage welcome{102, "welcome"};
  LoggingPage name{103, "name"};
  Sheet sheet;
};

TEST_F(PropertySheetTest, PagesInitialiseOnceAndActivateEveryTime) {
  int result = Run([&] {
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    sheet.SetActivePage(1);
    sheet.SetActivePage(0);
    sheet.SetActivePage(1);
    EXPECT_FALSE(sheet.SetActivePage(11));
    EXPECT_EQ(sheet.GetActivePage(), &name);
    EXPECT_TRUE(name.isVisible());
    EXPECT_FALSE(welcome.isVisible());
    sheet.EndDialog(0);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(g_log, (std::vector<std::string>{"welcome.init", "welcome.active", "name.init", "name.active",
                                             "welcome.active", "name.active"}));
}

// In wizard mode the standard buttons sit in a 50-pixel band under the page;
// a program with its own buttons hides them and cuts the band off.
TEST_F(PropertySheetTest, WizardBandHoldsTheStandardButtons) {
  Run([&] {
    // The page inside an 11-pixel margin, the band below it.
    EXPECT_EQ(sheet.size(), QSize(11 + 570 + 11, 11 + 406 + 11 + 50));
    EXPECT_EQ(sheet.GetActivePage()->mapTo(&sheet, QPoint(0, 0)), QPoint(11, 11));
    for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, IDHELP})
      EXPECT_NE(sheet.GetDlgItem(id), nullptr) << id;
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZNEXT)->isVisible());
    EXPECT_EQ(sheet.GetDlgItem(ID_HELP), nullptr);
    sheet.EndDialog(0);
  });
}

TEST_F(PropertySheetTest, CloseBoxAndSystemMenuSendSystemCommands) {
  Run([&] {
    sheet.AppendSystemMenuSeparator();
    sheet.AppendSystemMenuItem(16, "Folivo Help");
    QList<QAction*> actions = sheet.GetSystemMenu()->actions();
    ASSERT_EQ(actions.back()->text(), QStringLiteral("Folivo Help"));
    actions.back()->trigger();
    sheet.close();
  });
  EXPECT_EQ(g_log.back(), "sys " + std::to_string(SC_CLOSE));
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "sys 16"), g_log.end());
}

TEST_F(PropertySheetTest, EnterPressesTheActivePagesDefaultButton) {
  int nexts = 0;
  name.MapCommand(2000, [&] { ++nexts; });
  Run([&] {
    sheet.SetActivePage(1);
    QTest::keyClick(&sheet, Qt::Key_Escape); // does nothing
    QTest::keyClick(&sheet, Qt::Key_Return); // template 103 has no default button: IDOK, unmapped
    name.GotoDlgCtrl(name.GetDlgItem(2000));
    QTest::keyClick(name.GetDlgItem(2000), Qt::Key_Return);
    sheet.EndDialog(0);
  });
  EXPECT_EQ(nexts, 1);
}

TEST_F(PropertySheetTest, AltSpaceOpensTheSystemMenuAndPressesNoButton) {
  int backs = 0;
  name.MapCommand(2001, [&] { ++backs; });
  bool shown = false;
  Run([&] {
    sheet.SetActivePage(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QWidget* back = name.GetDlgItem(2001);
    name.GotoDlgCtrl(back);
    QTest::keyClick(back, Qt::Key_Space, Qt::AltModifier);
    shown = sheet.GetSystemMenu()->isVisible();
    sheet.GetSystemMenu()->close();
    sheet.EndDialog(0);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(backs, 0);
}

TEST(WinApp, HelpCommandRunsTheMappedHandler) {
  CWinApp app;
  EXPECT_EQ(app.m_pszAppName, "Folivo");
  EXPECT_EQ(AfxGetApp(), &app);
  int helps = 0;
  app.MapCommand(ID_HELP, [&] { ++helps; });
  EXPECT_TRUE(app.OnCommand(ID_HELP));
  EXPECT_FALSE(app.OnCommand(1));
  EXPECT_EQ(helps, 1);
}

} // namespace
