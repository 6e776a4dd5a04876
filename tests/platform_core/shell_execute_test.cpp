#include "platform/core/shell_execute.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace {

std::string Executable(const TempDir& dir, const std::string& name, const std::string& text) {
  std::string path = dir.Write(name, text);
  ::chmod(path.c_str(), 0755);
  return path;
}

TEST(ShellExecute, StartsTheProgramFromItsPathWithNoShellAndNoArguments) {
  TempDir dir;
  // A name a shell would take apart; the program writes its argument count.
  std::string program = Executable(dir, "a b;$(touch x)", "#!/bin/sh\necho $# > \"$0.out\"\n");
  EXPECT_GT(ShellExecute(0, "open", program.c_str(), nullptr, nullptr, SW_SHOWNORMAL), 32);
  std::string out = program + ".out";
  for (int i = 0; i < 400 && ReadBytes(out).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ReadBytes(out), "0\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "x"));
}

struct FailureCase {
  const char* what;
  const char* verb;
  std::string file; // relative to the test folder
  const char* parameters;
  std::intptr_t result;
};

TEST(ShellExecute, FailuresAreThirtyTwoOrLess) {
  TempDir dir;
  dir.Write("plain.txt", "text");
  Executable(dir, "garbage", std::string("\x7f\x01\x02\x03not a program", 17));
  Executable(dir, "tool", "#!/bin/sh\n");
  const FailureCase cases[] = {
      {"missing", "open", "missing", nullptr, SE_ERR_FNF},
      {"under a file", "open", "plain.txt/x", nullptr, SE_ERR_PNF},
      {"a folder", "open", "", nullptr, SE_ERR_ACCESSDENIED},
      {"not executable", "open", "plain.txt", nullptr, SE_ERR_ACCESSDENIED},
      {"unknown format", "open", "garbage", nullptr, SE_ERR_BAD_FORMAT},
      {"other verb", "print", "tool", nullptr, SE_ERR_NOASSOC},
      {"parameters", "open", "tool", "--evil", SE_ERR_NOASSOC},
  };
  for (const FailureCase& c : cases) {
    std::string path = dir / c.file;
    EXPECT_EQ(ShellExecute(0, c.verb, path.c_str(), c.parameters, nullptr, SW_SHOWNORMAL), c.result)
        << c.what;
  }
  EXPECT_EQ(ShellExecute(0, "open", "", nullptr, nullptr, SW_SHOWNORMAL), SE_ERR_FNF);
}

} // namespace
