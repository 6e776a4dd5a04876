/*
 * Looks for a way to a session bus in rising order of cost: the address, then the socket, then a
 * walk over the search path. If all three fail, the environment is changed so that libdbus does
 * not search again.
 */
#include "platform/ui/session_bus_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {
// Where libdbus runs dbus-launch from before it searches the PATH.
constexpr std::string_view kLauncherFolder = "/usr/bin";
constexpr const char* kNoBus = "disabled:";
} // namespace

bool SessionBusCanBeFound(const char* address, const char* runtimeDir, std::string_view searchPath) {
  if (address && *address)
    return true;
  struct stat status {};
  // A plain file or folder named bus does not count.
  if (runtimeDir && *runtimeDir && ::stat((std::string(runtimeDir) + "/bus").c_str(), &status) == 0 &&
      S_ISSOCK(status.st_mode))
    return true;
  while (!searchPath.empty()) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view folder = searchPath.substr(0, colon);
    searchPath.remove_prefix(colon == std::string_view::npos ? searchPath.size() : colon + 1);
    // An empty entry is the working folder, as for execvp.
    const std::string launcher = std::string(folder.empty() ? "." : folder) + "/dbus-launch";
    if (::access(launcher.c_str(), X_OK) == 0)
      return true;
  }
  return false;
}

void SkipHopelessSessionBusSearch() {
  const char* path = std::getenv("PATH");
  const std::string searchPath = std::string(kLauncherFolder) + ":" + (path ? path : "/bin:/usr/bin");
  // An address variable that is set but empty counts as no address, so setenv has to overwrite it.
  if (!SessionBusCanBeFound(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"),
                            searchPath))
    ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
}
