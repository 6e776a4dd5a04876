// Time from starting the wizard program to its sheet window's first paint
// (the welcome page), beside the same for a minimal Qt Widgets window of the
// wizard's size (minimal_widgets), both watched from outside through the X
// Damage extension. The two programs start alternately, one at a time, and
// the medians and their ratio are printed. Run it on a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/startup_bench
// --quick (or FOLIVO_BENCH_QUICK=1) makes it a short run of two pairs.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The caption of both windows.
constexpr const char* kCaption = "Folivo";
// Single starts vary by some 15 %; the medians of this many settle the
// ratio to about 0.02.
constexpr int kPairs = 41;
constexpr int kQuickPairs = 2;

bool HasCaption(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr)
    return false;
  bool same = std::strcmp(name, kCaption) == 0;
  XFree(name);
  return same;
}

struct Start {
  double seconds = -1; // negative: no paint within 10 s
  int width = 0;
  int height = 0;
};

// Starts the program and waits for the first damage to its window with
// the caption.
Start StartUntilPainted(Display* display, int damageEvent, std::vector<std::string> arguments) {
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  Start result;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    return result;

  std::vector<Damage> damages;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (result.seconds < 0) {
    if (XPending(display) == 0 && poll(&connection, 1, 10000) <= 0)
      break;
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify) {
      // Watched from creation on, so no paint comes before the watch.
      damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
    } else if (event.type == damageEvent + XDamageNotify) {
      auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
      if (HasCaption(display, notify->drawable)) {
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, notify->drawable, &attributes)) {
          result.width = attributes.width;
          result.height = attributes.height;
        }
      }
    }
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XSelectInput(display, root, NoEventMask);
  XSync(display, True);
  return result;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
  const char* quickEnv = std::getenv("FOLIVO_BENCH_QUICK");
  const bool quick =
      (argc > 1 && std::strcmp(argv[1], "--quick") == 0) || (quickEnv && *quickEnv && *quickEnv != '0');
  const int pairs = quick ? kQuickPairs : kPairs;
  // Both programs get a runtime folder of their own when there is none.
  struct Runtime {
    char path[32] = "/tmp/startup_bench-XXXXXX";
    bool own = std::getenv("XDG_RUNTIME_DIR") == nullptr && ::mkdtemp(path) != nullptr;
    Runtime() {
      if (own)
        ::setenv("XDG_RUNTIME_DIR", path, 1);
    }
    ~Runtime() {
      if (own)
        std::filesystem::remove_all(path);
    }
  } runtime;

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_bench: no display: run it under xvfb-run -a\n");
    return 1;
  }
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "startup_bench: the display has no Damage extension\n");
    return 1;
  }
  // Failed damage requests for windows already gone are no error here.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

  // The wizard's size on this screen, from a first start that is not
  // counted (it also warms the file cache for both).
  const Start first = StartUntilPainted(display, damageEvent, {FOLIVO_PROGRAM});
  if (first.seconds < 0) {
    std::fprintf(stderr, "startup_bench: the wizard painted no window within 10 s\n");
    return 1;
  }
  const std::vector<std::string> anchor = {FOLIVO_MINIMAL_WIDGETS, std::to_string(first.width),
                                           std::to_string(first.height)};
  StartUntilPainted(display, damageEvent, anchor);

  std::vector<double> wizard;
  std::vector<double> minimal;
  for (int i = 0; i < pairs; ++i) {
    // Each goes first in every other pair.
    for (int turn = 0; turn < 2; ++turn) {
      const bool wizardTurn = (turn == 0) == (i % 2 == 0);
      const Start s = wizardTurn ? StartUntilPainted(display, damageEvent, {FOLIVO_PROGRAM})
                                 : StartUntilPainted(display, damageEvent, anchor);
      if (s.seconds < 0) {
        std::fprintf(stderr, "startup_bench: %s painted no window within 10 s\n",
                     wizardTurn ? "the wizard" : "the minimal window");
        return 1;
      }
      (wizardTurn ? wizard : minimal).push_back(s.seconds * 1000);
    }
  }
  XCloseDisplay(display);

  const double wizardMs = Median(wizard);
  const double minimalMs = Median(minimal);
  std::printf("start-up to first paint, median of %d, window %d x %d\n", pairs, first.width, first.height);
  std::printf("  folivo           %7.1f ms\n", wizardMs);
  std::printf("  minimal widgets  %7.1f ms\n", minimalMs);
  std::printf("  ratio            %7.2f (target at most 1.25)\n", wizardMs / minimalMs);
  return 0;
}
