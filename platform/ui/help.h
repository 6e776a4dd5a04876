#pragma once

#include <functional>
#include <string>

// Windows Help stands in as an HTML file beside the program.
inline constexpr unsigned HELP_CONTENTS = 3;

// The application's help file: the program's path with the extension
// ".html".
std::string GetDefaultHelpFile();

// Shows the contents of helpFile. A missing file is reported in a message
// box; returns whether the help was shown.
bool WinHelp(const std::string& helpFile, unsigned command = HELP_CONTENTS, unsigned long data = 0);

// Replaces what opens an existing help file (tests); an empty function
// restores the default, the desktop's handler for HTML. Returns the
// previous one.
using HelpLauncher = std::function<bool(const std::string& helpFile)>;
HelpLauncher SetHelpLauncher(HelpLauncher launcher);
