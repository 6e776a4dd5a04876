// One QApplication for the whole test program.
#include <QApplication>

#include <gtest/gtest.h>

namespace {
class QtEnvironment : public testing::Environment {
public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "platform_ui_tests";
    static char* argv[] = {name, nullptr};
    m_app = new QApplication(argc, argv);
  }
  void TearDown() override { delete m_app; }

private:
  QApplication* m_app = nullptr;
};

[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace
