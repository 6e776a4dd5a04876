/*
 * Keeps the application object reachable through one global pointer and carries the program from
 * start to exit code. The constructor sets the pointer, so the object must exist before AfxWinMain
 * runs. AfxWinMain sets up the toolkit, then runs InitInstance through RunCommandHandler, the same
 * route OnCommand uses for handlers found by id.
 */
#include "platform/ui/win_app.h"

#include "platform/ui/command_dispatch.h"
#include "platform/ui/control_style.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/display_scale.h"
#include "platform/ui/font_list_warm_up.h"
#include "platform/ui/font_warm_up.h"
#include "platform/ui/painted_wait.h"
#include "platform/ui/qt_message_box.h"
#include "platform/ui/session_bus_warm_up.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <QApplication>

namespace {
CWinApp* g_theApp = nullptr;
} // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName ? appName : LoadResString(IDS_APP_TITLE)) {
  g_theApp = this;
}

CWinApp::~CWinApp() {
  // An object constructed later may have taken the pointer over; its registration must survive
  // this one's end.
  if (g_theApp == this)
    g_theApp = nullptr;
}

BOOL CWinApp::InitInstance() {
  return TRUE;
}

int CWinApp::ExitInstance() {
  return 0;
}

void CWinApp::MapCommand(unsigned id, std::function<void()> handler) {
  // A second handler for the same id replaces the first.
  m_commands[id] = std::move(handler);
}

bool CWinApp::OnCommand(unsigned id) {
  auto it = m_commands.find(id);
  if (it == m_commands.end())
    return false;
  RunCommandHandler(it->second);
  return true;
}

CWinApp* AfxGetApp() {
  return g_theApp;
}

int AfxWinMain(int argc, char** argv) {
  CSessionBusWarmUp bus;
  PrepareDisplayScale();
  CFontWarmUp fonts;
  QApplication application(argc, argv);
  fonts.Wait();
  CFontListWarmUp fontList;
  ApplyDisplayScale();
  CWinApp* app = AfxGetApp();
  if (!app)
    return 1;
  // Message boxes and file dialogs speak in the wizard's own type.
  QApplication::setFont(DialogFont());
  // QApplication takes ownership of the style.
  QApplication::setStyle(new CControlStyle);
  QApplication::setApplicationName(QString::fromStdString(app->m_pszAppName));
  InstallQtMessageBox();
  InstallPaintedWait();
  BOOL run = FALSE;
  RunCommandHandler([&] { run = app->InitInstance(); });
  if (run)
    QApplication::exec();
  // Runs even when InitInstance returned FALSE; the event loop's own result is dropped.
  return app->ExitInstance();
}

bool AfxInitRichEdit() {
  return true;
}
