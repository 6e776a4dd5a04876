// Time from starting the wizard program to its sheet window's first paint
// (the welcome page), watched from outside through the X Damage extension.
// Run it on a display, e.g. under xvfb-run; the median is the figure.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The sheet's caption.
constexpr const char* kCaption = "Folivo";

bool HasCaption(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr)
    return false;
  bool same = std::strcmp(name, kCaption) == 0;
  XFree(name);
  return same;
}

// Starts the program and waits for the first damage to its visible
// top-level window; the elapsed seconds, or a negative value on failure.
double StartUntilPainted(Display* display, int damageEvent) {
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  char program[] = FOLIVO_PROGRAM;
  char* argv[] = {program, nullptr};
  pid_t pid = 0;
  auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
    return -1;

  std::vector<Damage> damages;
  double took = -1;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (took < 0) {
    if (XPending(display) == 0 && poll(&connection, 1, 10000) <= 0)
      break;
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify) {
      // Watched from creation on, so no paint comes before the watch.
      damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
    } else if (event.type == damageEvent + XDamageNotify) {
      auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
      if (HasCaption(display, notify->drawable))
        took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XSelectInput(display, root, NoEventMask);
  XSync(display, True);
  return took;
}

void BM_StartUntilWelcomePainted(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    XCloseDisplay(display);
    state.SkipWithError("the display has no Damage extension");
    return;
  }
  // Failed damage requests for windows already gone are no error here.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  for (auto _ : state) {
    double took = StartUntilPainted(display, damageEvent);
    if (took < 0) {
      // Printed as well: a failed repetition stops the statistics.
      std::fprintf(stderr, "the program painted no window within 10 s\n");
      state.SkipWithError("the program painted no window within 10 s");
      break;
    }
    state.SetIterationTime(took);
  }
  XCloseDisplay(display);
}

BENCHMARK(BM_StartUntilWelcomePainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
