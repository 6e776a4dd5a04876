#pragma once

// The framework's truth type and the window-message constants that the
// wizard code names.

#include "platform/core/command_ids.h"
#include "platform/core/win_types.h"

// Mouse-message key flags.
enum : unsigned { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };

// Notification codes of control commands.
enum : unsigned { BN_CLICKED = 0, EN_CHANGE = 0x300 };

// System commands.
enum : unsigned {
  SC_MINIMIZE = 0xF020,
  SC_MAXIMIZE = 0xF030,
  SC_CLOSE = 0xF060,
  SC_MOVE = 0xF010,
  SC_RESTORE = 0xF120,
};

// Window styles the sheet adds to itself.
enum : unsigned { WS_MINIMIZEBOX = 0x00020000, WS_SYSMENU = 0x00080000 };
