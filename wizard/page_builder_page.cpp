/*
 * Shows one web page as a diagram of 14 cells and leads from there to the element pages.
 * UpdateDiagram reads the element lengths of the current record, paints each group as done or not
 * done and sets m_complete, which OnNext then reads to choose its question. A click is turned into
 * a cell number, which selects the element and the wizard page to open. The cell numbers link
 * kCellTargets, kGroups and m_cells, so these three must change together.
 */
#include "wizard/page_builder_page.h"

#include "platform/core/device_context.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/command_dispatch.h"
#include "project/bitmap_utils.h"
#include "project/element.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/advice_dlg.h"
#include "wizard/choice_dlg.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

#include <QWidget>

#include <initializer_list>

namespace {

// What a click on cell k edits, and on which page.
struct CellTarget {
  // Goes into m_curElement when the cell is clicked.
  std::int16_t element;
  // The index of a page in the wizard sheet, not the number of a web page.
  int page;
};
// Indexed like m_cells: 0 to 6 run down the left column and 7 to 13 down the right. Cell 9, for
// example, is the third from the top on the right and opens PICTURE1.
constexpr CellTarget kCellTargets[CPageBuilderPage::kCellCount] = {
    {ELEMENT_AUTHOR, PAGE_HEADER},    {ELEMENT_TITLE1, PAGE_TITLE},     {ELEMENT_TEXT1, PAGE_TEXT},
    {ELEMENT_TEXT1, PAGE_TEXT},       {ELEMENT_PICTURE2, PAGE_PICTURE}, {ELEMENT_PICTURE2, PAGE_PICTURE},
    {ELEMENT_TEXT2, PAGE_TEXT},       {ELEMENT_AUTHOR, PAGE_HEADER},    {ELEMENT_PICTURE1, PAGE_PICTURE},
    {ELEMENT_PICTURE1, PAGE_PICTURE}, {ELEMENT_TEXT1, PAGE_TEXT},       {ELEMENT_TITLE2, PAGE_TITLE},
    {ELEMENT_TEXT2, PAGE_TEXT},       {ELEMENT_TEXT2, PAGE_TEXT},
};

// An element group of the diagram: done when any of its elements holds a
// character; it covers its cells.
struct ElementGroup {
  std::initializer_list<int> elements;
  std::initializer_list<int> cells;
};
// Each of the 14 cells stands in exactly one group, so a pass over the groups repaints every cell.
// A group may span both columns, as TEXT1 does with cells 2, 3 and 10.
const ElementGroup kGroups[] = {
    {{ELEMENT_AUTHOR, ELEMENT_DATE, ELEMENT_HEADLINE}, {0, 7}},
    {{ELEMENT_TITLE1}, {1}},
    {{ELEMENT_TITLE2}, {11}},
    {{ELEMENT_CAPTION1, ELEMENT_PICTURE1}, {8, 9}},
    {{ELEMENT_CAPTION2, ELEMENT_PICTURE2}, {4, 5}},
    {{ELEMENT_TEXT1}, {2, 3, 10}},
    {{ELEMENT_TEXT2}, {6, 12, 13}},
};

// Copies rect from source to destination, the handles staying with their
// owner.
void CopyCell(CDC* dc, HBITMAP source, HBITMAP destination, const RECT& rect) {
  CBitmap from, to;
  from.Attach(source);
  to.Attach(destination);
  CopyBitmapRect(dc, &from, &to, &rect);
  // Without Detach the CBitmap destructors would delete bitmaps that the page still uses.
  from.Detach();
  to.Detach();
}
} // namespace

CPageBuilderPage::CPageBuilderPage() : CPropertyPage(IDD_PAGE_BUILDER) {
  MapCommand(IDC_NEXT, [this] { OnNext(); });
  MapCommand(IDC_BACK, [this] { OnBack(); });
  MapCommand(IDC_EXIT, [this] { OnExit(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_VIEW_PAGE, [this] { OnViewPage(); });
  MapLButtonUp([this](unsigned flags, POINT point) { OnLButtonUp(flags, point); });
}

CPageBuilderPage::~CPageBuilderPage() {
  for (HBITMAP bitmap : m_banners)
    if (bitmap)
      DeleteObject(bitmap);
  for (HBITMAP bitmap : {m_diagramUndone, m_diagramDone, m_diagram})
    if (bitmap)
      DeleteObject(bitmap);
}

BOOL CPageBuilderPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_banners[0] = LoadResourceBitmap("IDB_BITMAP46");
  m_banners[1] = LoadResourceBitmap("IDB_BITMAP47");
  m_banners[2] = LoadResourceBitmap("IDB_BITMAP48");
  m_diagramUndone = LoadResourceBitmap("IDB_BITMAP16");
  m_diagramDone = LoadResourceBitmap("IDB_BITMAP17");
  // Loaded a second time from the same resource, because cells are painted into this copy while
  // m_diagramUndone must stay unchanged as a source.
  m_diagram = LoadResourceBitmap("IDB_BITMAP16");
  ShowDiagram();
  for (int k = 0; k < kCellCount; ++k) {
    const int col = k / 7, row = k % 7;
    // Cell 9 has column 1 and row 2, which gives left 161, top 88, right 251 and bottom 120. The
    // steps of 89 and 31 are one less than the cell's width and height, so neighbours overlap by
    // one pixel.
    m_cells[k] = {72 + 89 * col, 26 + 31 * row, 162 + 89 * col, 58 + 31 * row};
  }
  return TRUE;
}

BOOL CPageBuilderPage::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  ShowBannerAndText();
  UpdateDiagram(0);
  return result;
}

void CPageBuilderPage::ShowCurrentPage() {
  ShowBannerAndText();
  UpdateDiagram(1);
}

void CPageBuilderPage::ShowBannerAndText() {
  const int page = g_project->m_curPage;
  // An index outside the three banners leaves banner and text as they are.
  if (page < 0 || page > 2)
    return;
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_banners[page]));
  // The three strings must have consecutive ids, in page order.
  SetDlgItemText(IDC_TEXT3, LoadResString(IDS_BUILDER_PAGE1 + page));
}

// The control shows a copy of the working picture: it is given again after
// every change of its pixels.
void CPageBuilderPage::ShowDiagram() {
  SetDlgItemBitmap(IDC_PAGE_DIAGRAM, PixmapFromBitmap(m_diagram));
}

void CPageBuilderPage::UpdateDiagram(short redraw) {
  PageRecord& page = g_project->CurrentPage();
  // Starts as complete; a single group that is not done clears it.
  page.m_complete = 1;
  HDC dc = GetDC(nullptr);
  for (const ElementGroup& group : kGroups) {
    bool done = false;
    for (int element : group.elements)
      done = done || page.m_elementLength[static_cast<std::size_t>(element)] > 1;
    if (!done)
      page.m_complete = 0;
    // Only the painting depends on the bitmap; the complete flag is worked out without it.
    if (m_diagram)
      for (int k : group.cells)
        CopyCell(dc, done ? m_diagramDone : m_diagramUndone, m_diagram, m_cells[k]);
  }
  ReleaseDC(nullptr, dc);
  ShowDiagram();
  if (redraw)
    if (QWidget* control = GetDlgItem(IDC_PAGE_DIAGRAM))
      control->repaint();
}

void CPageBuilderPage::OnLButtonUp(unsigned, POINT point) {
  const RECT diagram = GetDlgItemClientRect(IDC_PAGE_DIAGRAM);
  if (!diagram.Contains(point))
    return;
  // The cells are measured from the diagram's corner, the click from the page's.
  const POINT inside{point.x - diagram.left, point.y - diagram.top};
  for (int k = 0; k < kCellCount; ++k) {
    // The first match wins, so a click on a shared edge goes to the lower cell number.
    if (m_cells[k].Contains(inside)) {
      // Set before the switch, so that it is in place when the element's page is activated.
      g_project->m_curElement = kCellTargets[k].element;
      g_sheet->SetActivePage(kCellTargets[k].page);
      return;
    }
  }
}

void CPageBuilderPage::ShowWebPage(int page) {
  g_project->m_curPage = static_cast<std::int16_t>(page);
  ShowCurrentPage();
}

void CPageBuilderPage::OnNext() {
  // Refreshes m_started before it is read below; m_complete comes from the last UpdateDiagram.
  g_project->UpdatePageStarted();
  const PageRecord& page = g_project->CurrentPage();
  const bool complete = page.m_complete != 0, started = page.m_started != 0;
  auto ask = [](int templateId) { return CChoiceDlg(templateId).DoModal(); };
  auto finish = [] { g_sheet->SetActivePage(PAGE_FINISH); };
  switch (g_project->m_curPage) {
  case 0:
    if (complete) {
      // Three outcomes: OK goes to the next web page, Cancel to the finish page, and any other
      // answer stays here.
      const int answer = ask(IDD_PAGE1_COMPLETE);
      if (answer == IDOK)
        ShowWebPage(1);
      else if (answer == IDCANCEL)
        finish();
    } else if (started) {
      if (ask(IDD_PAGE1_PARTIAL) == IDOK)
        ShowWebPage(1);
    } else if (ask(IDD_PAGE1_EMPTY) == IDOK) {
      // With page 1 empty, OK ends the wizard; the project is saved first.
      g_project->Save();
      g_sheet->EndDialog(kSheetExit);
    }
    break;
  case 1:
    if (complete) {
      const int answer = ask(IDD_PAGE2_COMPLETE);
      if (answer == IDOK)
        ShowWebPage(2);
      else if (answer == IDCANCEL)
        finish();
    } else if (started) {
      if (ask(IDD_PAGE2_PARTIAL) == IDOK)
        ShowWebPage(2);
    } else if (ask(IDD_PAGE2_EMPTY) == IDOK) {
      finish();
    }
    break;
  case 2:
    // A complete third page goes on without a question, since the test stops before ask is called.
    if (complete || ask(started ? IDD_PAGE3_PARTIAL : IDD_PAGE3_EMPTY) == IDOK)
      finish();
    break;
  default:
    break;
  }
}

void CPageBuilderPage::OnBack() {
  switch (g_project->m_curPage) {
  case 0:
    g_sheet->SetActivePage(PAGE_STYLE);
    break;
  case 1:
  case 2:
    // Steps back within this wizard page; only from web page 1 does Back leave it.
    ShowWebPage(g_project->m_curPage - 1);
    break;
  default:
    break;
  }
}

void CPageBuilderPage::OnViewPage() {
  g_project->Save();
  g_project->WriteAllPages();
  // Maps the pages 0, 1 and 2 to -1, -2 and -3. Saving and writing come first, so that the view
  // has the current content.
  g_project->ViewPage(static_cast<std::int16_t>(-1 - g_project->m_curPage));
}

void CPageBuilderPage::OnAdvice() {
  CBuilderAdviceDlg(IDD_ADVICE_BUILDER).DoModal();
}

void CPageBuilderPage::OnExit() {
  if (!ConfirmExit())
    return;
  const std::string failure = RunAndDescribeFailure([] {
    g_project->Save();
    g_project->WriteAllPages();
  });
  // A failed save does not close the wizard by itself: MayLeaveAfter decides, given the failure's
  // description.
  if (MayLeaveAfter(failure))
    g_sheet->EndDialog(kSheetExit);
}
