#pragma once

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Answers the modal dialogs a test provokes, in order, for the life of the
// object; records the template of each dialog shown. A dialog beyond the
// given answers is closed with IDCANCEL and counts as unexpected.
class ModalAnswers {
public:
  using Answer = std::function<void(CDialog&)>;

  explicit ModalAnswers(std::vector<Answer> answers = {}) : m_answers(answers.begin(), answers.end()) {
    m_previous = CDialog::SetModalHook([this](CDialog& dialog) {
      shown.push_back(dialog.GetTemplateId());
      if (m_answers.empty()) {
        ++unexpected;
        dialog.EndDialog(IDCANCEL);
        return;
      }
      Answer answer = std::move(m_answers.front());
      m_answers.pop_front();
      answer(dialog);
    });
  }
  ~ModalAnswers() { CDialog::SetModalHook(m_previous); }

  void Add(Answer answer) { m_answers.push_back(std::move(answer)); }
  // An answer that clicks the button with the given id.
  static Answer Click(int id) {
    return [id](CDialog& dialog) { dialog.ClickDlgItem(id); };
  }

  std::vector<int> shown;
  int unexpected = 0;

private:
  std::deque<Answer> m_answers;
  CDialog::ModalHook m_previous;
};

// Answers the message boxes a test provokes with the given answers, in order
// (IDOK beyond them), for the life of the object; records each text and
// button set.
class MessageAnswers {
public:
  explicit MessageAnswers(std::vector<int> answers) : m_answers(answers.begin(), answers.end()) {
    m_previous = SetMessageBoxHandler([this](const std::string& text, unsigned type) {
      asked.emplace_back(text, type);
      if (m_answers.empty())
        return static_cast<int>(IDOK);
      const int answer = m_answers.front();
      m_answers.pop_front();
      return answer;
    });
  }
  ~MessageAnswers() { SetMessageBoxHandler(m_previous); }

  std::vector<std::pair<std::string, unsigned>> asked;

private:
  std::deque<int> m_answers;
  MessageBoxHandler m_previous;
};
