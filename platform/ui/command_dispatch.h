#pragma once

#include <functional>
#include <string>

// Runs one handler of a user action. A file exception that escapes it is
// reported once in a message box with the sentence that names the file; the
// rest of that handler does not run. Running out of memory ends the handler
// the same way, with a message that says so, so the program and the user's
// work stay. Other exceptions pass through.
void RunCommandHandler(const std::function<void()>& handler);

// Runs action and returns the sentence RunCommandHandler would show for the
// file exception or the shortage of memory that ended it, without showing
// it; empty when action finished. Other exceptions pass through.
std::string RunAndDescribeFailure(const std::function<void()>& action);
