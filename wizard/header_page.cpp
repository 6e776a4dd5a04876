/*
 * Moves the header texts between the current page's record and three edit fields. Each activation
 * fills the fields from the record, OK writes them back and saves, and Cancel only leaves. Cut,
 * Copy and Paste act on g_lastHeaderField, because a click on their button can take the focus from
 * the field.
 */
#include "wizard/header_page.h"

#include "platform/ui/bitmap_adapter.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "wizard/advice_dlg.h"
#include "wizard/ddx_control.h"
#include "wizard/edit_commands.h"
#include "wizard/element_field.h"
#include "wizard/reset_rich_text_format.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

namespace {
// Writes one field into its element of the record, cut to kFieldLimit so that a longer text cannot
// get in.
void StoreField(CRichEditCtrl& field, PageRecord& page, int element) {
  page.SetText(element, std::string_view(field.GetWindowText()).substr(0, kFieldLimit));
}
} // namespace

CHeaderPage::CHeaderPage() : CPropertyPage(IDD_HEADER_PAGE) {
  // No field is remembered until activation names one.
  g_lastHeaderField = nullptr;
  MapPaint([this] { OnPaint(); });
  MapCommand(IDC_ELEMENT_OK, [this] { OnOkButton(); });
  MapCommand(IDC_ELEMENT_CANCEL, [this] { OnCancelButton(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_CUT, [this] { OnCut(); });
  MapCommand(IDC_COPY, [this] { OnCopy(); });
  MapCommand(IDC_PASTE, [this] { OnPaste(); });
}

CHeaderPage::~CHeaderPage() {
  // A handle is still null if the dialog was not initialised before the page is destroyed.
  for (HBITMAP bitmap : {m_banner, m_diagram})
    if (bitmap)
      DeleteObject(bitmap);
}

void CHeaderPage::DoDataExchange(bool save) {
  CPropertyPage::DoDataExchange(save);
  DDX_Control(*this, IDC_AUTHOR, *m_authorField);
  DDX_Control(*this, IDC_DATE, *m_dateField);
  DDX_Control(*this, IDC_HEADLINE, *m_headlineField);
}

BOOL CHeaderPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_banner = LoadResourceBitmap("IDB_BITMAP22");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_banner));
  m_diagram = LoadResourceBitmap("IDB_BITMAP23");
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_diagram));
  return TRUE;
}

BOOL CHeaderPage::OnSetActive() {
  const BOOL result = CPropertyPage::OnSetActive();
  const PageRecord& page = g_project->CurrentPage();
  // Refilling at each activation drops what was typed before a Cancel.
  m_authorField->SetWindowText(page.TextView(ELEMENT_AUTHOR));
  m_dateField->SetWindowText(page.TextView(ELEMENT_DATE));
  m_headlineField->SetWindowText(page.TextView(ELEMENT_HEADLINE));
  ResetRichTextFormat(*m_authorField);
  ResetRichTextFormat(*m_dateField);
  ResetRichTextFormat(*m_headlineField);
  // Page numbers count from 0, so only the first web page shows name and date with their labels.
  const bool firstPage = g_project->m_curPage == 0;
  for (int id : {IDC_AUTHOR_LABEL, IDC_DATE_LABEL, IDC_AUTHOR, IDC_DATE})
    ShowDlgItem(id, firstPage);
  // Set directly, so that the edit buttons have a target on this visit even before a focus event
  // arrives.
  g_lastHeaderField = m_headlineField.Get();
  GotoDlgCtrl(m_headlineField.Get());
  // Arms OnPaint to give the headline the focus once more on this visit.
  m_headlineFocused = 0;
  return result;
}

void CHeaderPage::OnPaint() {
  // The headline takes the focus once after each activation, when the page
  // first shows; later paints leave the focus where the pupil put it.
  if (m_headlineFocused == 0)
    GotoDlgCtrl(m_headlineField.Get());
  m_headlineFocused = 1;
}

void CHeaderPage::OnOkButton() {
  PageRecord& page = g_project->CurrentPage();
  // The hidden name and date of pages 2 and 3 hold what activation put in,
  // so they are written back unchanged.
  StoreField(*m_authorField, page, ELEMENT_AUTHOR);
  StoreField(*m_dateField, page, ELEMENT_DATE);
  StoreField(*m_headlineField, page, ELEMENT_HEADLINE);
  // Saved before the switch: an exception from Save leaves this page active with the fields as
  // typed.
  g_project->Save();
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CHeaderPage::OnCancelButton() {
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CHeaderPage::OnAdvice() {
  CHeaderAdviceDlg advice(IDD_ADVICE_HEADER);
  advice.DoModal();
}

void CHeaderPage::OnCut() {
  RunEditCommand(*this, g_lastHeaderField, EditCommand::Cut);
}

void CHeaderPage::OnCopy() {
  RunEditCommand(*this, g_lastHeaderField, EditCommand::Copy);
}

void CHeaderPage::OnPaste() {
  RunEditCommand(*this, g_lastHeaderField, EditCommand::Paste);
}
