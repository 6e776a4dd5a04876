#pragma once

#include "platform/core/win_types.h"

#include <cstdint>

// Messages between processes, addressed to "windows" that other processes
// registered (see message_window.h). A window is a Unix domain socket in the
// user's private folder; its handle names the owning process and the window.

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HWND = std::uint64_t;

inline constexpr UINT WM_QUIT = 18;
inline constexpr UINT WM_USER = 0x400;

using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// How long SendMessage waits for an answer before it gives up.
inline constexpr int kSendMessageTimeoutMs = 10000;

// Calls proc with every registered window, newest first, until proc returns
// FALSE. Returns FALSE when proc stopped it, else TRUE.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam);

// Sends a message and waits up to timeoutMs for the answer, which goes to
// *result. Returns FALSE (and *result 0) when the window is gone, belongs to
// another user, or did not answer in time. A window that has not yet
// answered an earlier timed-out message counts as hung: later sends to it
// fail at once until it catches up.
BOOL SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int timeoutMs,
                        LRESULT* result);

// SendMessageTimeout with kSendMessageTimeoutMs; the answer, or 0 on failure.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Queues a message for the window without waiting for it to be handled.
// Returns FALSE when it could not be delivered.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The process that owns the window (0 for the null handle).
int GetWindowProcessId(HWND hwnd);
