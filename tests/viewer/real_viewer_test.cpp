#include "project/page_viewer.h"

#include "project/web_project.h"
#include "tests/support/viewer_env.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// The real viewer, started by the wizard's code, shows a generated page with
// its picture and style sheet, and ends when the project closes it.
TEST(RealViewer, ShowsTheGeneratedPageAndEndsOnClose) {
  ViewerEnv env;
  env.UseViewer(FOLIVO_VIEWER_DIR, "/folivo-viewer");
  TempDir project;
  project.Write("index.htm",
                "<html><head><title>My Page</title><link rel=stylesheet href=style.css></head>"
                "<body><h1>Hello</h1><img src=IMG_P1_1.bmp><a href=page2.htm>next</a></body></html>");
  project.Write("page2.htm", "<html><head><title>Page 2</title></head><body>Two</body></html>");
  project.Write("style.css", "h1 { color: red; }");

  CWebProject record;
  record.m_folder = project.Path();
  auto start = std::chrono::steady_clock::now();
  record.ViewPage(-1);
  ASSERT_TRUE(env.m_messages.empty()) << env.m_messages.front();
  HWND viewer = g_viewerWnd;
  ASSERT_NE(viewer, 0u);
  std::cout << "shown after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                   .count()
            << " ms\n";

  record.CloseViewer();
  EXPECT_TRUE(ViewerEnv::WaitForExit(GetWindowProcessId(viewer), 10));
}

} // namespace
