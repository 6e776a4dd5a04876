/*
 * Runs a user action and turns a file exception or a shortage of memory into a sentence to show.
 */
#include "platform/ui/command_dispatch.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <new>

std::string RunAndDescribeFailure(const std::function<void()>& action) {
  try {
    action();
  } catch (const CFileException& error) {
    return CFileException::Describe(error.m_cause, error.m_fileName);
  } catch (const std::bad_alloc&) {
    return LoadResString(IDS_OUT_OF_MEMORY);
  }
  return {};
}

void RunCommandHandler(const std::function<void()>& handler) {
  // The box opens after the exception has unwound the handler, so its local objects are already
  // destroyed.
  if (const std::string failure = RunAndDescribeFailure(handler); !failure.empty())
    AfxMessageBox(failure, MB_OK);
}
