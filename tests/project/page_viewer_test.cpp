#include "project/page_viewer.h"

#include "platform/core/file.h"
#include "platform/core/message_window.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/viewer_env.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// The bytes the temporary file must hold for document.
std::string RequestFor(const std::string& document) {
  return std::string(1, static_cast<char>(document.size())) + document;
}

const std::string kEntries = "/folivo_standin_viewer /palette.bmp /a.rtf /b.rtf /example.htm";

class PageViewer : public testing::Test {
protected:
  void SetUp() override { m_env.UseViewer(FOLIVO_STANDIN_DIR, kEntries); }
  void Mode(const char* mode) { ::setenv("FOLIVO_STANDIN_MODE", mode, 1); }
  std::string TempFile() const { return ReadBytes(m_env.TempFilePath()); }

  ViewerEnv m_env;
  CWebProject m_project;
};

struct DocumentCase {
  std::int16_t which;
  std::string folder;
  std::string document; // empty: the WebData example entry
};

class ViewPageDocuments : public PageViewer, public testing::WithParamInterface<DocumentCase> {};

TEST_P(ViewPageDocuments, TempFileNamesTheDocumentAndTheViewerOpensIt) {
  const DocumentCase& c = GetParam();
  Mode("ok");
  m_project.m_folder = c.folder;
  std::string document = c.document.empty() ? std::string(GetWebDataPath(4)) : c.document;

  m_project.ViewPage(c.which);

  EXPECT_TRUE(m_env.m_messages.empty());
  EXPECT_NE(g_viewerWnd, 0u);
  EXPECT_EQ(TempFile(), RequestFor(document));
  EXPECT_EQ(m_env.PidsThatLogged("open " + document).size(), 1u) << m_env.Log();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewPageDocuments,
    testing::Values(DocumentCase{-1, "/projects/MyProject1", "/projects/MyProject1/index.htm"},
                    DocumentCase{-2, "/projects/MyProject1", "/projects/MyProject1/page2.htm"},
                    // A 20-byte folder gives a 31-byte file: the byte 30, then the path.
                    DocumentCase{-3, "/projects/MyProject1", "/projects/MyProject1/page3.htm"},
                    DocumentCase{4, "/projects/MyProject1", ""}));

TEST_F(PageViewer, NextPreviewQuitsTheEarlierViewerFirst) {
  Mode("ok");
  m_project.m_folder = "/projects/P";
  m_project.ViewPage(-1);
  m_project.ViewPage(-2);

  std::vector<int> started = m_env.PidsThatLogged("start");
  ASSERT_EQ(started.size(), 2u) << m_env.Log();
  EXPECT_TRUE(ViewerEnv::WaitForExit(started[0], 5));
  EXPECT_EQ(m_env.PidsThatLogged("quit"), std::vector<int>{started[0]});
  EXPECT_EQ(m_env.PidsThatLogged("open /projects/P/index.htm"), std::vector<int>{started[0]});
  EXPECT_EQ(m_env.PidsThatLogged("open /projects/P/page2.htm"), std::vector<int>{started[1]});
  EXPECT_EQ(TempFile(), RequestFor("/projects/P/page2.htm"));
  EXPECT_EQ(GetWindowProcessId(g_viewerWnd), started[1]);
  EXPECT_TRUE(m_env.m_messages.empty());
}

TEST_F(PageViewer, OpenNotAnsweredWithTheOpenAnswerGives5107) {
  Mode("open-fails");
  m_project.m_folder = "/projects/P";
  m_project.ViewPage(-1);
  EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_DOCUMENT_FAILED)});
  EXPECT_EQ(TempFile(), RequestFor("/projects/P/index.htm"));
}

TEST_F(PageViewer, NoAnswerToTheProbeGives5106AfterTheSearchesAndNoTempFile) {
  Mode("silent");
  auto start = std::chrono::steady_clock::now();
  m_project.ViewPage(-1);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_VIEWER_FAILED)});
  EXPECT_FALSE(std::filesystem::exists(m_env.TempFilePath()));
  EXPECT_EQ(g_viewerWnd, 0u);
  // The searches are spread over their span, not over in a few milliseconds.
  EXPECT_GE(took, std::chrono::milliseconds(kViewerSearchSpanMs * 9 / 10));
}

TEST_F(PageViewer, ViewerThatStartsAndAnswersSlowlyIsStillFound) {
  Mode("slow");
  m_project.m_folder = "/projects/P";
  m_project.ViewPage(-2);
  EXPECT_TRUE(m_env.m_messages.empty());
  EXPECT_EQ(m_env.PidsThatLogged("open /projects/P/page2.htm").size(), 1u) << m_env.Log();
}

TEST_F(PageViewer, ViewerProgramThatCannotStartGives5106) {
  TempDir webData;
  webData.Write("not-a-program", "plain text");
  for (const std::string& entries : {std::string("/missing"), std::string("/not-a-program"), std::string()}) {
    m_env.m_messages.clear();
    m_env.UseViewer(webData.Path(), entries);
    m_project.ViewPage(-1);
    EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_VIEWER_FAILED)}) << entries;
  }
  EXPECT_FALSE(std::filesystem::exists(m_env.TempFilePath()));
}

TEST_F(PageViewer, DocumentPathTooLongForTheLengthByteGives5107AndWritesNothing) {
  Mode("ok");
  m_project.m_folder = "/" + std::string(245, 'f'); // 246 + "/index.htm" = 256 bytes
  m_project.ViewPage(-1);
  EXPECT_EQ(m_env.m_messages, std::vector<std::string>{LoadResString(IDS_DOCUMENT_FAILED)});
  EXPECT_FALSE(std::filesystem::exists(m_env.TempFilePath()));

  m_env.m_messages.clear();
  m_project.m_folder = "/" + std::string(244, 'f'); // exactly 255 bytes fit
  m_project.ViewPage(-1);
  EXPECT_TRUE(m_env.m_messages.empty());
  EXPECT_EQ(static_cast<unsigned char>(TempFile()[0]), 255);
}

TEST_F(PageViewer, LinkPlantedAtTheTempFileIsReplacedNotFollowed) {
  Mode("ok");
  std::string victim = m_env.m_dir.Write("victim", "keep");
  std::filesystem::create_symlink(victim, m_env.TempFilePath());
  m_project.m_folder = "/projects/P";
  m_project.ViewPage(-1);
  EXPECT_EQ(ReadBytes(victim), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(m_env.TempFilePath()));
  EXPECT_EQ(TempFile(), RequestFor("/projects/P/index.htm"));
}

TEST_F(PageViewer, TempFileThatCannotBeWrittenThrowsAndNothingIsOpened) {
  Mode("ok");
  std::filesystem::create_directories(m_env.TempFilePath()); // no file can take its place
  m_project.m_folder = "/projects/P";
  EXPECT_THROW(m_project.ViewPage(-1), CFileException);
  EXPECT_TRUE(m_env.m_messages.empty());
  EXPECT_EQ(m_env.PidsThatLogged("window").size(), 1u) << m_env.Log();
  EXPECT_EQ(m_env.Log().find(" open"), std::string::npos);
}

// A window of this process that records what it gets and is not the viewer.
class OtherWindow {
public:
  OtherWindow() {
    m_window.Create([this](UINT message, WPARAM, LPARAM) -> LRESULT {
      m_received.push_back(message);
      return 0;
    });
    m_thread = std::thread([this] {
      while (!m_stop) {
        struct pollfd p {
          m_window.GetFd(), POLLIN, 0
        };
        if (::poll(&p, 1, 20) > 0)
          m_window.DispatchPending();
      }
    });
  }
  ~OtherWindow() { Stop(); }
  // Stops serving and returns what came.
  std::vector<UINT> Received() {
    Stop();
    return m_received;
  }

private:
  void Stop() {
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
  EXPECT_EQ(other.Received(), std::vector<UINT>{WM_VIEWER_PROBE});
}

TEST_F(PageViewer, DestroyingTheProjectQuitsTheRunningViewer) {
  Mode("ok");
  {
    CWebProject project;
    project.m_folder = "/projects/P";
    project.ViewPage(-1);
    ASSERT_TRUE(m_env.m_messages.empty());
  }
  std::vector<int> started = m_env.PidsThatLogged("start");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(ViewerEnv::WaitForExit(started[0], 5));
  EXPECT_EQ(m_env.PidsThatLogged("quit"), started);
  EXPECT_EQ(g_viewerWnd, 0u);
}

} // namespace
