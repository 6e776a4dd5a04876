// Saving and opening a full project: every element filled, the two texts of
// each page 64 KB.
#include "project/web_project.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The process id in the name keeps simultaneous runs apart. Each benchmark removes the folder at
// its end, so the next call makes it again.
std::string BenchFolder() {
  auto folder = std::filesystem::temp_directory_path() / ("folivo-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder.string();
}

// Each text stays one character short of its element's capacity and repeats a single letter: 'a'
// for id 0, 'b' for id 1.
void Fill(CWebProject& project) {
  for (PageRecord& page : project.m_pages)
    for (int id = 0; id < kElementCount; ++id)
      if (id != ELEMENT_PICTURE1 && id != ELEMENT_PICTURE2)
        page.SetText(
            id, std::string(static_cast<std::size_t>(ElementCapacity(id) - 1), static_cast<char>('a' + id)));
}

void SaveFullProject(benchmark::State& state) {
  std::string folder = BenchFolder();
  CWebProject project;
  Fill(project);
  // This untimed save sets the folder and name that the timed saves reuse.
  project.Save(folder, "Bench");
  for (auto _ : state)
    project.Save();
  // The file size has to be read before the folder is removed.
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(project.m_path)));
  std::filesystem::remove_all(folder);
}

void OpenFullProject(benchmark::State& state) {
  std::string folder = BenchFolder();
  CWebProject saved;
  Fill(saved);
  saved.Save(folder, "Bench");
  // One object takes every open, so from the second round on it already holds a loaded project.
  CWebProject project;
  for (auto _ : state)
    benchmark::DoNotOptimize(project.Open(saved.m_path));
  std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(SaveFullProject)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFullProject)->Unit(benchmark::kMillisecond);
