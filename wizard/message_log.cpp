/*
 * Turns message boxes into lines appended to a log file when an environment variable names one.
 */
#include "wizard/message_log.h"

#include "platform/core/message_box.h"

#include <cstdlib>
#include <fstream>
#include <string>

void InstallMessageLogFromEnvironment() {
  const char* log = std::getenv("FOLIVO_MESSAGE_LOG");
  if (!log || !*log)
    return;
  SetMessageBoxHandler([path = std::string(log)](const std::string& text, unsigned type) {
    std::ofstream(path, std::ios::binary | std::ios::app) << text << '\n';
    // The low four bits hold the button set, so an icon flag added to MB_YESNO still gives IDYES.
    unsigned buttons = type & 0xF;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
  });
}
