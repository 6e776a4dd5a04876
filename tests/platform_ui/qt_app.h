#pragma once

#include <QApplication>

// The application object of the test program, made on first use unless one
// exists. One made here is never destroyed: Qt's own statics (the test input
// devices) must not outlive it at exit.
inline QApplication& TestApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
    return *existing;
  static int argc = 1;
  static char name[] = "folivo-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A member placed before any widget member makes sure the application exists.
struct WithTestApp {
  WithTestApp() { TestApp(); }
};
