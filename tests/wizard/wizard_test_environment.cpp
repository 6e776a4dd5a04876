// One QApplication for the whole test program, the compiled-in bitmaps, the
// built WebData folder, printing on Qt, and a project record in g_project.
#include "platform/core/resource_table.h"
#include "platform/ui/qt_printing.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/bitmap_resources.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {
class WizardEnvironment : public testing::Environment {
public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "wizard_tests";
    static char* argv[] = {name, nullptr};
    m_app = new QApplication(argc, argv);
    SetBitmapResources(FolivoBitmapResources());
    InstallQtPrinting();
    ASSERT_EQ(InitWebDataFor(FOLIVO_BUILD_DIR "/folivo"), 0);
    g_project = new CWebProject;
  }
  void TearDown() override {
    delete g_project;
    g_project = nullptr;
    delete m_app;
  }

private:
  QApplication* m_app = nullptr;
};

[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new WizardEnvironment);
} // namespace
