#pragma once

#include <functional>

// Runs one handler of a user action. A file exception that escapes it is
// reported once in a message box with the sentence that names the file; the
// rest of that handler does not run. Running out of memory ends the handler
// the same way, with a message that says so, so the program and the user's
// work stay. Other exceptions pass through.
void RunCommandHandler(const std::function<void()>& handler);
