#pragma once

// For runs of the program without a person at the screen (tests): when the
// environment variable FOLIVO_MESSAGE_LOG names a file, every message box
// appends its text and a line break to that file instead of showing, and is
// answered at once with its first button (OK or Yes). Without the variable
// nothing changes.
void InstallMessageLogFromEnvironment();
