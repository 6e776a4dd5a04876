#pragma once

#include <string_view>

// Whether libdbus can find a session bus: an address in the environment, a
// bus socket in the runtime folder, or dbus-launch somewhere on searchPath
// (a colon-separated list of folders) to start one.
bool SessionBusCanBeFound(const char* address, const char* runtimeDir, std::string_view searchPath);

// Where no session bus can be found, tells libdbus so through its address
// variable (an address it does not know, so no connection is tried): its own
// search would fork the whole program to run a dbus-launch that is not
// there. The viewer inherits it. Call it before any thread starts, as it
// sets the environment.
void SkipHopelessSessionBusSearch();
