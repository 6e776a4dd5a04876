/*
 * Loads one title of the current web page into a rich-edit field whenever the page becomes active,
 * and writes it back on OK. The number in g_project->m_curElement links the two: OnSetActive reads
 * it to fetch the text and OnOkButton reads it again to store, so it must not change in between.
 * The edit commands and the paint handler reach the same field through Field().
 */
#include "wizard/title_page.h"

#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "wizard/advice_dlg.h"
#include "wizard/edit_commands.h"
#include "wizard/element_field.h"
#include "wizard/reset_rich_text_format.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

#include <QGuiApplication>

CTitlePage::CTitlePage() : CPropertyPage(IDD_TITLE_PAGE) {
  MapPaint([this] { OnPaint(); });
  MapCommand(IDC_ELEMENT_OK, [this] { OnOkButton(); });
  MapCommand(IDC_ELEMENT_CANCEL, [this] { OnCancelButton(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_CUT, [this] { OnCut(); });
  MapCommand(IDC_COPY, [this] { OnCopy(); });
  MapCommand(IDC_PASTE, [this] { OnPaste(); });
}

CTitlePage::~CTitlePage() {
  for (HBITMAP bitmap : {m_banner, m_diagram, m_diagramTitle1, m_diagramTitle2})
    if (bitmap)
      DeleteObject(bitmap);
}

// Needs the page's controls to exist and IDC_EDIT_TEXT to be a CRichEditCtrl.
CRichEditCtrl& CTitlePage::Field() const {
  return *dynamic_cast<CRichEditCtrl*>(GetDlgItem(IDC_EDIT_TEXT));
}

BOOL CTitlePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_banner = LoadResourceBitmap("IDB_BITMAP24");
  m_diagram = LoadResourceBitmap("IDB_BITMAP25");
  // The same picture as m_diagram, but loaded again: the destructor deletes each field's bitmap,
  // so two fields must not hold one handle.
  m_diagramTitle1 = LoadResourceBitmap("IDB_BITMAP25");
  m_diagramTitle2 = LoadResourceBitmap("IDB_BITMAP26");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_banner));
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_diagram));
  return TRUE;
}

BOOL CTitlePage::OnSetActive() {
  const BOOL result = CPropertyPage::OnSetActive();
  const std::int16_t element = g_project->m_curElement;
  CRichEditCtrl& field = Field();
  // A number outside 0 to kElementCount - 1 names no text, so the field keeps what it held.
  if (element >= 0 && element < kElementCount)
    field.SetWindowText(g_project->CurrentPage().TextView(element));
  ResetRichTextFormat(field);
  GotoDlgCtrl(&field);
  if (element == ELEMENT_TITLE1)
    SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_diagramTitle1));
  else if (element == ELEMENT_TITLE2)
    SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_diagramTitle2));
  return result;
}

void CTitlePage::OnPaint() {
  // Every repaint, also after a dialog that covered the page, gives the
  // title field the focus back.
  // A pressed button repaints the page beneath it; taking the focus from
  // the button then would cancel its click.
  if (QGuiApplication::mouseButtons() != Qt::NoButton)
    return;
  GotoDlgCtrl(&Field());
}

void CTitlePage::OnOkButton() {
  const std::int16_t element = g_project->m_curElement;
  if (element < 0 || element >= kElementCount)
    return;
  PageRecord& page = g_project->CurrentPage();
  // Cuts the text after kFieldLimit bytes; shorter text, even empty, passes whole.
  page.SetText(element, std::string_view(Field().GetWindowText()).substr(0, kFieldLimit));
  // Stored and saved before the switch, so the page builder comes up over the new title.
  g_project->Save();
  g_sheet->SetActivePage(PAGE_BUILDER);
}

// Typed text is not stored, and the next OnSetActive replaces it with the project's title.
void CTitlePage::OnCancelButton() {
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CTitlePage::OnAdvice() {
  CTitleAdviceDlg advice(IDD_ADVICE_TITLE);
  advice.DoModal();
}

void CTitlePage::OnCut() {
  RunEditCommand(*this, &Field(), EditCommand::Cut);
}

void CTitlePage::OnCopy() {
  RunEditCommand(*this, &Field(), EditCommand::Copy);
}

void CTitlePage::OnPaste() {
  RunEditCommand(*this, &Field(), EditCommand::Paste);
}
