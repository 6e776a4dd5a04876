#pragma once

#include "platform/core/window_messages.h"

#include <cstdint>

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;

// Failure results of ShellExecute (all 32 or less).
inline constexpr std::intptr_t SE_ERR_OOM = 0;
inline constexpr std::intptr_t SE_ERR_FNF = 2;
inline constexpr std::intptr_t SE_ERR_PNF = 3;
inline constexpr std::intptr_t SE_ERR_ACCESSDENIED = 5;
inline constexpr std::intptr_t SE_ERR_BAD_FORMAT = 11;
inline constexpr std::intptr_t SE_ERR_NOASSOC = 31;

// Starts the program at file as the shell's "open" verb does: spawned
// straight from its path, no shell and no arguments, in a session of its
// own, with this process's environment and working folder (or directory
// when one is given). Returns a value above 32 once the program runs.
// Fails with SE_ERR_FNF or SE_ERR_PNF when file or its folder does not
// exist, SE_ERR_ACCESSDENIED when it is not a runnable regular file,
// SE_ERR_BAD_FORMAT when the system cannot run it, SE_ERR_NOASSOC for any
// verb but "open" or any parameters, SE_ERR_OOM when no process can be made.
// owner and showCommand change nothing here. Children that have ended are
// reaped on later calls.
std::intptr_t ShellExecute(HWND owner, const char* verb, const char* file, const char* parameters,
                           const char* directory, int showCommand);

// ShellExecute that also tells the started program's process id.
struct SHELLEXECUTEINFO {
  HWND hwnd = 0;
  const char* lpVerb = nullptr;
  const char* lpFile = nullptr;
  const char* lpParameters = nullptr;
  const char* lpDirectory = nullptr;
  int nShow = SW_SHOWNORMAL;
  std::intptr_t hInstApp = 0; // ShellExecute's result
  int processId = 0;          // the started program, 0 on failure
};
// TRUE when the program runs (hInstApp above 32).
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);

// True once a program this process started has ended (it is reaped then),
// or when pid is not such a program.
bool HasProcessEnded(int pid);

// Ends a program this process started, stopped (SIGSTOP) or not: asks it to
// end, and kills it when it has not within waitMs. Waits for it to end.
void EndProcess(int pid, int waitMs = 1000);
