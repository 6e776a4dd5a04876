#pragma once

// Ids of the framework's standard buttons and commands, shared by the
// message boxes, the dialog templates and the wizard sheet.
enum : int {
  // Dialog buttons and message-box answers.
  IDOK = 1,
  IDCANCEL = 2,
  IDYES = 6,
  IDNO = 7,
  IDHELP = 9,
  // The wizard sheet's own buttons.
  ID_WIZBACK = 0x3023,
  ID_WIZNEXT = 0x3024,
  ID_WIZFINISH = 0x3025,
};

// The controls of the platform's file dialogs: file-type label and list,
// file-name label and box.
enum : int {
  stc2 = 0x441,
  stc3 = 0x442,
  cmb1 = 0x470,
  edt1 = 0x480,
};

// The framework's Help command.
inline constexpr unsigned ID_HELP = 57670;
