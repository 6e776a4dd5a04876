/*
 * Starts small shell scripts from a temporary folder and checks the results of ShellExecute and
 * ShellExecuteEx, for success and for each kind of failure. A started program runs alongside the
 * test, so the tests wait in short steps for a file it writes or for its end. The process id
 * filled in by ShellExecuteEx is then handed to HasProcessEnded and EndProcess.
 */
#include "platform/core/shell_execute.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace {

// Replaces a file of the same name, which lets a loop reuse one path for different scripts.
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
  // The shell creates the output file before echo writes to it, so the wait is for content, not
  // for the file. It gives up after 400 steps of 5 ms, about two seconds.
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
  // Has the execute permission but neither a #! line nor a program header, so only its format can
  // be the reason for failing.
  Executable(dir, "garbage", std::string("\x7f\x01\x02\x03not a program", 17));
  // Would start normally, so the two cases using it fail because of the verb or the parameters.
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
    // An empty name gives the test folder itself.
    std::string path = dir / c.file;
    EXPECT_EQ(ShellExecute(0, c.verb, path.c_str(), c.parameters, nullptr, SW_SHOWNORMAL), c.result)
        << c.what;
  }
  // Kept out of the table, where the folder would be put in front of the empty path.
  EXPECT_EQ(ShellExecute(0, "open", "", nullptr, nullptr, SW_SHOWNORMAL), SE_ERR_FNF);
}

} // namespace

namespace {

// Signal 0 delivers nothing and only checks the id. An ended child that nobody has waited for
// still counts as existing.
bool Exists(int pid) {
  return ::kill(pid, 0) == 0;
}

// A started program is watched by its process id and can be ended, also
// when it ignores the polite request to stop.
TEST(ShellExecuteEx, GivesTheProcessThatCanBeWatchedAndEnded) {
  TempDir dir;
  // Each says it is ready once it runs as it will.
  for (const char* script : {"#!/bin/sh\n: > \"$0.ready\"\nexec sleep 30\n",
                             "#!/bin/sh\ntrap '' TERM\n: > \"$0.ready\"\nwhile :; do sleep 0.05; done\n"}) {
    SHELLEXECUTEINFO info;
    info.lpVerb = "open";
    std::string program = Executable(dir, "runs", script);
    // Both rounds use the same name. A file left from the first would end the wait early, and the
    // second script could be signalled before its trap is set.
    std::filesystem::remove(program + ".ready");
    info.lpFile = program.c_str();
    ASSERT_TRUE(ShellExecuteEx(&info)) << script;
    ASSERT_GT(info.processId, 0);
    for (int i = 0; i < 400 && !std::filesystem::exists(program + ".ready"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(HasProcessEnded(info.processId));
    EndProcess(info.processId, 300);
    // Asked before HasProcessEnded, so it shows that EndProcess itself left no ended child behind.
    EXPECT_FALSE(Exists(info.processId)) << script;
    EXPECT_TRUE(HasProcessEnded(info.processId));
  }

  SHELLEXECUTEINFO quick;
  std::string program = Executable(dir, "quick", "#!/bin/sh\nexit 0\n");
  quick.lpFile = program.c_str();
  ASSERT_TRUE(ShellExecuteEx(&quick));
  for (int i = 0; i < 400 && !HasProcessEnded(quick.processId); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Asked again after the loop has seen the end: the answer must stay true once the process is
  // gone.
  EXPECT_TRUE(HasProcessEnded(quick.processId));

  SHELLEXECUTEINFO missing;
  std::string absent = dir / "absent";
  missing.lpFile = absent.c_str();
  EXPECT_FALSE(ShellExecuteEx(&missing));
  EXPECT_EQ(missing.hInstApp, SE_ERR_FNF);
  EXPECT_EQ(missing.processId, 0);
}

} // namespace
