/*
 * Runs SessionBusCanBeFound over a table of addresses, runtime folders and search paths. Folders
 * builds the real files and the socket that the cases point at, and must outlive the table, since
 * the lookups go to the disk.
 */
#include "platform/ui/session_bus_search.h"
#include "tests/support/temp_dir.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// A folder with a listening bus socket, one with a plain file in its place,
// one with a runnable dbus-launch and one with a dbus-launch that cannot run.
struct Folders {
  // Declared first because the initialisers of the paths below use it; members are set up in the
  // order of declaration.
  TempDir dir;
  std::string withSocket = dir / "run-socket";
  std::string withFile = dir / "run-file";
  std::string withLauncher = dir / "bin-launcher";
  std::string withDataFile = dir / "bin-data";
  std::string empty = dir / "bin-empty";
  int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);

  Folders() {
    for (const std::string& folder : {withSocket, withFile, withLauncher, withDataFile, empty})
      std::filesystem::create_directories(folder);
    // Binding creates the socket file, so the folder has to exist by now. The zeroed address and
    // the copy of at most size - 1 characters keep the path terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string bus = withSocket + "/bus";
    std::strncpy(address.sun_path, bus.c_str(), sizeof address.sun_path - 1);
    ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    dir.Write("run-file/bus", "");
    dir.Write("bin-data/dbus-launch", "");
    // The execute permission is what sets this launcher apart from the plain file in bin-data.
    std::filesystem::permissions(dir.Write("bin-launcher/dbus-launch", "#!/bin/sh\n"),
                                 std::filesystem::perms::owner_all);
  }
  ~Folders() { ::close(socketFd); }
};

TEST(SessionBusSearch, ABusIsLookedForOnlyWhereOneCanBeFound) {
  Folders folders;
  struct Case {
    const char* name;
    const char* address;
    std::string runtimeDir;
    std::string searchPath;
    bool found;
  };
  // In the first case the address alone decides, as both other places are empty. An empty address
  // counts like a null one, and the last search path has an empty entry between its colons.
  const Case cases[] = {
      {"address given", "unix:path=/run/user/1000/bus", "", "", true},
      {"bus socket in the runtime folder", nullptr, folders.withSocket, folders.empty, true},
      {"a plain file named bus", nullptr, folders.withFile, folders.empty, false},
      {"launcher in a later folder", "", "", folders.empty + ":" + folders.withLauncher, true},
      {"launcher that cannot run", nullptr, "", folders.withDataFile, false},
      {"nothing anywhere", nullptr, folders.empty, folders.empty + "::" + folders.withDataFile, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SessionBusCanBeFound(c.address, c.runtimeDir.c_str(), c.searchPath), c.found) << c.name;
}

} // namespace
