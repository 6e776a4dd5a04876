/*
 * Starts programs straight from their path with posix_spawn and remembers their process ids until
 * they are reaped. Spawn adds a child to g_children; a later start, HasProcessEnded or EndProcess
 * takes it out once waitpid has collected it. An ended child keeps its id until it is waited for,
 * so the list is what ties a pid to a program started here.
 */
#include "platform/core/shell_execute.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Guards g_children and the waitpid calls that go with it. It is not recursive, and
// HasProcessEnded locks it, so that function must not be called with the lock held.
std::mutex g_childMutex;
std::vector<pid_t> g_children;

void ReapEndedChildren() {
  std::lock_guard lock(g_childMutex);
  // With WNOHANG, waitpid gives 0 while the child still runs, its pid once reaped and -1 when
  // there is no such child; the last two both drop the entry.
  std::erase_if(g_children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Takes errno from stat as well as the return value of posix_spawn. Each result must stay at 32 or
// below, because ShellExecuteEx reads anything higher as success.
std::intptr_t ResultOfError(int error) {
  switch (error) {
  case ENOENT:
    return SE_ERR_FNF;
  case ENOTDIR:
    return SE_ERR_PNF;
  case ENOEXEC:
  case ELIBBAD:
    return SE_ERR_BAD_FORMAT;
  case ENOMEM:
  case EAGAIN:
    return SE_ERR_OOM;
  default:
    return SE_ERR_ACCESSDENIED;
  }
}

bool IsEmpty(const char* text) {
  return text == nullptr || text[0] == '\0';
}

std::intptr_t Spawn(const char* verb, const char* file, const char* parameters, const char* directory,
                    int& processId) {
  ReapEndedChildren();
  // A null verb counts as "open", but an empty one does not and is refused.
  if ((verb != nullptr && std::strcmp(verb, "open") != 0) || !IsEmpty(parameters))
    return SE_ERR_NOASSOC;
  if (IsEmpty(file))
    return SE_ERR_FNF;
  struct stat st {};
  if (::stat(file, &st) != 0)
    return ResultOfError(errno);
  if (!S_ISREG(st.st_mode) || ::access(file, X_OK) != 0)
    return SE_ERR_ACCESSDENIED;

  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_init(&actions);
  sigset_t none;
  sigemptyset(&none);
  sigset_t all;
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  // A blocked signal mask and ignored signals would otherwise pass through exec into the new
  // program. SIGKILL and SIGSTOP were taken out of the set because their handling cannot be
  // changed.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  // The mask and the default set take effect only with their flags given here.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  if (!IsEmpty(directory))
    posix_spawn_file_actions_addchdir_np(&actions, directory);

  char* argv[] = {const_cast<char*>(file), nullptr};
  pid_t pid = 0;
  int error = ::posix_spawn(&pid, file, &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0)
    return ResultOfError(error);
  std::lock_guard lock(g_childMutex);
  g_children.push_back(pid);
  processId = pid;
  // Any value above 32 would do; the process id travels separately in processId.
  return 42;
}

} // namespace

std::intptr_t ShellExecute(HWND owner, const char* verb, const char* file, const char* parameters,
                           const char* directory, int showCommand) {
  SHELLEXECUTEINFO info{owner, verb, file, parameters, directory, showCommand};
  ShellExecuteEx(&info);
  return info.hInstApp;
}

BOOL ShellExecuteEx(SHELLEXECUTEINFO* info) {
  info->processId = 0;
  info->hInstApp = Spawn(info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory, info->processId);
  return info->hInstApp > 32 ? TRUE : FALSE;
}

bool HasProcessEnded(int pid) {
  std::lock_guard lock(g_childMutex);
  auto it = std::find(g_children.begin(), g_children.end(), pid);
  // A pid already reaped by a later Spawn is no longer listed, so it counts as ended too.
  if (it == g_children.end())
    return true;
  if (::waitpid(pid, nullptr, WNOHANG) == 0)
    return false;
  g_children.erase(it);
  return true;
}

void EndProcess(int pid, int waitMs) {
  if (HasProcessEnded(pid))
    return;
  ::kill(pid, SIGTERM);
  ::kill(pid, SIGCONT); // a stopped program acts on the request only once it goes on
  // The steady clock keeps the deadline unaffected by changes to the system time. With waitMs 0, a
  // program still running at the next check is killed at once.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (!HasProcessEnded(pid)) {
    if (std::chrono::steady_clock::now() >= end) {
      ::kill(pid, SIGKILL);
      // This wait blocks, so the child is reaped before returning; other users of the list are
      // held up meanwhile.
      std::lock_guard lock(g_childMutex);
      ::waitpid(pid, nullptr, 0);
      std::erase(g_children, pid);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
