#pragma once

#include "platform/core/message_box.h"

#include <string>
#include <vector>

// Records message boxes instead of showing them, for the life of the object,
// and answers each with answer.
class MessageRecorder {
public:
  explicit MessageRecorder(int answer = IDOK) {
    m_previous = SetMessageBoxHandler([this, answer](const std::string& text, unsigned) {
      messages.push_back(text);
      return answer;
    });
  }
  ~MessageRecorder() { SetMessageBoxHandler(m_previous); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<std::string> messages;

private:
  MessageBoxHandler m_previous;
};
