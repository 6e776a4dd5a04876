#pragma once

#include <span>
#include <string>

// The text of string id in the string table (Windows-1252), or an empty
// string when the table has no such id.
std::string LoadResString(unsigned id);

// The text of string id with its "%1" replaced by argument.
std::string FormatResString(unsigned id, const std::string& argument);

struct ResString {
  unsigned id;
  const char* text;
};

// Every entry of the table, in id order.
std::span<const ResString> AllResStrings();
