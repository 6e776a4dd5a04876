/*
 * Runs a modal sheet of pages on a stacked widget, with an optional band of wizard buttons.
 * DoModal builds the window, applies the style and shows the start page through OnInitDialog
 * before it enters the event loop. Every page change goes through SetActivePage, which creates the
 * page if needed and keeps m_active current. The close box and the system menu both end in
 * OnSysCommand, so an override of it sees each of these requests.
 */
#include "platform/ui/property_sheet.h"

#include "platform/ui/command_dispatch.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/property_page.h"
#include "platform/ui/text_codec.h"
#include "platform/ui/win_app.h"
#include "resources/dialog_template.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>

#include <algorithm>

namespace {

struct StandardButton {
  int id;
  const char* text;
  bool shown;
};
// Listed from left to right; BuildWindow walks it backwards to lay the buttons out from the right
// edge.
constexpr StandardButton kWizardButtons[] = {
    {ID_WIZBACK, "< &Back", true}, {ID_WIZNEXT, "&Next >", true}, {ID_WIZFINISH, "&Finish", false},
    {IDCANCEL, "Cancel", true},    {IDHELP, "&Help", false},
};
} // namespace

CPropertySheet::CPropertySheet(std::string caption, QWidget* parent, int startPage)
    : QDialog(parent), m_caption(std::move(caption)), m_start(startPage), m_style(WS_SYSMENU) {
  // A shortcut, so that it comes before the key handling of the control with
  // the focus: a button would take the space as a press.
  auto* systemMenu = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
  connect(systemMenu, &QShortcut::activated, this,
          [this] { GetSystemMenu()->popup(mapToGlobal(QPoint(0, 0))); });
}

// Qt deletes a widget's children with it, so the pages still alive are detached first. A page
// already deleted has turned its QPointer null and is skipped.
CPropertySheet::~CPropertySheet() {
  // The pages belong to the program, which may delete them before or after.
  for (const QPointer<CPropertyPage>& page : m_pages)
    if (page)
      page->setParent(nullptr);
}

// Before the window is built a page only waits in m_pages. One added later joins the stack, but
// the sheet keeps the size BuildWindow gave it.
void CPropertySheet::AddPage(CPropertyPage* page) {
  m_pages.emplace_back(page);
  if (m_stack)
    m_stack->addWidget(page);
}

// Also null for a page that was deleted meanwhile, and for the index -1 that m_active holds before
// the first activation.
CPropertyPage* CPropertySheet::GetPage(int index) const {
  if (index < 0 || index >= GetPageCount())
    return nullptr;
  return m_pages[index];
}

// Runs once, with m_stack as the mark that it has. Wizard mode and the pages that should count for
// the size must be set before that.
void CPropertySheet::BuildWindow() {
  if (m_stack)
    return;
  setFont(DialogFont());
  int width = 0, height = 0;
  // The stack takes the largest width and the largest height, which may come from different pages.
  // A page without a template adds nothing.
  for (const QPointer<CPropertyPage>& page : m_pages) {
    if (const DialogTemplate* tmpl = page ? FindDialogTemplate(page->GetTemplateId()) : nullptr) {
      width = std::max(width, DialogUnitsToPixelsX(tmpl->width));
      height = std::max(height, DialogUnitsToPixelsY(tmpl->height));
    }
  }
  // A wizard's pages sit inside a margin of the sheet.
  const int marginX = m_wizard ? DialogUnitsToPixelsX(kWizardMarginDu) : 0;
  const int marginY = m_wizard ? DialogUnitsToPixelsY(kWizardMarginDu) : 0;
  m_stack = new QStackedWidget(this);
  m_stack->setGeometry(marginX, marginY, width, height);
  for (const QPointer<CPropertyPage>& page : m_pages)
    if (page)
      m_stack->addWidget(page);
  int band = 0;
  if (m_wizard) {
    band = kButtonBand;
    // x is the right edge of the next button: 75 wide with a gap of 6, so a shown one moves it by
    // 81. A hidden button takes a place but does not move x. With marginX 10 and width 400, x
    // starts at 404: Help and Cancel both get 329, Finish and Next 248, Back 167.
    int x = marginX + width - 6;
    for (auto it = std::rbegin(kWizardButtons); it != std::rend(kWizardButtons); ++it) {
      auto* button = new QPushButton(FromAnsi(it->text), this);
      // In a QDialog an auto-default button would take Enter, which keyPressEvent offers to the
      // page first.
      button->setAutoDefault(false);
      button->setGeometry(x - 75, 2 * marginY + height + 14, 75, 23);
      button->setVisible(it->shown);
      if (it->shown)
        x -= 81;
      m_buttons.emplace_back(it->id, button);
      int id = it->id;
      // id is captured by value because the handler runs long after the loop. Back on the first
      // page asks for index -1 and Next on the last for one past the end; SetActivePage refuses
      // both and the page stays.
      connect(button, &QPushButton::clicked, this, [this, id] {
        RunCommandHandler([&] {
          if (id == ID_WIZBACK)
            SetActivePage(m_active - 1);
          else if (id == ID_WIZNEXT)
            SetActivePage(m_active + 1);
          else if (id == IDCANCEL || id == ID_WIZFINISH)
            EndDialog(id == IDCANCEL ? IDCANCEL : IDOK);
        });
      });
    }
  }
  setFixedSize(width + 2 * marginX, height + 2 * marginY + band);
}

void CPropertySheet::CenterWindow() {
  if (QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
}

QWidget* CPropertySheet::GetDlgItem(int id) const {
  for (const auto& [buttonId, button] : m_buttons)
    if (buttonId == id)
      return button;
  return nullptr;
}

// A page whose controls cannot be made also gives FALSE, and the sheet then stays on the page it
// had.
BOOL CPropertySheet::SetActivePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page)
    return FALSE;
  BuildWindow();
  if (!page->EnsureCreated())
    return FALSE;
  // Set before the handler runs, so that a SetActivePage call inside it starts from the new page.
  // If page 1's handler moves on to page 2, the inner call shows page 2 and leaves m_active at 2;
  // the outer call then shows nothing but still returns TRUE.
  m_active = index;
  RunCommandHandler([&] { page->OnSetActive(); });
  // The page's handler may have moved on to another page already.
  if (m_active == index) {
    m_stack->setCurrentWidget(page);
    page->MarkDefaultButton();
    RunCommandHandler([&] { OnPageShown(*page); });
  }
  return TRUE;
}

void CPropertySheet::ModifyStyle(unsigned remove, unsigned add) {
  // Removal comes first, so a bit given in both arguments ends up set.
  m_style = (m_style & ~remove) | add;
  // Without a window only the style is recorded; DoModal applies it later with ModifyStyle(0, 0).
  if (!m_stack)
    return;
  // No maximise button: with its fixed size the window manager is told that
  // the window can be neither resized nor maximised.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (m_style & WS_SYSMENU)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (m_style & WS_MINIMIZEBOX)
    flags |= Qt::WindowMinimizeButtonHint;
  // setWindowFlags hides a visible window, so its state is read before and the window shown again
  // after.
  bool visible = isVisible();
  setWindowFlags(flags);
  if (visible)
    show();
}

int CPropertySheet::DoModal() {
  // Must precede ModifyStyle, which sets no window flags while m_stack is null.
  BuildWindow();
  setWindowTitle(FromAnsi(m_caption));
  ModifyStyle(0, 0);
  RunCommandHandler([&] { OnInitDialog(); });
  return exec();
}

void CPropertySheet::EndDialog(int result) {
  done(result);
}

BOOL CPropertySheet::OnInitDialog() {
  SetActivePage(m_start);
  return TRUE;
}

void CPropertySheet::OnPageShown(CPropertyPage&) {}

void CPropertySheet::OnSysCommand(unsigned id, long) {
  DefaultSysCommand(id);
}

void CPropertySheet::DefaultSysCommand(unsigned id) {
  // The low four bits of a system command are the system's own, so they are masked off before
  // comparing: 0xF063 counts as 0xF060.
  switch (id & 0xFFF0) {
  case SC_CLOSE:
    EndDialog(IDCANCEL);
    break;
  case SC_MINIMIZE:
    showMinimized();
    break;
  case SC_RESTORE:
    showNormal();
    break;
  default:
    break;
  }
}

QMenu* CPropertySheet::GetSystemMenu() {
  // Built at the first request and then kept, so items appended before the menu is first opened
  // follow the standard ones.
  if (!m_systemMenu) {
    m_systemMenu = new QMenu(this);
    struct Item {
      unsigned id;
      const char* text;
    };
    for (Item item : {Item{SC_RESTORE, "&Restore"}, Item{SC_MOVE, "&Move"}, Item{SC_MINIMIZE, "Mi&nimize"},
                      Item{SC_CLOSE, "&Close\tAlt+F4"}}) {
      QAction* action = m_systemMenu->addAction(QString::fromLatin1(item.text));
      action->setData(item.id);
    }
    // Connected to the menu and not to single actions, so items appended later are covered too;
    // each carries its id as data.
    connect(m_systemMenu, &QMenu::triggered, this, [this](QAction* action) {
      unsigned id = action->data().toUInt();
      RunCommandHandler([&] { OnSysCommand(id, 0); });
    });
  }
  return m_systemMenu;
}

void CPropertySheet::AppendSystemMenuSeparator() {
  GetSystemMenu()->addSeparator();
}

void CPropertySheet::AppendSystemMenuItem(unsigned id, const std::string& text) {
  // The id goes into the action's data, where the triggered handler reads it.
  GetSystemMenu()->addAction(FromAnsi(text))->setData(id);
}

void CPropertySheet::keyPressEvent(QKeyEvent* event) {
  // Only a plain F1 asks for help, and it is consumed even when there is no application object.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    if (CWinApp* app = AfxGetApp())
      app->OnCommand(ID_HELP);
    return;
  }
  // Esc does nothing: the wizard's own buttons decide how it ends.
  if (event->key() == Qt::Key_Escape)
    return;
  // The page gets the key before QDialog, whose own handling of Enter would press a default
  // button.
  if (CPropertyPage* page = GetActivePage(); page && page->HandleEnter(event))
    return;
  QDialog::keyPressEvent(event);
}

void CPropertySheet::closeEvent(QCloseEvent* event) {
  // The event is refused first, so the window closes only if OnSysCommand ends the sheet. The base
  // does so with IDCANCEL; an override can keep it open.
  event->ignore();
  RunCommandHandler([&] { OnSysCommand(SC_CLOSE, 0); });
}
