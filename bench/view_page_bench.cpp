// Time from ViewPage to the viewer's answer that the page is shown, with the
// real viewer program (start, search, open, page load). Run it on a display,
// e.g. under xvfb-run; the median of the repetitions is the figure.
#include "project/page_viewer.h"

#include "project/web_project.h"
#include "tests/support/viewer_env.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_ViewPageUntilShown(benchmark::State& state) {
  ViewerEnv env;
  env.UseViewer(FOLIVO_VIEWER_DIR, "/folivo-viewer");
  TempDir project;
  project.Write("index.htm", "<html><head><title>Bench</title><link rel=stylesheet href=style.css></head>"
                             "<body><h1>Headline</h1><p>Some text of a pupil.</p></body></html>");
  project.Write("style.css", "body { font-family: sans-serif; } h1 { color: navy; }");
  CWebProject record;
  record.m_folder = project.Path();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    record.ViewPage(-1);
    auto took = std::chrono::steady_clock::now() - start;
    if (!env.m_messages.empty()) {
      state.SkipWithError(env.m_messages.front().c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(took).count());
  }
  record.CloseViewer();
}

BENCHMARK(BM_ViewPageUntilShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
