#include "platform/ui/command_dispatch.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/text_codec.h"

#include <new>

namespace {
constexpr const char* kOutOfMemory = "There is not enough memory to finish this. Your work is kept.";
} // namespace

void RunCommandHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const CFileException& error) {
    AfxMessageBox(CFileException::Describe(error.m_cause, AnsiFromPath(error.m_fileName)), MB_OK);
  } catch (const std::bad_alloc&) {
    AfxMessageBox(kOutOfMemory, MB_OK);
  }
}
