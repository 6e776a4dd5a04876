/*
 * Runs ViewPage and CloseViewer against a real viewer process whose behaviour is picked by an
 * environment variable. A fixture test sets the mode, previews a page and then compares what is
 * left behind: the temporary file with the request, the log lines with the process ids that wrote
 * them, and the messages shown. The mode has to be set before ViewPage starts the process. The
 * viewer window, the busy-wait runner and the geometry source are kept outside the project object,
 * so a test that replaces one of the last two puts it back.
 */
#include "project/page_viewer.h"

#include "platform/core/busy_wait.h"
#include "platform/core/file.h"
#include "platform/core/message_window.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/viewer_env.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// The bytes the temporary file must hold for document.
std::string RequestFor(const std::string& document) {
  // One length byte and then the path without an ending zero, so a path can have at most 255
  // bytes. A 30-byte path gives a 31-byte file that starts with 30.
  return std::string(1, static_cast<char>(document.size())) + document;
}

bool IsRunning(int pid) {
  // Signal 0 sends nothing and only asks whether the process exists; an error other than ESRCH,
  // such as missing permission, still means that it does. An ended process that has not been
  // waited for also counts as existing, so false means it is gone completely.
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// A project folder whose path has exactly 20 bytes, with its three pages.
class ProjectFolder {
public:
  ProjectFolder() {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X's.
    // The length stays 5 + 9 + 6 = 20 bytes, which the request size test relies on.
    char name[] = "/tmp/folivo-p-XXXXXX";
    m_path = ::mkdtemp(name) ? name : "";
    for (const char* page : {"/index.htm", "/page2.htm", "/page3.htm"})
      CFile(m_path + page, CFile::modeCreate | CFile::modeWrite).Write("<p>page</p>", 11);
  }
  ~ProjectFolder() { std::filesystem::remove_all(m_path); }
  const std::string& Path() const { return m_path; }

private:
  std::string m_path;
};

class PageViewer : public testing::Test {
protected:
  void SetUp() override {
    // The WebData folder: the stand-in as entry 0 and an example page as entry 4.
    std::filesystem::create_symlink(FOLIVO_STANDIN_DIR "/folivo_standin_viewer", m_webData / "viewer");
    m_webData.Write("example.htm", "<p>example</p>");
    // Entries count from 0. The three names in the middle have no file here; they only put the
    // example page at index 4.
    m_env.UseViewer(m_webData.Path(), "/viewer /palette.bmp /a.rtf /b.rtf /example.htm");
    m_project.m_folder = m_folder.Path();
  }
  // The 1 makes setenv replace the mode an earlier test has left.
  void Mode(const char* mode) { ::setenv("FOLIVO_STANDIN_MODE", mode, 1); }
  std::string TempFile() const { return ReadBytes(m_env.TempFilePath()); }
  std::string Page(const char* name) const { return m_folder.Path() + "/" + name; }

  // The order matters: members are destroyed from the last to the first, so the project goes first
  // and can quit its viewer while the environment and the folders still exist.
  TempDir m_webData;
  ProjectFolder m_folder;
  ViewerEnv m_env;
  CWebProject m_project;
};

struct DocumentCase {
  // -1, -2 and -3 name the project's three pages; a positive number is an index into the WebData
  // list.
  std::int16_t which;
  const char* page; // null: the WebData example entry
};

class ViewPageDocuments : public PageViewer, public testing::WithParamInterface<DocumentCase> {};

TEST_P(ViewPageDocuments, TempFileNamesTheDocumentAndTheViewerOpensIt) {
  const DocumentCase& c = GetParam();
  Mode("ok");
  // The expected path comes from the same list that SetUp installed, so it has to be read after
  // SetUp.
  std::string document = c.page ? Page(c.page) : std::string(GetWebDataPath(4));

  m_project.ViewPage(c.which);

  EXPECT_TRUE(m_env.m_messages.empty());
  EXPECT_NE(g_viewerWnd, 0u);
  EXPECT_EQ(TempFile(), RequestFor(document));
  EXPECT_EQ(m_env.PidsThatLogged("open " + document).size(), 1u) << m_env.Log();
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewPageDocuments,
                         testing::Values(DocumentCase{-1, "index.htm"}, DocumentCase{-2, "page2.htm"},
                                         DocumentCase{-3, "page3.htm"}, DocumentCase{4, nullptr}));

TEST_F(PageViewer, TwentyByteFolderGivesThirtyOneByteFileForPage3) {
  Mode("ok");
  ASSERT_EQ(m_folder.Path().size(), 20u);
  m_project.ViewPage(-3);
  std::string bytes = TempFile();
  // 20 bytes of folder and 10 of "/page3.htm" make 30, plus the length byte.
  ASSERT_EQ(bytes.size(), 31u);
  EXPECT_EQ(bytes[0], 30);
}

TEST_F(PageViewer, NextPreviewQuitsTheEarlierViewerFirst) {
  Mode("ok");
  m_project.ViewPage(-1);
  m_project.ViewPage(-2);

  std::vector<int> started = m_env.PidsThatLogged("start");
  ASSERT_EQ(started.size(), 2u) << m_env.Log();
  EXPECT_TRUE(ViewerEnv::WaitForExit(started[0], 5));
  // Comparing whole lists also shows that the second viewer got no quit and that neither page went
  // to the wrong process.
  EXPECT_EQ(m_env.PidsThatLogged("quit"), std::vector<int>{started[0]});
  EXPECT_EQ(m_env.PidsThatLogged("open " + Page("index.htm")), std::vector<int>{started[0]});
  EXPECT_EQ(m_env.PidsThatLogged("open " + Page("page2.htm")), std::vector<int>{started[1]});
  EXPECT_EQ(TempFile(), RequestFor(Page("page2.htm")));
  EXPECT_EQ(GetWindowProcessId(g_viewerWnd), started[1]);
  EXPECT_TRUE(m_env.m_messages.empty());
}

// A viewer told to quit still answers while it shuts down: the next one is
// not started, nor searched for, until it has gone, so the page goes to the
// new viewer and not to the one on its way out.
TEST_F(PageViewer, NextPreviewWaitsUntilTheQuittingViewerHasGone) {
  Mode("lingers");
  m_project.ViewPage(-1);
  m_project.ViewPage(-2);

  std::vector<int> started = m_env.PidsThatLogged("start");
  ASSERT_EQ(started.size(), 2u) << m_env.Log();
  // Checked without any waiting, unlike in the test before: ViewPage itself must not return until
  // the old process has gone.
  EXPECT_FALSE(IsRunning(started[0]));
  EXPECT_EQ(m_env.PidsThatLogged("open " + Page("page2.htm")), std::vector<int>{started[1]}) << m_env.Log();
  EXPECT_EQ(GetWindowProcessId(g_viewerWnd), started[1]);
  EXPECT_TRUE(m_env.m_messages.empty());
}

// A viewer that ends before it answers the request is followed by one more,
// which shows the page; the pupil sees no message.
TEST_F(PageViewer, ViewerThatEndsBeforeItAnswersIsStartedOnceMore) {
  Mode("ends-once");
  m_project.ViewPage(-1);

  std::vector<int> started = m_env.PidsThatLogged("start");
  ASSERT_EQ(started.size(), 2u) << m_env.Log();
  // Only the first process ended early; the second one got the page.
  EXPECT_EQ(m_env.PidsThatLogged("ended"), std::vector<int>{started[0]});
  EXPECT_EQ(m_env.PidsThatLogged("open " + Page("index.htm")), std::vector<int>{started[1]});
  EXPECT_EQ(GetWindowProcessId(g_viewerWnd), started[1]);
  EXPECT_TRUE(m_env.m_messages.empty());
}

// A viewer of this run that stops answering (SIGSTOP) is ended by its
// process before the next one starts and when the project goes, so no
// stopped window stays on the screen.
TEST_F(PageViewer, StoppedViewerIsEndedBeforeTheNextAndAtTheEnd) {
  Mode("ok");
  // Declared outside the block so that the process ids can still be checked after the project is
  // destroyed.
  std::vector<int> started;
  {
    CWebProject project;
    project.m_folder = m_folder.Path();
    project.ViewPage(-1);
    started = m_env.PidsThatLogged("window");
    ASSERT_EQ(started.size(), 1u) << m_env.Log();
    ::kill(started[0], SIGSTOP);

    project.ViewPage(-2);
    started = m_env.PidsThatLogged("window");
    ASSERT_EQ(started.size(), 2u) << m_env.Log();
    // A stopped process handles no messages, so asking it to quit has no effect; it has to be
    // ended through its process id.
    EXPECT_FALSE(IsRunning(started[0]));
    EXPECT_TRUE(IsRunning(started[1]));
    EXPECT_EQ(GetWindowProcessId(g_viewerWnd), started[1]);
    EXPECT_EQ(m_env.PidsThatLogged("open " + Page("page2.htm")), std::vector<int>{started[1]});
    EXPECT_TRUE(m_env.m_messages.empty());
    ::kill(started[1], SIGSTOP);
  }
  // The first was ended by the second preview, the other by the project's destructor, which must
  // not return before that is done.
  for (int pid : started)
    EXPECT_FALSE(IsRunning(pid)) << pid;
  EXPECT_TRUE(m_env.m_messages.empty());
}

// The pupil closed the viewer before it showed the page.
TEST_F(PageViewer, ViewerClosedWhileItLoadsGivesNoMessage) {
  Mode("closed");
  m_project.ViewPage(-1);
  EXPECT_TRUE(m_env.m_messages.empty());
  // The open request did reach the viewer, so the missing message is not due to a preview that
  // never got that far.
  EXPECT_EQ(m_env.PidsThatLogged("open " + Page("index.htm")).size(), 1u) << m_env.Log();
}

// The waits for the viewer go through the busy-wait runner (which keeps the
// wizard painted); its messages come after it, on the caller's side.
TEST_F(PageViewer, WaitsRunInTheBusyWaitRunnerAndMessagesComeAfter) {
  Mode("open-fails");
  std::vector<std::string> events;
  // Wraps the work to record when it starts and ends. A message shown while the work still runs
  // would turn "done" into "message inside".
  BusyWaitRunner previous = SetBusyWaitRunner([&](const std::function<void()>& work) {
    events.push_back("wait");
    work();
    events.push_back(m_env.m_messages.empty() ? "done" : "message inside");
  });
  m_project.ViewPage(-1);
  // The runner refers to local variables of this test, so the earlier one has to be back before
  // the function returns.
  SetBusyWaitRunner(previous);
  EXPECT_EQ(events, (std::vector<std::string>{"wait", "done"}));
  EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_DOCUMENT_FAILED)});
}

TEST_F(PageViewer, OpenNotAnsweredWithTheOpenAnswerGives5107) {
  Mode("open-fails");
  m_project.ViewPage(-1);
  EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_DOCUMENT_FAILED)});
  // The viewer had answered the search, so the request was already written, and it stays although
  // the open failed.
  EXPECT_EQ(TempFile(), RequestFor(Page("index.htm")));
}

TEST_F(PageViewer, ViewerThatNeverAnswersIsEndedAfterTheSearchesAndGives5106) {
  Mode("silent");
  auto start = std::chrono::steady_clock::now();
  m_project.ViewPage(-1);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_VIEWER_FAILED)});
  // The request is written only once a viewer has been found, so a failed search leaves no file.
  EXPECT_FALSE(std::filesystem::exists(m_env.TempFilePath()));
  EXPECT_EQ(g_viewerWnd, 0u);
  // The searches are spread over their span, not over in a few milliseconds.
  EXPECT_GE(took, std::chrono::milliseconds(kViewerSearchSpanMs * 9 / 10));
  std::vector<int> started = m_env.PidsThatLogged("window");
  ASSERT_EQ(started.size(), 1u) << m_env.Log();
  EXPECT_FALSE(IsRunning(started[0]));
}

TEST_F(PageViewer, ViewerThatEndsAtOnceGives5106WithoutWaitingOutTheSearches) {
  Mode("exits");
  auto start = std::chrono::steady_clock::now();
  m_project.ViewPage(-1);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_VIEWER_FAILED)});
  // One start only: a viewer that exits at once is not tried again, unlike the one in the
  // ends-once mode.
  EXPECT_EQ(m_env.PidsThatLogged("start").size(), 1u) << m_env.Log();
  // Far below the full span, which shows that the search stops when the process is gone.
  EXPECT_LT(took, std::chrono::milliseconds(kViewerSearchSpanMs / 10));
  EXPECT_FALSE(std::filesystem::exists(m_env.TempFilePath()));
}

TEST_F(PageViewer, ViewerThatStartsSlowlyIsFoundAndShowsThePage) {
  Mode("slow"); // its window comes after 4 s, its answer to open a second later
  m_project.ViewPage(-2);
  EXPECT_TRUE(m_env.m_messages.empty());
  EXPECT_EQ(m_env.PidsThatLogged("open " + Page("page2.htm")).size(), 1u) << m_env.Log();
}

TEST_F(PageViewer, ViewerProgramThatCannotStartGives5106) {
  TempDir webData;
  webData.Write("not-a-program", "plain text");
  // A path with no file, a file that is no program, and a list with no entry at all; each must
  // give the same single message.
  for (const std::string& entries : {std::string("/missing"), std::string("/not-a-program"), std::string()}) {
    m_env.m_messages.clear();
    m_env.UseViewer(webData.Path(), entries);
    m_project.ViewPage(-1);
    EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_VIEWER_FAILED)}) << entries;
  }
  EXPECT_FALSE(std::filesystem::exists(m_env.TempFilePath()));
}

// A document that cannot be shown is refused while the viewer showing the
// earlier page stays, and nothing is written.
TEST_F(PageViewer, DocumentThatCannotBeShownGives5107AndKeepsTheRunningViewer) {
  Mode("ok");
  m_project.ViewPage(-1);
  ASSERT_TRUE(m_env.m_messages.empty());
  // Kept to show later that the refused documents did not touch the file.
  const std::string request = TempFile();

  TempDir other;
  other.Write("page2.htm", "<p>only page 2</p>");
  std::filesystem::create_directory(other / "page3.htm");
  const std::string tooLong = "/" + std::string(245, 'f'); // 246 + "/index.htm" = 256 bytes
  // Three refusals: a path one byte longer than the length byte can express, a folder without
  // index.htm, and a page3.htm that is a directory.
  for (const auto& [folder, which] : {std::pair{tooLong, -1}, {other.Path(), -1}, {other.Path(), -3}}) {
    m_env.m_messages.clear();
    m_project.m_folder = folder;
    m_project.ViewPage(static_cast<std::int16_t>(which));
    EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_DOCUMENT_FAILED)})
        << folder.size() << " " << which;
  }
  std::vector<int> started = m_env.PidsThatLogged("start");
  ASSERT_EQ(started.size(), 1u) << m_env.Log();
  EXPECT_TRUE(m_env.PidsThatLogged("quit").empty()) << m_env.Log();
  EXPECT_TRUE(IsRunning(started[0]));
  EXPECT_EQ(TempFile(), request);
}

TEST_F(PageViewer, DocumentPathOfExactly255BytesIsShown) {
  Mode("ok");
  TempDir root;
  // Folders below root until the page path has exactly 255 bytes.
  std::string folder = root.Path();
  const std::size_t page = std::string("/index.htm").size();
  // Adds names of at most 100 bytes until the length fits. With a 20-byte root the names have 100,
  // 100 and 22 bytes: the folder grows to 121, 222 and 245, and the page name adds the last 10.
  while (folder.size() + page < 255)
    folder += "/" + std::string(std::min<std::size_t>(100, 255 - page - folder.size() - 1), 'f');
  ASSERT_EQ(folder.size() + page, 255u);
  // Write takes a path relative to root, so the root and its separator are cut off.
  root.Write(folder.substr(root.Path().size() + 1) + "/index.htm", "<p>deep</p>");
  m_project.m_folder = folder;
  m_project.ViewPage(-1);
  EXPECT_TRUE(m_env.m_messages.empty());
  EXPECT_EQ(TempFile(), RequestFor(folder + "/index.htm"));
}

TEST_F(PageViewer, LinkPlantedAtTheTempFileIsReplacedNotFollowed) {
  Mode("ok");
  std::string victim = m_env.m_dir.Write("victim", "keep");
  // If the request were written through the link, it would replace "keep" in the victim file.
  std::filesystem::create_symlink(victim, m_env.TempFilePath());
  m_project.ViewPage(-1);
  EXPECT_EQ(ReadBytes(victim), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(m_env.TempFilePath()));
  EXPECT_EQ(TempFile(), RequestFor(Page("index.htm")));
}

TEST_F(PageViewer, TempFileThatCannotBeWrittenThrowsAndNothingIsOpened) {
  Mode("ok");
  std::filesystem::create_directories(m_env.TempFilePath()); // no file can take its place
  EXPECT_THROW(m_project.ViewPage(-1), CFileException);
  EXPECT_TRUE(m_env.m_messages.empty());
  // The viewer was started and its window was up before the write failed; the exception reaches
  // the caller and no message is shown.
  EXPECT_EQ(m_env.PidsThatLogged("window").size(), 1u) << m_env.Log();
  EXPECT_EQ(m_env.Log().find(" open"), std::string::npos);
}

TEST_F(PageViewer, OpenMessageCarriesTheWizardGeometry) {
  Mode("ok");
  SetWizardGeometrySource([](WizardGeometry& geometry) {
    // Negative coordinates, as on a screen to the left of the main one, must arrive with their
    // sign. The zoom of 1.25 travels as 125.
    geometry = {{-1280, 10, -700, 416}, {-1280, 366, -700, 416}, 1.25};
    return true;
  });
  m_project.ViewPage(-1);
  // The source outlives this test, so it is taken away again.
  SetWizardGeometrySource(nullptr);
  EXPECT_EQ(m_env
                .PidsThatLogged("open " + Page("index.htm") +
                                " at -1280,10,-700,416 clear -1280,366,-700,416 zoom 125")
                .size(),
            1u)
      << m_env.Log();
}

TEST(PackRect, KeepsEveryFieldAndPacksEmptyAsZero) {
  // The second rectangle uses both ends of the signed 16-bit range; the third has the size of a
  // second screen beside a first.
  for (RECT r : {RECT{0, 0, 1, 1}, RECT{-32768, -5, 32767, 400}, RECT{1920, 1080, 3840, 2160}}) {
    RECT back = UnpackRect(PackRect(r));
    EXPECT_EQ(std::tie(back.left, back.top, back.right, back.bottom),
              std::tie(r.left, r.top, r.right, r.bottom));
  }
  // No width (5 to 5) and negative height (5 to 2) both count as empty.
  EXPECT_EQ(PackRect(RECT{5, 5, 5, 9}), 0u);
  EXPECT_EQ(PackRect(RECT{5, 5, 9, 2}), 0u);
}

// A window of this process that records what it gets and is not the viewer.
class OtherWindow {
public:
  OtherWindow() {
    // Runs on the serving thread and adds to m_received without a lock, so the list may be read
    // only after that thread has ended.
    m_window.Create([this](UINT message, WPARAM, LPARAM) -> LRESULT {
      m_received.push_back(message);
      return 0;
    });
    m_thread = std::thread([this] {
      while (!m_stop) {
        struct pollfd p {
          m_window.GetFd(), POLLIN, 0
        };
        // Wakes at least every 20 ms, so a stop request is noticed even when no message comes.
        if (::poll(&p, 1, 20) > 0)
          m_window.DispatchPending();
      }
    });
  }
  // The thread uses the window and must end before the members go; destroying a std::thread that
  // is still joinable ends the program.
  ~OtherWindow() { Stop(); }
  // Stops serving and returns what came.
  std::vector<UINT> Received() {
    // Joining first makes the thread's last additions visible here.
    Stop();
    return m_received;
  }

private:
  void Stop() {
    // May be called twice, by Received and by the destructor: after the first join the thread is
    // no longer joinable.
    m_stop = true;
    if (m_thread.joinable())
      m_thread.join();
  }

  CMessageWindow m_window;
  std::vector<UINT> m_received;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

TEST_F(PageViewer, CloseViewerWithoutAViewerPostsNothing) {
  OtherWindow other;
  m_project.CloseViewer();
  EXPECT_EQ(g_viewerWnd, 0u);
  // The search asks this window once whether it is the viewer. Its answer of 0 says no, so no quit
  // message may follow.
  EXPECT_EQ(other.Received(), std::vector<UINT>{WM_VIEWER_PROBE});
}

TEST_F(PageViewer, DestroyingTheProjectQuitsTheRunningViewer) {
  Mode("ok");
  {
    CWebProject project;
    project.m_folder = m_folder.Path();
    project.ViewPage(-1);
    ASSERT_TRUE(m_env.m_messages.empty());
  }
  std::vector<int> started = m_env.PidsThatLogged("start");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(ViewerEnv::WaitForExit(started[0], 5));
  // Quit by message, which the viewer logs, and not simply ended.
  EXPECT_EQ(m_env.PidsThatLogged("quit"), started);
  EXPECT_EQ(g_viewerWnd, 0u);
}

} // namespace
