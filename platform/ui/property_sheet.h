#pragma once

#include "platform/ui/win_types.h"

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

class CPropertyPage;
class QMenu;
class QPushButton;
class QStackedWidget;

// What DoModal returns when the program ends the sheet itself.
inline constexpr int kSheetExit = 0;

// A modal property sheet holding pages in the order they were added. In
// wizard mode the pages sit inside a margin of kWizardMarginDu on every side
// and the standard wizard buttons show in a band of kButtonBand pixels below
// them (ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, IDHELP); a
// program that brings its own buttons hides them. The sheet does not own its
// pages.
class CPropertySheet : public QDialog {
  Q_OBJECT

public:
  static constexpr int kButtonBand = 50;

  explicit CPropertySheet(std::string caption, QWidget* parent = nullptr, int startPage = 0);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetActiveIndex() const { return m_active; }
  CPropertyPage* GetActivePage() const { return GetPage(m_active); }
  void SetWizardMode() { m_wizard = true; }

  // Shows the page at index, running its OnInitDialog the first time and its
  // OnSetActive every time; FALSE for an index out of range.
  BOOL SetActivePage(int index);
  // Runs the sheet modally until EndDialog; returns that result.
  virtual int DoModal();
  void EndDialog(int result);

  // Runs once the window exists; the base shows the start page.
  virtual BOOL OnInitDialog();
  // Runs after SetActivePage has shown page and the focus has moved into
  // it; the base does nothing.
  virtual void OnPageShown(CPropertyPage& page);
  // System commands: the system menu, the close box (SC_CLOSE), minimise.
  virtual void OnSysCommand(unsigned id, long param);
  // What the window does with a system command by default.
  void DefaultSysCommand(unsigned id);

  // Puts the window in the middle of its screen.
  void CenterWindow();
  // A standard button of the band, by id; null when there is none.
  QWidget* GetDlgItem(int id) const;
  // Adds to and removes from WS_SYSMENU and WS_MINIMIZEBOX.
  void ModifyStyle(unsigned remove, unsigned add);
  // The system menu (Alt+Space): Restore, Move, Minimize, Close and what the
  // program appends; choosing an item sends its id to OnSysCommand.
  QMenu* GetSystemMenu();
  void AppendSystemMenuSeparator();
  void AppendSystemMenuItem(unsigned id, const std::string& text);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildWindow();

  std::string m_caption;
  std::vector<QPointer<CPropertyPage>> m_pages;
  int m_start;
  int m_active = -1;
  bool m_wizard = false;
  unsigned m_style = 0;
  QStackedWidget* m_stack = nullptr;
  std::vector<std::pair<int, QPushButton*>> m_buttons;
  QMenu* m_systemMenu = nullptr;
};
