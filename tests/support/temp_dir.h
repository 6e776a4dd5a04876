#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return m_path; }
  std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }
  // Writes bytes to a file below the folder (parents created) and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;

private:
  std::string m_path;
};

// The whole content of a file, or empty when it cannot be read.
std::string ReadBytes(const std::string& path);
