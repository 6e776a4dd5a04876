#include "platform/ui/command_dispatch.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <new>

void RunCommandHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const CFileException& error) {
    AfxMessageBox(CFileException::Describe(error.m_cause, error.m_fileName), MB_OK);
  } catch (const std::bad_alloc&) {
    AfxMessageBox(LoadResString(IDS_OUT_OF_MEMORY), MB_OK);
  }
}
