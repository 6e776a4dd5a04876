/*
 * Sends and posts messages between windows that are reached through Unix sockets in a private
 * folder, and checks answers, timeouts, enumeration and clean-up. A message is answered only while
 * someone calls DispatchPending on the receiving window, so ServedWindow does that on a thread of
 * its own, while other tests call it by hand to fix the order of events. The procedure runs on the
 * dispatching thread, hence the atomics wherever that is not the test's thread.
 */
#include "platform/core/message_window.h"
#include "platform/core/temp_folder.h"
#include "platform/core/window_endpoint.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr UINT kPing = WM_USER + 1;

// Each test gets its own private folder, so it sees only its own windows.
class WindowMessages : public testing::Test {
protected:
  void SetUp() override {
    std::string runtime = m_dir / "run";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  TempDir m_dir;
};

// A window served by a thread of its own, as another process would.
class ServedWindow {
public:
  // The thread starts last, once the window exists and its handle has been copied.
  explicit ServedWindow(CMessageWindow::Procedure procedure) {
    EXPECT_TRUE(m_window.Create(std::move(procedure)));
    m_hwnd = m_window.GetSafeHwnd();
    m_thread = std::thread([this] {
      while (!m_stop) {
        struct pollfd p {
          m_window.GetFd(), POLLIN, 0
        };
        // The descriptor becomes -1 when the window is destroyed. poll would only skip it and
        // wait, so the loop ends here.
        if (m_window.GetFd() < 0)
          return;
        // The wait is limited to 10 ms so that m_stop is noticed even when no message comes.
        if (::poll(&p, 1, 10) > 0 && !m_window.DispatchPending())
          return;
      }
    });
  }
  // Joins before the members go away: the thread uses the window, and destroying a thread that is
  // still joinable ends the program.
  ~ServedWindow() {
    m_stop = true;
    m_thread.join();
  }
  HWND Hwnd() const { return m_hwnd; }
  CMessageWindow& Window() { return m_window; }

private:
  CMessageWindow m_window;
  // A copy, so the test can ask for the handle without touching the window while its thread serves
  // it.
  HWND m_hwnd = m_window.GetSafeHwnd();
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// Filled by the two callbacks below, and to be cleared before each enumeration.
std::vector<HWND> g_listed;
BOOL ListAll(HWND hwnd, LPARAM) {
  g_listed.push_back(hwnd);
  return TRUE;
}
BOOL StopAtFirst(HWND hwnd, LPARAM) {
  g_listed.push_back(hwnd);
  return FALSE;
}

TEST_F(WindowMessages, SendGetsTheAnswerAndPostIsDelivered) {
  std::atomic<int> posted{0};
  ServedWindow window([&](UINT message, WPARAM w, LPARAM l) -> LRESULT {
    if (message == kPing)
      return static_cast<LRESULT>(w) * 10 + l;
    if (message == kPing + 1)
      posted = static_cast<int>(l);
    return -1;
  });
  // 4 * 10 + 2 gives 42, which shows that both parameters arrive and the answer comes back.
  EXPECT_EQ(SendMessage(window.Hwnd(), kPing, 4, 2), 42);
  EXPECT_EQ(SendMessage(window.Hwnd(), kPing + 7, 0, 0), -1);
  EXPECT_TRUE(PostMessage(window.Hwnd(), kPing + 1, 0, 7));
  // Posting does not wait for the procedure, so the value is awaited for up to a second.
  for (int i = 0; i < 200 && posted == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(posted, 7);
  EXPECT_EQ(GetWindowProcessId(window.Hwnd()), ::getpid());
}

TEST_F(WindowMessages, MissingOrNullWindowGivesNothing) {
  // Starts at a value other than 0 to show that a failed send sets it.
  LRESULT result = 5;
  EXPECT_FALSE(SendMessageTimeout(0, kPing, 0, 0, 100, &result));
  EXPECT_EQ(result, 0);
  // A well-formed handle of this very process, but with a number that no window here has.
  EXPECT_EQ(SendMessage(window_endpoint::MakeHandle(::getpid(), 999999), kPing, 0, 0), 0);
  EXPECT_FALSE(PostMessage(window_endpoint::MakeHandle(::getpid(), 999999), kPing, 0, 0));
}

TEST_F(WindowMessages, EnumerationListsNewestFirstAndStopsOnFalse) {
  CMessageWindow older, newer;
  ASSERT_TRUE(older.Create(nullptr));
  // Keeps the two creation times apart, as the order depends on which is newer.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(newer.Create(nullptr));
  g_listed.clear();
  EXPECT_TRUE(EnumWindows(ListAll, 0));
  EXPECT_EQ(g_listed, (std::vector<HWND>{newer.GetSafeHwnd(), older.GetSafeHwnd()}));
  g_listed.clear();
  EXPECT_FALSE(EnumWindows(StopAtFirst, 0));
  EXPECT_EQ(g_listed, std::vector<HWND>{newer.GetSafeHwnd()});

  newer.Destroy();
  g_listed.clear();
  EnumWindows(ListAll, 0);
  EXPECT_EQ(g_listed, std::vector<HWND>{older.GetSafeHwnd()});
}

TEST_F(WindowMessages, EndpointOfAnEndedProcessIsRemovedWhenReached) {
  // What a crashed owner leaves: a socket file nobody listens on.
  std::string folder = window_endpoint::Folder();
  HWND stale = window_endpoint::MakeHandle(::getpid(), 777777);
  std::string path = folder + "/" + window_endpoint::NameOf(stale);
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  // bind creates the socket file, and closing the descriptor does not remove it. Without a listen
  // call, connecting to it is refused.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);

  g_listed.clear();
  EnumWindows(ListAll, 0);
  // Still listed, because the dead socket is only noticed when a message is sent to it.
  EXPECT_EQ(g_listed, std::vector<HWND>{stale});
  EXPECT_EQ(SendMessage(stale, kPing, 0, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(WindowMessages, HungWindowCostsOneTimeoutThenFailsAtOnceUntilItCatchesUp) {
  CMessageWindow window; // nobody dispatches it for now
  ASSERT_TRUE(window.Create([](UINT, WPARAM, LPARAM) -> LRESULT { return 9; }));
  HWND hwnd = window.GetSafeHwnd();
  LRESULT result = 1;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SendMessageTimeout(hwnd, kPing, 0, 0, 200, &result));
  // Asks for a little less than the 200 ms timeout, to allow for inexact timing.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  EXPECT_EQ(result, 0);

  start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SendMessageTimeout(hwnd, kPing, 0, 0, 5000, &result));
  // Far below the 5000 ms allowed, so the second send cannot have waited for its own timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));

  window.DispatchPending(); // answers the message that timed out
  // The send below blocks this thread until it is answered, so another one has to dispatch.
  std::thread server([&] {
    struct pollfd p {
      window.GetFd(), POLLIN, 0
    };
    if (::poll(&p, 1, 2000) > 0)
      window.DispatchPending();
  });
  EXPECT_TRUE(SendMessageTimeout(hwnd, kPing, 0, 0, 2000, &result));
  EXPECT_EQ(result, 9);
  server.join();
}

TEST_F(WindowMessages, DeferredAnswerReachesTheSenderLater) {
  CPendingAnswer pending;
  std::atomic<bool> deferred{false};
  // The procedure needs the window, which does not exist yet when the lambda is made. It is set
  // before the first message is sent.
  CMessageWindow* self = nullptr;
  ServedWindow window([&](UINT, WPARAM, LPARAM) -> LRESULT {
    pending = self->DeferAnswer();
    // Set after pending is stored, so the other thread finds the complete value once it sees true.
    deferred = true;
    return 1; // not sent: the answer was deferred
  });
  self = &window.Window();
  std::thread later([&] {
    while (!deferred)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Lets the procedure return first, so the answer really comes after the call that deferred it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pending.Answer(2429);
  });
  EXPECT_EQ(SendMessage(window.Hwnd(), kPing, 0, 0), 2429);
  later.join();
}

TEST_F(WindowMessages, QuitDestroysTheWindowAndLaterMessagesGoUnanswered) {
  std::vector<UINT> received;
  CMessageWindow window;
  ASSERT_TRUE(window.Create([&](UINT message, WPARAM, LPARAM) -> LRESULT {
    received.push_back(message);
    return 1;
  }));
  HWND hwnd = window.GetSafeHwnd();
  ASSERT_TRUE(PostMessage(hwnd, WM_QUIT, 0, 0));
  // The quit message is already waiting, so this one comes behind it and must get 0 when the
  // window is destroyed.
  std::thread sender([&] { EXPECT_EQ(SendMessage(hwnd, kPing, 0, 0), 0); });
  // Gives the second message time to arrive, so that both are waiting at the single dispatch
  // below.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(window.DispatchPending());
  sender.join();
  // The waiting message was dropped without a call to the procedure.
  EXPECT_EQ(received, std::vector<UINT>{WM_QUIT});
  EXPECT_EQ(window.GetFd(), -1);
  g_listed.clear();
  EnumWindows(ListAll, 0);
  EXPECT_TRUE(g_listed.empty());
}

TEST_F(WindowMessages, MessageFromAnotherUserIsIgnored) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "needs root to run a peer as another user";
  std::atomic<int> received{0};
  ServedWindow window([&](UINT, WPARAM, LPARAM) -> LRESULT {
    ++received;
    return 1;
  });
  // Loosen the folder so the other user can reach the socket at all: the
  // peer check must hold on its own.
  std::string folder = window_endpoint::Folder();
  std::string path = folder + "/" + window_endpoint::NameOf(window.Hwnd());
  // Mode 0711 lets others pass through a folder but not list it. The list is complete before the
  // first chmod, which matters because GetPrivateFolder sets its folder back to 0700.
  for (const std::string& parent : {m_dir.Path(), m_dir / "run", GetPrivateFolder()})
    ::chmod(parent.c_str(), 0711);
  ::chmod(folder.c_str(), 0711);
  ::chmod(path.c_str(), 0666);

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  window_endpoint::Request request{window_endpoint::kMagic, window_endpoint::kSent, kPing, 0, 0, 0};
  pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, since the process may no longer change it after giving up root. The
    // child leaves through _exit so that it runs none of the test program's own clean-up.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
      ::_exit(2);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      ::_exit(3);
    // The window may drop the connection before the request is even sent.
    ::send(fd, &request, sizeof request, MSG_NOSIGNAL);
    // A closed connection gives fewer bytes than a whole answer and so exit code 0, the result
    // wanted here.
    std::int64_t answer = 0;
    ::_exit(::recv(fd, &answer, sizeof answer, MSG_WAITALL) == sizeof answer ? 4 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2, 3: could not reach the window; 4: it answered";
  EXPECT_EQ(received, 0);
  // The same window still answers its own user, so the silence before was a refusal and not a dead
  // window.
  EXPECT_EQ(SendMessage(window.Hwnd(), kPing, 0, 0), 1);
}

struct NameCase {
  const char* name;
  bool valid;
};

TEST(WindowEndpointNames, OnlyCanonicalNamesAreWindows) {
  // A leading zero would give one window two names, so such names are refused, as are zero on
  // either side and anything before or after the numbers. 4294967295 is the largest 32-bit value.
  const NameCase cases[] = {{"12-3", true},   {"4194304-4294967295", true},
                            {"012-3", false}, {"12-03", false},
                            {"-3", false},    {"12-", false},
                            {"a-b", false},   {".12-3", false},
                            {"12-3x", false}, {"0-1", false},
                            {"1-0", false},   {"12+3", false}};
  for (const NameCase& c : cases) {
    HWND hwnd = window_endpoint::HandleOf(c.name);
    EXPECT_EQ(hwnd != 0, c.valid) << c.name;
    if (hwnd != 0) {
      // Turning the handle back into a name must give the same text, so no part is cut off on the
      // way.
      EXPECT_EQ(window_endpoint::NameOf(hwnd), c.name);
    }
  }
}

} // namespace
