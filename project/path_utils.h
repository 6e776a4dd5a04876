#pragma once

#include <string>

// Path helpers on the platform separator '/'.

// The folder of path without its trailing separator; empty when the last
// separator is the first or the last character, or there is none.
std::string GetDirectoryOf(const std::string& path);

// The folder of path with its trailing separator; empty under the same rule.
std::string GetFolderWithBackslash(const std::string& path);

// name without the part from its last '.'; unchanged when that dot is the
// first or the last character, or there is none.
std::string StripExtension(const std::string& name);
