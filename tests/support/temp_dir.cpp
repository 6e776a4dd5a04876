/*
 * Gives each test a folder with a unique name and helpers to write and read whole files in binary,
 * so bytes arrive unchanged.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <sstream>
#include <vector>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "folivo-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkdtemp replaces the X characters in place, so it needs a writable, terminated buffer.
  name.push_back('\0');
  if (!mkdtemp(name.data()))
    throw std::runtime_error("cannot create a temporary folder");
  m_path = name.data();
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A test may have taken away rights on the folder, and without them its content could not be
  // removed. The error codes keep the destructor from throwing.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::string path = *this / name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
