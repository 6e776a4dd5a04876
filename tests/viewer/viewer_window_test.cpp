/*
 * Runs a real ViewerWindow with its web engine on a small project written to a temporary folder. A
 * test opens a document together with one end of a socket pair and runs the Qt event loop until
 * the answer can be read from the other end. Title, address and results of JavaScript then tell
 * what the window shows. Loading goes on only while events are processed, so each wait has to go
 * through WaitUntil.
 */
#include "viewer/viewer_window.h"

#include "project/page_viewer.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWebEnginePage>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QApplication& App() {
  static QApplication* app = [] {
    // Chromium refuses to start as root with its sandbox on. This and the attribute below have to
    // be set before the QApplication is made.
    if (::geteuid() == 0)
      qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "viewer_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Runs the event loop until done() holds or ms have passed.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  // The condition is asked before the time, so one that already holds returns true without
  // processing any event.
  while (!done()) {
    if (timer.elapsed() > ms)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents returns at once when nothing is pending; the short sleep keeps the loop from
    // using a whole processor.
    QThread::msleep(2);
  }
  return true;
}

// A 2 x 2 picture, 24 bits, as the wizard writes .bmp files.
std::string TinyBmp() {
  std::string bmp = "BM";
  auto put = [&bmp](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      bmp += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  // File size: 14 bytes file header, 40 bytes picture header and 16 bytes pixels, 70 in all. The
  // pixels start at 54.
  put(14 + 40 + 16, 4);
  put(0, 4);
  put(14 + 40, 4);
  put(40, 4);
  put(2, 4);
  put(2, 4);
  put(1, 2);
  put(24, 2);
  // The fields so far fill 16 bytes of the picture header; six zeros of 4 bytes complete its 40.
  for (int i = 0; i < 6; ++i)
    put(0, 4);
  // Two pixels of 3 bytes, red and green in blue-green-red order, are padded to 8 bytes, as rows
  // must be a multiple of 4. The explicit length keeps the zero bytes.
  for (int row = 0; row < 2; ++row)
    bmp += std::string("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
  return bmp;
}

// The answer the window gives, read from the other end of a socket pair.
class AnswerPipe {
public:
  AnswerPipe() { ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds); }
  // Closes only the reading end; the other one was handed over by Take, which is called once for
  // each pipe.
  ~AnswerPipe() { ::close(m_fds[1]); }
  CPendingAnswer Take() { return CPendingAnswer(m_fds[0]); }
  // The answer once it came, or nullopt while none came.
  std::optional<std::int64_t> Answer() {
    std::int64_t value = 0;
    // Does not block, so the event loop can run between two tries. Reading takes the value out of
    // the socket, and m_answer keeps it for later calls.
    ssize_t n = ::recv(m_fds[1], &value, sizeof value, MSG_DONTWAIT);
    if (n == static_cast<ssize_t>(sizeof value))
      m_answer = value;
    return m_answer;
  }

private:
  int m_fds[2] = {-1, -1};
  std::optional<std::int64_t> m_answer;
};

// The script's result arrives in a callback from the event loop. After 5 s without one the result
// is an invalid QVariant, which reads as 0 or an empty string.
QVariant RunJavaScript(ViewerWindow& window, const QString& script) {
  QVariant result;
  bool done = false;
  window.page()->runJavaScript(script, [&](const QVariant& value) {
    result = value;
    done = true;
  });
  WaitUntil([&] { return done; }, 5000);
  return result;
}

class ViewerWindowTest : public testing::Test {
protected:
  void SetUp() override {
    m_project.Write("index.htm",
                    "<html><head><title>My Page</title><link rel=stylesheet href=style.css></head><body>"
                    "<h1>Hello</h1><img src=IMG_P1_1.bmp><a id=next href=page2.htm>next</a>"
                    "<a id=blank target=_blank href=page3.htm>three</a></body></html>");
    m_project.Write("page2.htm", "<html><head><title>Page 2</title></head><body>Two</body></html>");
    m_project.Write("page3.htm", "<html><head><title>Page 3</title></head><body>Three</body></html>");
    m_project.Write("style.css", "h1 { color: rgb(255, 0, 0); }");
    m_project.Write("IMG_P1_1.bmp", TinyBmp());
    m_window.show();
  }

  void Open(const std::string& path, AnswerPipe& pipe) {
    m_window.OpenDocument(path, pipe.Take());
    // Returns after 10 s even without an answer; Answer() is then nullopt and the caller's
    // comparison fails.
    WaitUntil([&] { return pipe.Answer().has_value(); }, 10000);
  }

  bool WaitForTitle(const QString& title) {
    return WaitUntil([&] { return m_window.windowTitle() == title; }, 5000);
  }

  // Members are made in this order and destroyed in reverse, so the window goes before the folder
  // it shows.
  QApplication& m_app = App(); // before any widget
  TempDir m_project;
  ViewerWindow m_window;
};

TEST_F(ViewerWindowTest, ShowsThePageWithItsPictureAndStyleSheetThenAnswers) {
  AnswerPipe pipe;
  Open(m_project / "index.htm", pipe);
  EXPECT_EQ(pipe.Answer(), 2429);
  EXPECT_TRUE(WaitForTitle("My Page"));
  // A picture that failed to load would have a natural width of 0.
  EXPECT_EQ(RunJavaScript(m_window, "document.images[0].naturalWidth").toInt(), 2);
  EXPECT_EQ(RunJavaScript(m_window, "getComputedStyle(document.querySelector('h1')).color").toString(),
            "rgb(255, 0, 0)");
}

TEST_F(ViewerWindowTest, FollowsLinksBetweenThePagesInTheSameWindow) {
  AnswerPipe pipe;
  Open(m_project / "index.htm", pipe);
  ASSERT_EQ(pipe.Answer(), 2429);
  RunJavaScript(m_window, "document.getElementById('next').click()");
  EXPECT_TRUE(WaitForTitle("Page 2"));
  EXPECT_EQ(m_window.url().fileName(), "page2.htm");

  // A new pipe is needed, as the first one would go on giving its old answer.
  AnswerPipe again;
  Open(m_project / "index.htm", again);
  ASSERT_TRUE(WaitForTitle("My Page"));
  RunJavaScript(m_window, "document.getElementById('blank').click()");
  EXPECT_TRUE(WaitForTitle("Page 3")); // in this window: no other one opened
  EXPECT_EQ(m_window.url().fileName(), "page3.htm");
}

TEST_F(ViewerWindowTest, DocumentThatCannotBeShownIsAnsweredWithZero) {
  for (const std::string& path : {m_project / "missing.htm", m_project.Path(), std::string()}) {
    AnswerPipe pipe;
    Open(path, pipe);
    EXPECT_EQ(pipe.Answer(), 0) << path;
  }
}

TEST_F(ViewerWindowTest, OvertakenRequestIsAnsweredWithZero) {
  AnswerPipe first;
  AnswerPipe second;
  // No events are processed between the two calls, so the first page cannot finish loading before
  // the second request comes.
  m_window.OpenDocument(m_project / "index.htm", first.Take());
  m_window.OpenDocument(m_project / "page2.htm", second.Take());
  WaitUntil([&] { return second.Answer().has_value(); }, 10000);
  EXPECT_EQ(first.Answer(), 0);
  EXPECT_EQ(second.Answer(), 2429);
}

// The pupil closed the viewer (or it was told to quit) before the page was
// shown: no failure.
TEST_F(ViewerWindowTest, WindowGoneBeforeThePageLoadedIsAnsweredClosed) {
  AnswerPipe pipe;
  {
    ViewerWindow window;
    window.show();
    // The window is destroyed without the event loop having run, so the page cannot have loaded.
    // The pipe lies outside the block to outlive it.
    window.OpenDocument(m_project / "index.htm", pipe.Take());
  }
  EXPECT_EQ(pipe.Answer(), VIEWER_CLOSED_ANSWER);
}

// The page is drawn at the wizard's scale, but keeps at least 480 of its
// own pixels across, also after the pupil narrows the window.
TEST_F(ViewerWindowTest, ZoomFollowsTheWizardsScaleButKeepsTheLeastWidth) {
  struct Case {
    int width;
    double scale, expected;
  };
  // The page is 16 pixels narrower than the window, and the zoom is the smaller of scale and page
  // width / 480. At 516 that is 500 / 480 = 1.04 instead of 1.5; at 900 the limit is 1.84, so 1.25
  // stays as it is.
  const Case cases[] = {
      {900, 1.25, 1.25}, {516, 1.5, 500.0 / 480}, {900, 2, 884.0 / 480}, {700, 1, 1}, {470, 1, 454.0 / 480},
  };
  for (const Case& c : cases) {
    m_window.resize(c.width, 600);
    m_window.SetZoom(c.scale);
    AnswerPipe pipe;
    Open(m_project / "page2.htm", pipe);
    ASSERT_EQ(pipe.Answer(), 2429);
    EXPECT_NEAR(m_window.zoomFactor(), c.expected, 0.01) << c.width << " at " << c.scale;
    EXPECT_GE(RunJavaScript(m_window, "document.documentElement.clientWidth").toInt(), 480)
        << c.width << " at " << c.scale;
  }
  // The window is still 470 wide from the last case, so the larger scale changes nothing. Widening
  // it must raise the zoom without another SetZoom: 584 / 480 = 1.22, still below 1.5.
  m_window.SetZoom(1.5);
  EXPECT_NEAR(m_window.zoomFactor(), 454.0 / 480, 0.01);
  m_window.resize(600, 600);
  EXPECT_NEAR(m_window.zoomFactor(), 584.0 / 480, 0.01);
}

} // namespace
