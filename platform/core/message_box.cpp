/*
 * Routes message boxes through one replaceable handler, with standard error as the fallback.
 */
#include "platform/core/message_box.h"

#include <cstdio>
#include <utility>

namespace {
MessageBoxHandler& Handler() {
  // Built on first use, so it is ready even during static initialization.
  static MessageBoxHandler handler;
  return handler;
}
} // namespace

int AfxMessageBox(const std::string& text, unsigned type) {
  if (Handler())
    return Handler()(text, type);
  std::fprintf(stderr, "Folivo: %s\n", text.c_str());
  return IDOK;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}
