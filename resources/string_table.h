#pragma once

#include <string>

// The text of string id in the string table (Windows-1252), or an empty
// string when the table has no such id.
std::string LoadResString(unsigned id);
