// The text page on a Report text of 65,535 digits with four footnote
// markers: opening the page, OK and Add/Change Footnote on a marker, each
// timed alone (what comes before it is done outside the timing) with its
// layout and paint, beside a plain QTextEdit doing the same work the plain
// way: the page's own few selections, the markers found by one walk over the
// text, the text written to disk as durably as the project file, a dialog
// of the footnote dialog's size and controls opened and closed. The two take turns; the ratio printed is the
// median of Folivo's times over the plain control's; at most 1.5 is the
// target.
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

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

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
// wraps a text without spaces.
struct Plain {
  Plain() {
    edit.resize(DialogUnitsToPixelsX(215), DialogUnitsToPixelsY(150));
    edit.setWordWrapMode(QTextOption::WrapAnywhere);
    edit.show();
  }
  // The text in, each marker underlined through a selection of its own, the
  // markers found again.
  void Open() {
    edit.setPlainText(QString::fromLatin1(DigitText().c_str()));
    // One edit block: the text is laid out once, after the last marker.
    QTextCursor block(edit.document());
    block.beginEditBlock();
    for (std::int32_t p : kMarkers) {
      QTextCursor cursor(edit.document());
      cursor.setPosition(p);
      cursor.setPosition(p + 1, QTextCursor::KeepAnchor);
      QTextCharFormat format;
      format.setFontUnderline(true);
      cursor.mergeCharFormat(format);
    }
    block.endEditBlock();
    benchmark::DoNotOptimize(Markers());
  }
  // One walk over the text: the underlined digits 1 to 4.
  std::vector<int> Markers() const {
    std::vector<int> found;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().fontUnderline())
          continue;
        const QString text = fragment.text();
        for (int i = 0; i < text.size(); ++i)
          if (text[i] >= QChar('1') && text[i] <= QChar('4'))
            found.push_back(fragment.position() + i);
      }
    return found;
  }
  // The markers found, the text read out, the caret put back at the start
  // as the page leaves it, and the text written beside the old file,
  // flushed to the disk and renamed over it.
  void Ok(const std::string& path) {
    benchmark::DoNotOptimize(Markers());
    const QByteArray bytes = edit.toPlainText().toLatin1();
    QTextCursor start = edit.textCursor();
    start.setPosition(0);
    edit.setTextCursor(start);
    const std::string temp = path + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), static_cast<std::size_t>(bytes.size())) != bytes.size() ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)
      std::perror(temp.c_str());
    const std::string folder = std::filesystem::path(path).parent_path();
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
  }
  // The selection on the last marker, the markers found, and a dialog of
  // the footnote dialog's size and controls (two texts, a picture, a text
  // box, six buttons) opened and closed.
  void Footnote() {
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(60000);
    cursor.setPosition(60003, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    benchmark::DoNotOptimize(Markers());
    QDialog dialog(&edit);
    dialog.setFixedSize(DialogUnitsToPixelsX(337), DialogUnitsToPixelsY(156));
    const auto place = [](QWidget* widget, int x, int y, int w, int h) {
      widget->setGeometry(DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(w),
                          DialogUnitsToPixelsY(h));
    };
    for (int y : {5, 25}) {
      auto* text = new QLabel(QString(QStringLiteral("some words ")).repeated(11), &dialog);
      text->setWordWrap(true);
      place(text, 10, y, 255, 20);
    }
    auto* picture = new QLabel(&dialog);
    QPixmap pixmap(DialogUnitsToPixelsX(57), DialogUnitsToPixelsY(41));
    pixmap.fill(Qt::darkCyan);
    picture->setPixmap(pixmap);
    place(picture, 275, 5, 57, 41);
    auto* box = new QTextEdit(&dialog);
    box->setPlainText(QStringLiteral("a source"));
    place(box, 10, 65, 320, 30);
    int x = 10;
    for (const char* label : {"Cut", "Copy", "Paste", "(c)"}) {
      place(new QPushButton(QString::fromLatin1(label), &dialog), x, 105, 40, 14);
      x += 50;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    place(ok, 220, 135, 50, 14);
    place(new QPushButton(QStringLiteral("Cancel"), &dialog), 280, 135, 50, 14);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QTimer::singleShot(0, ok, &QAbstractButton::click);
    dialog.exec();
    edit.setFocus();
  }
  QTextEdit edit;
  TempDir dir;
};

struct Figures {
  double folivo = 0; // median seconds
  double plain = 0;
};

std::map<std::string, Figures>& Results() {
  static std::map<std::string, Figures> results;
  return results;
}

// One side of a comparison: prepare brings it to where the operation
// starts, outside the timing; run is the operation.
struct Side {
  std::function<void()> prepare;
  std::function<void()> run;
};

double TimeOnce(const Side& side) {
  side.prepare();
  QApplication::processEvents();
  const auto start = std::chrono::steady_clock::now();
  side.run();
  // What the pupil waits for includes the layout and the paint.
  QApplication::processEvents();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times.empty() ? 0 : times[times.size() / 2];
}

// Folivo and the plain control take turns, so that a change in the
// machine's load falls on both; the figure is Folivo's, the plain control's
// and the ratio of the medians are counters.
void TakingTurns(benchmark::State& state, const char* what, const Side& folivo, const Side& plain) {
  std::vector<double> folivoTimes, plainTimes;
  for (auto _ : state) {
    folivoTimes.push_back(TimeOnce(folivo));
    plainTimes.push_back(TimeOnce(plain));
    state.SetIterationTime(folivoTimes.back());
  }
  const Figures figures{Median(folivoTimes), Median(plainTimes)};
  Results()[what] = figures;
  state.counters["plain_ms"] = figures.plain * 1e3;
  state.counters["ratio"] = figures.plain > 0 ? figures.folivo / figures.plain : 0;
}

void BM_OpenTextPage(benchmark::State& state) {
  Wizard wizard;
  Plain plain;
  TakingTurns(state, "open",
              {[&] { wizard.sheet.Sheet().SetActivePage(PAGE_BUILDER); },
               [&] { benchmark::DoNotOptimize(&wizard.Open()); }},
              {[&] { plain.edit.clear(); }, [&] { plain.Open(); }});
}

void BM_Ok(benchmark::State& state) {
  Wizard wizard;
  Plain plain;
  CTextEntryPage* page = nullptr;
  TakingTurns(state, "ok",
              {[&] {
                 wizard.Store();
                 page = &wizard.Open();
               },
               [&] { page->ClickDlgItem(IDC_ELEMENT_OK); }},
              {[&] { plain.Open(); }, [&] { plain.Ok(plain.dir / "bench.fvw"); }});
}

void BM_AddChangeFootnote(benchmark::State& state) {
  Wizard wizard;
  CTextEntryPage& page = wizard.Open();
  Plain plain;
  plain.Open();
  ModalAnswers answers;
  TakingTurns(state, "footnote",
              {[&] { answers.Add(ModalAnswers::Click(IDOK)); },
               [&] {
                 // The selection holds the last marker: its footnote is changed.
                 page.m_edit->SetSel(60000, 60003);
                 page.ClickDlgItem(IDC_ADD_FOOTNOTE);
               }},
              {[] {}, [&] { plain.Footnote(); }});
  if (answers.unexpected != 0 || answers.shown.size() != state.iterations())
    state.SkipWithError("the footnote dialog was not shown and answered once a run");
}

BENCHMARK(BM_OpenTextPage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ok)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddChangeFootnote)->UseManualTime()->Unit(benchmark::kMillisecond);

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
  for (const auto& [what, figures] : Results())
    if (figures.plain > 0)
      std::printf("%-8s Folivo %8.2f ms, plain QTextEdit %8.2f ms, ratio %.2f (target <= 1.5)\n",
                  what.c_str(), figures.folivo * 1e3, figures.plain * 1e3, figures.folivo / figures.plain);
  return 0;
}
