#include "wizard/text_entry_page.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/rtf_reader.h"
#include "platform/core/scope_exit.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/text_codec.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/advice_dlg.h"
#include "wizard/ddx_control.h"
#include "wizard/edit_commands.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {
constexpr std::uint32_t kNormalMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED |
                                      CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET;
constexpr std::uint32_t kFootnoteMask = CFM_COLOR | CFM_UNDERLINE;
constexpr std::uint32_t kBlue = 0x00FF0000;

// The box takes at most this many characters; a character of a UTF-8 file
// is at most four bytes, so more of a text file is never needed.
constexpr std::size_t kTextFileReadLimit = 4 * static_cast<std::size_t>(CTextEntryPage::kTextLimit) + 4;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The footnote elements of text 1 are 7 to 10, of text 2 15 to 18.
int FirstFootnoteElement(std::int16_t text) {
  return text == ELEMENT_TEXT2 ? ELEMENT_TEXT2_FOOTNOTE1 : ELEMENT_TEXT1_FOOTNOTE1;
}

// Bytes of a plain-text file still to be streamed into the box.
std::uint32_t ReadMemoryStreamCallback(std::uintptr_t cookie, std::uint8_t* buffer, std::int32_t count,
                                       std::int32_t* read) {
  auto* rest = reinterpret_cast<std::string_view*>(cookie);
  const std::size_t n = std::min(rest->size(), static_cast<std::size_t>(std::max(count, 0)));
  rest->copy(reinterpret_cast<char*>(buffer), n);
  rest->remove_prefix(n);
  *read = static_cast<std::int32_t>(n);
  return 0;
}
} // namespace

std::uint32_t ReadFileStreamCallback(std::uintptr_t cookie, std::uint8_t* buffer, std::int32_t count,
                                     std::int32_t* read) {
  auto* file = reinterpret_cast<CFile*>(cookie);
  try {
    *read = static_cast<std::int32_t>(file->Read(buffer, static_cast<std::size_t>(std::max(count, 0))));
  } catch (const CFileException&) {
    *read = 0;
  }
  return 0;
}

CTextEntryPage::CTextEntryPage()
    : CPropertyPage(IDD_TEXT_PAGE), m_edit([this] { return std::make_unique<CTextEntryEdit>(*this); }) {
  MapPaint([this] { OnPaint(); });
  MapCommand(IDC_SELECT_FILE, [this] { OnSelectFile(); });
  MapCommand(IDC_ELEMENT_OK, [this] { OnOkButton(); });
  MapCommand(IDC_ELEMENT_CANCEL, [this] { OnCancelButton(); });
  MapCommand(IDC_CUT, [this] { OnCut(); });
  MapCommand(IDC_COPY, [this] { OnCopy(); });
  MapCommand(IDC_PASTE, [this] { OnPaste(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_ADD_FOOTNOTE, [this] { OnAddChangeFootnote(); });
}

CTextEntryPage::~CTextEntryPage() {
  for (HBITMAP bitmap : {m_bannerBitmap, m_diagramBitmap, m_text1DiagramBitmap, m_text2DiagramBitmap})
    if (bitmap)
      DeleteObject(bitmap);
}

void CTextEntryPage::DoDataExchange(bool save) {
  CPropertyPage::DoDataExchange(save);
  DDX_Control(*this, IDC_EDIT_TEXT, *m_edit);
}

BOOL CTextEntryPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_bannerBitmap = LoadResourceBitmap("IDB_BITMAP15");
  m_diagramBitmap = LoadResourceBitmap("IDB_BITMAP13");
  m_text1DiagramBitmap = LoadResourceBitmap("IDB_BITMAP13");
  m_text2DiagramBitmap = LoadResourceBitmap("IDB_BITMAP14");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bannerBitmap));
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_diagramBitmap));
  if (m_formatsCaptured == 0) {
    // The still empty box's own format is the normal one; a marker changes
    // only underline and colour of it.
    m_edit->GetSelectionCharFormat(m_normalFormat);
    m_edit->GetSelectionCharFormat(m_footnoteFormat);
    m_footnoteFormat.dwMask = kFootnoteMask;
    m_footnoteFormat.dwEffects = CFE_UNDERLINE;
    m_footnoteFormat.crTextColor = kBlue;
    m_formatsCaptured = 1;
  }
  return FALSE;
}

BOOL CTextEntryPage::OnSetActive() {
  const BOOL result = CPropertyPage::OnSetActive();
  const std::int16_t element = g_project->m_curElement;
  const PageRecord& page = g_project->CurrentPage();
  if (element == ELEMENT_TEXT1)
    SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_text1DiagramBitmap));
  else if (element == ELEMENT_TEXT2)
    SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_text2DiagramBitmap));
  m_footnotesEnabled = g_project->m_type == PROJECT_REPORT ? 1 : 0;
  ShowDlgItem(IDC_ADD_FOOTNOTE, m_footnotesEnabled != 0);
  ShowDlgItem(IDC_FOOTNOTE_HINT, m_footnotesEnabled != 0);

  m_edit->SetRedraw(false);
  // On again on every way out, also when memory runs out on the way: a box
  // left without drawing never shows its text again.
  ScopeExit redraw([this] { m_edit->SetRedraw(true); });
  m_edit->LimitText(kTextLimit);
  const std::string text(element >= 0 && element < kElementCount ? page.TextView(element)
                                                                 : std::string_view());
  m_edit->SetSel(0, -1);
  m_edit->ReplaceSel(text.c_str(), false);
  m_edit->SetSel(0, -1);
  ApplyNormalFormat();
  m_edit->EmptyUndoBuffer();
  m_edit->SetSel(0, 0);

  if (m_footnotesEnabled) {
    const bool first = element != ELEMENT_TEXT2;
    const std::int32_t count = first ? page.m_footnoteCount1 : page.m_footnoteCount2;
    const auto& positions = first ? page.m_footnotePos1 : page.m_footnotePos2;
    // The project file is outside input: a count, position or text this
    // page never stores is kept within bounds.
    m_footnoteCount = std::clamp(count, 0, kFootnoteLimit);
    const int firstElement = FirstFootnoteElement(element);
    for (int n = 0; n < kFootnoteLimit; ++n) {
      m_footnotePos[n] = positions[static_cast<std::size_t>(n)];
      const std::string_view note = page.TextView(firstElement + n).substr(0, kFootnoteTextSize - 1);
      note.copy(m_footnoteText[n], note.size());
      m_footnoteText[n][note.size()] = '\0';
    }
    const std::int32_t length = m_edit->GetTextLength();
    for (int k = 0; k < m_footnoteCount; ++k) {
      const std::int32_t p = m_footnotePos[k];
      if (p < 0 || p >= length)
        continue;
      m_edit->SetSel(p, p + 1);
      ApplyFootnoteFormat();
      m_edit->SetSel(p + 1, p + 1);
      ApplyNormalFormat();
    }
  }
  m_edit->SetSel(0, 0);
  ApplyNormalFormat();
  RenumberFootnotes();
  // Nothing of the loading can be undone, the markers' format neither.
  m_edit->EmptyUndoBuffer();
  return result;
}

void CTextEntryPage::OnOkButton() {
  const std::int16_t element = g_project->m_curElement;
  if (element < 0 || element >= kElementCount)
    return;
  RenumberFootnotes();
  PageRecord& page = g_project->CurrentPage();
  const auto index = static_cast<std::size_t>(element);
  m_edit->SetRedraw(false);
  // The whole text, read without selecting it: a selection's end lays out
  // the whole text first.
  char* buffer = page.m_elementText[index].get();
  const std::int32_t n = m_edit->GetWindowText(buffer, ElementCapacity(element));
  page.m_elementLength[index] = n + 1;
  // Placing the caret lays out its whole paragraph again: only when it is
  // elsewhere.
  CHARRANGE selection;
  m_edit->GetSel(selection);
  if (selection.cpMin != 0 || selection.cpMax != 0)
    m_edit->SetSel(0, 0);
  m_edit->EmptyUndoBuffer();
  // On again at once: should the save below fail, the page stays open.
  m_edit->SetRedraw(true);

  if (m_footnotesEnabled) {
    const bool first = element != ELEMENT_TEXT2;
    (first ? page.m_footnoteCount1 : page.m_footnoteCount2) = m_footnoteCount;
    auto& positions = first ? page.m_footnotePos1 : page.m_footnotePos2;
    const int firstElement = FirstFootnoteElement(element);
    for (int n = 0; n < kFootnoteLimit; ++n) {
      positions[static_cast<std::size_t>(n)] = m_footnotePos[n];
      page.SetText(firstElement + n, m_footnoteText[n]);
    }
  }
  // A pupil's text is the longest work of a page: it goes into the project
  // file at once, as the other element pages do, so that closing the wizard
  // from its title bar (which saves nothing) cannot lose it.
  g_project->Save();
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CTextEntryPage::OnCancelButton() {
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CTextEntryPage::OnAdvice() {
  CTextAdviceDlg advice(IDD_ADVICE_TEXT);
  advice.DoModal();
}

void CTextEntryPage::OnCut() {
  RunEditCommand(*this, m_edit.Get(), EditCommand::Cut);
}

void CTextEntryPage::OnCopy() {
  RunEditCommand(*this, m_edit.Get(), EditCommand::Copy);
}

void CTextEntryPage::OnPaste() {
  RunEditCommand(*this, m_edit.Get(), EditCommand::Paste);
}

void CTextEntryPage::OnSelectFile() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, LoadResString(IDS_TEXT_FILTER).c_str(), this);
  if (dialog.DoModal() != IDOK)
    return;
  const std::string extension = dialog.GetFileExt();
  const bool rich = SameIgnoringCase(extension, "RTF");
  if (!rich && !SameIgnoringCase(extension, "TXT"))
    return;
  CFile file;
  try {
    // A .txt file is read only up to kTextFileReadLimit, so any length will do.
    if (rich)
      file.OpenForReading(dialog.GetPathName(), kMaxRtfFileBytes);
    else
      file.Open(dialog.GetPathName(), CFile::modeRead);
  } catch (const CFileException&) {
    return; // as with another extension: the box stays as it was
  }

  m_edit->SetRedraw(false);
  ScopeExit redraw([this] {
    m_edit->SetRedraw(true);
    Repaint();
  });
  EDITSTREAM stream;
  if (rich) {
    stream.dwCookie = reinterpret_cast<std::uintptr_t>(&file);
    stream.pfnCallback = ReadFileStreamCallback;
    m_edit->StreamIn(SF_RTF, stream);
  } else {
    // Plain text is read whole first: whether it is UTF-8 shows only in the
    // bytes as a whole.
    std::string bytes(kTextFileReadLimit, '\0');
    std::int32_t size = 0;
    ReadFileStreamCallback(reinterpret_cast<std::uintptr_t>(&file),
                           reinterpret_cast<std::uint8_t*>(bytes.data()),
                           static_cast<std::int32_t>(bytes.size()), &size);
    bytes.resize(static_cast<std::size_t>(size));
    const std::string text = AnsiFromTextFile(bytes, bytes.size() < kTextFileReadLimit);
    std::string_view rest = text;
    // A text file's last line ends in a line break; it starts no empty line.
    if (rest.ends_with("\r\n"))
      rest.remove_suffix(2);
    else if (rest.ends_with('\n') || rest.ends_with('\r'))
      rest.remove_suffix(1);
    stream.dwCookie = reinterpret_cast<std::uintptr_t>(&rest);
    stream.pfnCallback = ReadMemoryStreamCallback;
    m_edit->StreamIn(SF_TEXT, stream);
  }
  m_edit->SetModify(true);
  file.Close();

  if (rich) {
    // Rich text is made plain: only its characters stay.
    auto plain = std::make_unique<char[]>(kTextBufferSize);
    m_edit->SetSel(0, -1);
    m_edit->GetSelText(plain.get(), static_cast<std::int32_t>(kTextBufferSize));
    m_edit->Clear();
    m_edit->ReplaceSel(plain.get(), false);
    m_edit->SetSel(0, -1);
    ApplyNormalFormat();
    m_edit->SetSel(0, 0);
  }
}

void CTextEntryPage::ApplyNormalFormat() {
  m_normalFormat.dwMask = kNormalMask;
  m_edit->SetSelectionCharFormat(m_normalFormat);
}

void CTextEntryPage::ApplyFootnoteFormat() {
  m_footnoteFormat.dwMask = kFootnoteMask;
  m_edit->SetSelectionCharFormat(m_footnoteFormat);
}

void CTextEntryPage::OnPaint() {
  // A pressed button repaints the page beneath it; taking the focus from
  // the button then would cancel its click.
  if (QGuiApplication::mouseButtons() != Qt::NoButton)
    return;
  GotoDlgCtrl(m_edit.Get());
}

void CTextEntryPage::Repaint() {
  m_edit->viewport()->update();
}
