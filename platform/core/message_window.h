#pragma once

#include "platform/core/window_messages.h"

#include <functional>
#include <string>

// The answer to a sent message, taken out of the window procedure so that
// it can be given later. Without Answer the sender gets no answer (0).
class CPendingAnswer {
public:
  CPendingAnswer() = default;
  explicit CPendingAnswer(int fd) : m_fd(fd) {}
  CPendingAnswer(CPendingAnswer&& other) noexcept;
  CPendingAnswer& operator=(CPendingAnswer&& other) noexcept;
  ~CPendingAnswer();

  bool IsPending() const { return m_fd >= 0; }
  // Gives the sender its answer; does nothing after the first time.
  void Answer(LRESULT result);

private:
  int m_fd = -1;
};

// A window that answers messages from other processes of the same user.
// Messages arrive on a socket the owner watches (GetFd becomes readable);
// DispatchPending then hands each to the window procedure in arrival order.
// Messages from another user are dropped unread.
class CMessageWindow {
public:
  // Returns the answer to a sent message; for posted ones it is ignored.
  using Procedure = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

  CMessageWindow() = default;
  ~CMessageWindow();
  CMessageWindow(const CMessageWindow&) = delete;
  CMessageWindow& operator=(const CMessageWindow&) = delete;

  // Registers the window so that EnumWindows lists it. Returns false when
  // the private folder or the socket cannot be made.
  bool Create(Procedure procedure);
  // Unregisters the window; messages still waiting are dropped.
  void Destroy();

  HWND GetSafeHwnd() const { return m_hwnd; }
  // Readable while messages wait; -1 when there is no window.
  int GetFd() const { return m_fd; }

  // Handles the messages waiting now. WM_QUIT is handed to the procedure,
  // then the window is destroyed and false returned, so nothing after it is
  // answered. True otherwise.
  bool DispatchPending();

  // Inside the procedure, for a sent message: the answer is given later
  // through the returned object and the procedure's result is not sent.
  CPendingAnswer DeferAnswer();

private:
  Procedure m_procedure;
  // Kept from Create, so a window served on another thread than the one
  // that made it never reads the environment (which that one may change).
  std::string m_path;
  HWND m_hwnd = 0;
  int m_fd = -1;
  int m_current = -1; // connection of the sent message being handled
};
