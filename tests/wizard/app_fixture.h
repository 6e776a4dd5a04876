#pragma once

#include "project/web_project.h"
#include "tests/wizard/sheet_fixture.h"
#include "wizard/tovel_app.h"

// An application object (so g_app and its start folder exist) whose project
// record is g_project for the test, and the sheet with all eleven pages.
class AppFixture : public SheetFixture {
public:
  AppFixture() : m_saved(g_project) {
    m_app = std::make_unique<CTovelApp>();
    m_app->m_startFolder = GetCurrentFolder();
  }
  ~AppFixture() {
    m_app.reset();
    g_project = m_saved;
  }
  CTovelApp& App() { return *m_app; }

private:
  CWebProject* m_saved;
  std::unique_ptr<CTovelApp> m_app;
};
