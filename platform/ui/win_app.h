#pragma once

#include "platform/ui/win_types.h"

#include <functional>
#include <map>
#include <string>

// The application object's base. The program defines one static object of
// a derived class; AfxWinMain starts the toolkit and calls its InitInstance.
class CWinApp {
public:
  // A null name takes the application title, IDS_APP_TITLE.
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Start-up; FALSE ends the program without a message loop.
  virtual BOOL InitInstance();
  // End; its result is the exit code.
  virtual int ExitInstance();

  // The application's message map.
  void MapCommand(unsigned id, std::function<void()> handler);
  // Runs the handler of a command; true when there was one.
  bool OnCommand(unsigned id);

  std::string m_pszAppName;

private:
  std::map<unsigned, std::function<void()>> m_commands;
};

// The one application object, or null before it exists.
CWinApp* AfxGetApp();

// The program's entry: makes the toolkit application, installs the message
// box, runs InitInstance and, when it returns TRUE, the event loop. Returns
// the exit code.
int AfxWinMain(int argc, char** argv);

// Stands in for loading the rich-edit library; true when its control can be
// made.
bool AfxInitRichEdit();
