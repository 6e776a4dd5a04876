// Page building beside a plain copy of the same bytes; every figure is bytes
// of page written per second.
//   BM_BuildPageHtml/large: a large template (a real page template with a
//     long fixed article in it) and a record with every element filled and
//     both texts near their capacity, in paragraphs as pupils write them.
//   BM_BuildPageHtml/dense: a real page template repeated 200 times, so a
//     code comes every few dozen bytes; the cost of the codes themselves.
//   BM_MemcpySameBytes/...: memcpy of as many bytes as that page has.
#include "project/web_data.h"
#include "project/web_project.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kParagraph =
    "Honey bees live together in a hive. The queen lays all the eggs, and the worker "
    "bees clean the cells, feed the young bees and fly out to find nectar and pollen. "
    "A strong colony can have sixty thousand bees in summer and makes more honey than "
    "it needs for the winter.";

std::string Repeat(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += piece;
  return text;
}

std::string Skeleton() {
  return ReadBytes(std::string(FOLIVO_WEBDATA) + "/templates/report-explorer-1.htm");
}

std::string LargeTemplate() {
  std::string page = Skeleton();
  const std::string article =
      Repeat("<p class=\"fixed\">" + std::string(kParagraph) + " " + kParagraph + "</p>\n", 2000);
  // Before the main part, whatever attributes its tag has.
  const std::size_t main = page.find("<main");
  if (main == std::string::npos)
    throw std::runtime_error("the template has no <main> element");
  page.insert(main, "<article class=\"intro\">\n" + article + "</article>\n");
  return page;
}

// A WebData folder whose every entry is the template, and a filled record.
struct Page {
  Page(const std::string& templateBytes, std::size_t paragraphs) {
    std::string list;
    for (int i = 0; i < 99; ++i)
      list += "/page.htm\n";
    dir.Write("WebData/Web_dir.txt", list);
    dir.Write("WebData/page.htm", templateBytes);
    if (InitWebDataFor(dir / "folivo") != 0)
      throw std::runtime_error("no WebData list");

    for (PageRecord& record : project.m_pages)
      for (int id = 0; id < kElementCount; ++id)
        record.SetText(id, "Element text of a good length, " + std::to_string(id));
    PageRecord& record = project.CurrentPage();
    const std::string text = Repeat(std::string(kParagraph) + "\r\n", paragraphs);
    record.SetText(ELEMENT_TEXT1, text);
    record.SetText(ELEMENT_TEXT2, text);
    record.m_footnoteCount1 = record.m_footnoteCount2 = 2;
    record.m_footnotePos1 = {100, 2000, 0, 0};
    record.m_footnotePos2 = {300, 4000, 0, 0};
    project.BuildPageHtml();
    size = static_cast<std::size_t>(record.m_htmlLength);
  }

  TempDir dir;
  CWebProject project;
  std::size_t size = 0;
};

Page& LargePage() {
  static Page page(LargeTemplate(), 65000 / (std::strlen(kParagraph) + 2));
  return page;
}

Page& DensePage() {
  static Page page(Repeat(Skeleton(), 200), 15);
  return page;
}

void Build(benchmark::State& state, Page& page) {
  // The catalogue is global: point it at this page's folder again.
  InitWebDataFor(page.dir / "folivo");
  for (auto _ : state) {
    page.project.BuildPageHtml();
    benchmark::DoNotOptimize(page.project.CurrentPage().m_html.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size));
  state.counters["page_bytes"] = static_cast<double>(page.size);
}

void Copy(benchmark::State& state, Page& page) {
  const ByteBuffer& source = page.project.CurrentPage().m_html;
  std::vector<char> target(page.size);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), page.size);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size));
}

void BM_BuildPageHtml_Large(benchmark::State& state) {
  Build(state, LargePage());
}
void BM_MemcpySameBytes_Large(benchmark::State& state) {
  Copy(state, LargePage());
}
void BM_BuildPageHtml_Dense(benchmark::State& state) {
  Build(state, DensePage());
}
void BM_MemcpySameBytes_Dense(benchmark::State& state) {
  Copy(state, DensePage());
}

BENCHMARK(BM_BuildPageHtml_Large)->Name("BM_BuildPageHtml/large")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpySameBytes_Large)->Name("BM_MemcpySameBytes/large")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPageHtml_Dense)->Name("BM_BuildPageHtml/dense")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpySameBytes_Dense)->Name("BM_MemcpySameBytes/dense")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
