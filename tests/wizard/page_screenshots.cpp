// Draws the name-your-project, project type, style and page builder pages
// as a pupil meets them into <folder>/page_<name>.png, to be looked at (the
// page alone: the program hides the sheet's own buttons).
#include "platform/core/resource_table.h"
#include "project/web_project.h"
#include "resources/bitmap_resources.h"
#include "tests/wizard/sheet_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <functional>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  SetBitmapResources(FolivoBitmapResources());
  CWebProject project;
  g_project = &project;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);

  struct Shot {
    const char* name;
    int page;
    std::function<void()> prepare;
  };
  const Shot shots[] = {
      {"name_project", PAGE_NAME_PROJECT, [] {}},
      {"project_type", PAGE_PROJECT_TYPE, [] { g_project->m_type = PROJECT_NEWSLETTER; }},
      {"style", PAGE_STYLE,
       [] {
         g_project->m_type = PROJECT_PERSONAL;
         g_project->m_style = 1;
       }},
      {"page_builder", PAGE_BUILDER,
       [] {
         g_project->m_curPage = 1;
         PageRecord& page = g_project->CurrentPage();
         page.SetText(ELEMENT_HEADLINE, "My Hobby");
         page.SetText(ELEMENT_TITLE1, "Horses");
         page.SetText(ELEMENT_CAPTION2, "My pony");
         page.SetText(ELEMENT_TEXT2, "I ride every Saturday.");
       }},
  };
  int failures = 0;
  SheetFixture sheet;
  // The sheet makes its window on the first activation, before it shows.
  sheet.Sheet().SetActivePage(PAGE_WELCOME);
  sheet.Sheet().show();
  for (const Shot& shot : shots) {
    project.Reset();
    project.m_curPage = 0;
    shot.prepare();
    sheet.Sheet().SetActivePage(shot.page);
    QApplication::processEvents();
    const QString path = folder + "/page_" + shot.name + ".png";
    if (!sheet.Sheet().GetActivePage()->grab().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ++failures;
    }
  }
  g_project = nullptr;
  return failures == 0 ? 0 : 1;
}
