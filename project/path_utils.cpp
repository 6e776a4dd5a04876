#include "project/path_utils.h"

namespace {
// Position of the last c in text when it is neither first nor last.
std::string::size_type InnerLast(const std::string& text, char c) {
  auto p = text.find_last_of(c);
  if (p == std::string::npos || p == 0 || p + 1 >= text.size())
    return std::string::npos;
  return p;
}
} // namespace

std::string GetDirectoryOf(const std::string& path) {
  auto p = InnerLast(path, '/');
  return p == std::string::npos ? std::string() : path.substr(0, p);
}

std::string GetFolderWithBackslash(const std::string& path) {
  auto p = InnerLast(path, '/');
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string StripExtension(const std::string& name) {
  auto p = InnerLast(name, '.');
  return p == std::string::npos ? name : name.substr(0, p);
}
