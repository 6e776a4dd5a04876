#include "tests/support/viewer_env.h"

#include "platform/core/temp_folder.h"
#include "project/web_data.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

ViewerEnv::ViewerEnv() {
  std::string runtime = m_dir / "run";
  ::mkdir(runtime.c_str(), 0700);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  m_log = m_dir / "log";
  ::setenv("FOLIVO_STANDIN_LOG", m_log.c_str(), 1);
}

ViewerEnv::~ViewerEnv() {
  // The log can still be read here, as m_dir is removed only after this body. Waiting after the
  // kill leaves no zombie behind.
  for (int pid : PidsThatLogged("start")) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

void ViewerEnv::UseViewer(const std::string& folder, const std::string& entries) {
  std::snprintf(g_webDataFolder, sizeof g_webDataFolder, "%s", folder.c_str());
  ReadWebDataList(entries);
}

std::string ViewerEnv::TempFilePath() const {
  char folder[256];
  std::uint32_t n = GetTempPath(sizeof folder, folder);
  return std::string(folder, n) + "FolivoTemp.htm";
}

std::vector<int> ViewerEnv::PidsThatLogged(const std::string& event) const {
  std::vector<int> pids;
  std::istringstream lines(Log());
  std::string line;
  while (std::getline(lines, line)) {
    auto space = line.find(' ');
    // The whole rest of the line must match: "open" does not find "12 open /a", and atoi stops at
    // the space after the pid.
    if (space != std::string::npos && line.compare(space + 1, std::string::npos, event) == 0)
      pids.push_back(std::atoi(line.c_str()));
  }
  return pids;
}

bool ViewerEnv::WaitForExit(int pid, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    // ECHILD: already reaped by the program's own housekeeping.
    pid_t done = ::waitpid(pid, nullptr, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}
