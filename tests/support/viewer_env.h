#pragma once

#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <string>
#include <vector>

// Gives the test its own private runtime folder (so its windows and its
// temporary folder are its own), a log for stand-in viewers, and records
// message boxes. Viewers still running at the end are killed.
class ViewerEnv {
public:
  ViewerEnv();
  ~ViewerEnv();
  ViewerEnv(const ViewerEnv&) = delete;
  ViewerEnv& operator=(const ViewerEnv&) = delete;

  // Makes folder the WebData folder and the words of entries its list.
  void UseViewer(const std::string& folder, const std::string& entries);

  std::string TempFilePath() const;
  std::string Log() const { return ReadBytes(m_log); }
  // The pids that logged "<event>" (in order).
  std::vector<int> PidsThatLogged(const std::string& event) const;
  // Waits up to seconds for the process (a child of this one) to end.
  static bool WaitForExit(int pid, double seconds);

  TempDir m_dir;
  std::string m_log;
  MessageRecorder m_recorder;
  std::vector<std::string>& m_messages = m_recorder.messages;
};
