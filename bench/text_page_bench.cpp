// The text page on a Report text of 65,535 digits with four footnote
// markers: opening the page, OK and Add/Change Footnote, each beside a plain
// QTextEdit that selects every digit 1 to 4 and reads its format, as a scan
// of the markers by selections does. The ratio printed is Folivo's time over
// the plain control's; at most 1.5 is the target.
//   build/bench/text_page_bench
#include "platform/core/resource_table.h"
#include "platform/ui/dialog_units.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/bitmap_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/sheet_fixture.h"
#include "wizard/text_entry_page.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr std::int32_t kLength = CTextEntryPage::kTextLimit;
constexpr std::int32_t kMarkers[] = {1, 20001, 40001, 60001};

// Digits 0 to 9 over and over; the markers are at digits 1.
std::string DigitText() {
  std::string text(static_cast<std::size_t>(kLength), '0');
  for (std::int32_t i = 0; i < kLength; ++i)
    text[static_cast<std::size_t>(i)] = static_cast<char>('0' + i % 10);
  return text;
}

// A Report project in a temporary folder, its text 1 the digits with their
// markers, and the wizard sheet on the page builder.
struct Wizard {
  Wizard() {
    g_project->Reset();
    g_project->m_type = PROJECT_REPORT;
    g_project->m_name = "bench";
    g_project->m_folder = dir.Path();
    g_project->m_path = dir / "bench.fvw";
    g_project->m_curElement = ELEMENT_TEXT1;
    Store();
    sheet.Sheet().SetActivePage(PAGE_BUILDER);
    sheet.Sheet().show();
  }
  void Store() {
    PageRecord& page = g_project->m_pages[0];
    page.SetText(ELEMENT_TEXT1, DigitText());
    page.m_footnoteCount1 = 4;
    for (int k = 0; k < 4; ++k) {
      page.m_footnotePos1[static_cast<std::size_t>(k)] = kMarkers[k];
      page.SetText(ELEMENT_TEXT1_FOOTNOTE1 + k, "a source");
    }
  }
  CTextEntryPage& Open() {
    sheet.Sheet().SetActivePage(PAGE_TEXT);
    return sheet.PageAt<CTextEntryPage>(PAGE_TEXT);
  }
  TempDir dir;
  SheetFixture sheet;
};

// The plain control: shown at the text box's size, wrapping as the box
// wraps a text without spaces, a document of the same text with its markers
// underlined.
struct Plain {
  Plain() {
    edit.resize(DialogUnitsToPixelsX(215), DialogUnitsToPixelsY(150));
    edit.setWordWrapMode(QTextOption::WrapAnywhere);
    edit.show();
    Load();
  }
  void Load() {
    edit.setPlainText(QString::fromLatin1(DigitText().c_str()));
    for (std::int32_t p : kMarkers) {
      QTextCursor cursor(edit.document());
      cursor.setPosition(p);
      cursor.setPosition(p + 1, QTextCursor::KeepAnchor);
      QTextCharFormat format;
      format.setFontUnderline(true);
      cursor.mergeCharFormat(format);
    }
  }
  // Selects every digit 1 to 4 in turn and reads its format.
  int Scan() {
    const QString text = edit.toPlainText();
    int markers = 0;
    for (int i = 0; i < text.size(); ++i) {
      if (text[i] < QChar('1') || text[i] > QChar('4'))
        continue;
      QTextCursor cursor = edit.textCursor();
      cursor.setPosition(i);
      cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
      edit.setTextCursor(cursor);
      markers += edit.textCursor().charFormat().fontUnderline() ? 1 : 0;
    }
    return markers;
  }
  QTextEdit edit;
};

std::map<std::string, double>& Seconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

template <class Body> void Timed(benchmark::State& state, const char* name, Body&& body) {
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body(state);
    // What the pupil waits for includes the layout and the paint.
    QApplication::processEvents();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    total += took;
  }
  Seconds()[name] = total / static_cast<double>(state.iterations());
}

void BM_Folivo_OpenTextPage(benchmark::State& state) {
  Wizard wizard;
  Timed(state, "open/folivo", [&](benchmark::State&) { benchmark::DoNotOptimize(&wizard.Open()); });
}

void BM_Plain_OpenTextPage(benchmark::State& state) {
  Plain plain;
  Timed(state, "open/plain", [&](benchmark::State&) {
    plain.Load();
    benchmark::DoNotOptimize(plain.Scan());
  });
}

void BM_Folivo_Ok(benchmark::State& state) {
  Wizard wizard;
  Timed(state, "ok/folivo", [&](benchmark::State& s) {
    s.PauseTiming();
    wizard.Store();
    CTextEntryPage& page = wizard.Open();
    s.ResumeTiming();
    page.ClickDlgItem(IDC_ELEMENT_OK);
  });
}

void BM_Plain_Ok(benchmark::State& state) {
  Plain plain;
  Timed(state, "ok/plain", [&](benchmark::State&) {
    benchmark::DoNotOptimize(plain.Scan());
    benchmark::DoNotOptimize(plain.edit.toPlainText().toLatin1());
  });
}

void BM_Folivo_AddChangeFootnote(benchmark::State& state) {
  Wizard wizard;
  CTextEntryPage& page = wizard.Open();
  ModalAnswers answers;
  Timed(state, "footnote/folivo", [&](benchmark::State&) {
    // The selection holds the last marker: its footnote is changed.
    answers.Add(ModalAnswers::Click(IDOK));
    page.m_edit.SetSel(60000, 60003);
    page.ClickDlgItem(IDC_ADD_FOOTNOTE);
  });
  if (answers.unexpected != 0)
    state.SkipWithError("a dialog was not answered");
}

void BM_Plain_AddChangeFootnote(benchmark::State& state) {
  Plain plain;
  Timed(state, "footnote/plain", [&](benchmark::State&) { benchmark::DoNotOptimize(plain.Scan()); });
}

// A few runs each: the plain control takes most of a second a run.
BENCHMARK(BM_Folivo_OpenTextPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Plain_OpenTextPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Folivo_Ok)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Plain_Ok)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Folivo_AddChangeFootnote)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Plain_AddChangeFootnote)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetBitmapResources(FolivoBitmapResources());
  if (InitWebDataFor(FOLIVO_BUILD_DIR "/folivo") != 0) {
    std::fprintf(stderr, "no WebData beside %s\n", FOLIVO_BUILD_DIR "/folivo");
    return 1;
  }
  CWebProject project;
  g_project = &project;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_project = nullptr;
  for (const char* what : {"open", "ok", "footnote"}) {
    const double folivo = Seconds()[std::string(what) + "/folivo"];
    const double plain = Seconds()[std::string(what) + "/plain"];
    if (plain > 0)
      std::printf("%-8s Folivo %8.2f ms, plain QTextEdit %8.2f ms, ratio %.3f (target <= 1.5)\n", what,
                  folivo * 1e3, plain * 1e3, folivo / plain);
  }
  return 0;
}
