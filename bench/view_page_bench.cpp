// Time from ViewPage to the viewer's answer that the page is shown, with the
// real viewer program (start, search, open, page load), against the least a
// Qt WebEngine program does to show the same page (minimal_webengine: start
// to loadFinished, default settings). Each repetition times both, one after
// the other, so both see the same machine. Run it on a display, e.g. under
// xvfb-run; the medians and their ratio are the figures.
#include "project/page_viewer.h"

#include "project/web_project.h"
#include "tests/support/viewer_env.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from starting the minimal program until it says "loaded", or a
// negative value when it did not within 30 s.
double MinimalUntilLoaded(const std::string& page) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::string program = FOLIVO_MINIMAL_WEBENGINE;
  char* argv[] = {program.data(), const_cast<char*>(page.c_str()), nullptr};
  pid_t pid = 0;
  const auto start = Clock::now();
  int error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  double took = -1;
  std::string said;
  pollfd p{out[0], POLLIN, 0};
  while (error == 0 && said.find('\n') == std::string::npos && ::poll(&p, 1, 30000) > 0) {
    char bytes[64];
    ssize_t n = ::read(out[0], bytes, sizeof bytes);
    if (n <= 0)
      break;
    said.append(bytes, static_cast<std::size_t>(n));
  }
  if (said.rfind("loaded\n", 0) == 0)
    took = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(out[0]);
  if (error == 0) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
  return took;
}

void BM_ViewPageAgainstMinimalWebEngine(benchmark::State& state) {
  ViewerEnv env;
  env.UseViewer(FOLIVO_VIEWER_DIR, "/folivo-viewer");
  TempDir project;
  std::string page =
      project.Write("index.htm", "<html><head><title>Bench</title><link rel=stylesheet href=style.css></head>"
                                 "<body><h1>Headline</h1><p>Some text of a pupil.</p></body></html>");
  project.Write("style.css", "body { font-family: sans-serif; } h1 { color: navy; }");
  CWebProject record;
  record.m_folder = project.Path();
  for (auto _ : state) {
    double minimal = MinimalUntilLoaded(page);
    auto start = Clock::now();
    record.ViewPage(-1);
    double viewPage = std::chrono::duration<double>(Clock::now() - start).count();
    // The next repetition starts on a machine without this viewer.
    const int viewer = GetWindowProcessId(g_viewerWnd);
    record.CloseViewer();
    ViewerEnv::WaitForExit(viewer, 10);
    if (!env.m_messages.empty() || minimal < 0) {
      state.SkipWithError(env.m_messages.empty() ? "the minimal program did not load the page"
                                                 : env.m_messages.front().c_str());
      break;
    }
    state.SetIterationTime(viewPage);
    state.counters["minimal_ms"] = minimal * 1000;
    state.counters["viewpage_ms"] = viewPage * 1000;
  }
}

BENCHMARK(BM_ViewPageAgainstMinimalWebEngine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

// Prints, after the usual table, the ratio of the medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.aggregate_name == "median") {
        m_minimal = run.counters.at("minimal_ms");
        m_viewPage = run.counters.at("viewpage_ms");
      }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (m_minimal > 0)
      std::printf("ViewPage median %.0f ms, minimal WebEngine program median %.0f ms: ratio %.2f\n",
                  m_viewPage, m_minimal, m_viewPage / m_minimal);
  }

private:
  double m_minimal = 0;
  double m_viewPage = 0;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
