// The footnote markers of the text page: digits 1 to 4 underlined in the
// text box, each standing for the footnote text the page holds for its
// number.
#include "platform/core/message_box.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/footnote_dlg.h"
#include "wizard/text_entry_page.h"

#include <cstring>
#include <vector>

namespace {
// A scan selects one character after another; the pupil sees none of it,
// and the selection is back where it was when the scan ends.
class ScanGuard {
public:
  explicit ScanGuard(CRichEditCtrl& edit) : m_edit(edit) {
    m_edit.GetSel(m_selection);
    m_edit.SetRedraw(false);
  }
  ~ScanGuard() {
    m_edit.SetSel(m_selection);
    m_edit.SetRedraw(true);
    m_edit.viewport()->update();
  }
  ScanGuard(const ScanGuard&) = delete;
  ScanGuard& operator=(const ScanGuard&) = delete;

private:
  CRichEditCtrl& m_edit;
  CHARRANGE m_selection;
};

void CopyFootnoteText(char (&to)[CTextEntryPage::kFootnoteTextSize], const char* from) {
  const std::size_t length = strnlen(from, sizeof to - 1);
  std::memcpy(to, from, length);
  to[length] = '\0';
}
} // namespace

void CTextEntryPage::ReadTextBuffer() {
  m_textLength = m_edit.GetWindowText(m_textBuffer.get(), static_cast<int>(kTextBufferSize));
}

int CTextEntryPage::MarkerAt(std::int32_t i) {
  const char c = m_textBuffer[static_cast<std::size_t>(i)];
  if (c < '1' || c > '4')
    return 0;
  // Only the underline makes a marker; its colour does not count.
  m_edit.SetSel(i, i + 1);
  CHARFORMAT format;
  m_edit.GetSelectionCharFormat(format);
  return (format.dwEffects & CFE_UNDERLINE) ? c - '0' : 0;
}

void CTextEntryPage::RenumberFootnotes() {
  if (m_footnotesEnabled == 0)
    return;
  ReadTextBuffer();
  m_footnoteCount = 0;
  std::memset(m_footnotePos, 0, sizeof m_footnotePos);
  char texts[kFootnoteLimit][kFootnoteTextSize] = {};
  std::vector<std::int32_t> removed;
  {
    ScanGuard scan(m_edit);
    for (std::int32_t i = 0; i < m_textLength; ++i) {
      const int digit = MarkerAt(i);
      if (digit == 0)
        continue;
      const int k = ++m_footnoteCount;
      if (k > kFootnoteLimit) {
        removed.push_back(i);
        continue;
      }
      // A text belongs to the number its marker showed, not to a place.
      CopyFootnoteText(texts[k - 1], m_footnoteText[digit - 1]);
      m_footnotePos[k - 1] = i;
      if (digit != k) {
        const char number[2] = {static_cast<char>('0' + k), '\0'};
        m_edit.ReplaceSel(number, false);
      }
    }
    // Last first, so that the positions of the earlier ones stay valid.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
      m_edit.SetSel(*it, *it + 1);
      m_edit.Clear();
    }
    if (m_footnoteCount > kFootnoteLimit)
      m_footnoteCount = kFootnoteLimit;
  }
  std::memcpy(m_footnoteText, texts, sizeof texts);
  if (!removed.empty())
    AfxMessageBox(LoadResString(IDS_FOOTNOTES_REMOVED));
}

std::int16_t CTextEntryPage::FootnoteAtSelection() {
  if (m_footnotesEnabled == 0)
    return 0;
  ReadTextBuffer();
  CHARRANGE selection;
  m_edit.GetSel(selection);
  const std::int32_t end = std::min(selection.cpMax, m_textLength);
  if (selection.cpMin >= end)
    return 0;
  ScanGuard scan(m_edit);
  for (std::int32_t i = std::max(selection.cpMin, 0); i < end; ++i)
    if (const int digit = MarkerAt(i))
      return static_cast<std::int16_t>(digit);
  return 0;
}

std::int16_t CTextEntryPage::FirstFreeFootnote() {
  if (m_footnotesEnabled == 0)
    return 0;
  bool used[kFootnoteLimit + 1] = {};
  {
    ScanGuard scan(m_edit);
    const std::int32_t length = std::min(m_edit.GetTextLength(), m_textLength);
    for (std::int32_t i = 0; i < length; ++i)
      used[MarkerAt(i)] = true;
  }
  for (int n = 1; n <= kFootnoteLimit; ++n)
    if (!used[n])
      return static_cast<std::int16_t>(n);
  return kFootnoteLimit + 1;
}

void CTextEntryPage::OnAddChangeFootnote() {
  if (m_footnotesEnabled == 0)
    return;
  ReadTextBuffer();
  if (const std::int16_t n = FootnoteAtSelection()) {
    CFootnoteDlg dialog;
    CopyFootnoteText(dialog.m_text, m_footnoteText[n - 1]);
    const int result = dialog.DoModal();
    GotoDlgCtrl(&m_edit);
    if (result == IDOK)
      CopyFootnoteText(m_footnoteText[n - 1], dialog.m_text);
    return;
  }

  const std::int16_t k = FirstFreeFootnote();
  if (k > kFootnoteLimit) {
    AfxMessageBox(LoadResString(IDS_FOOTNOTE_LIMIT));
    return;
  }
  CFootnoteDlg dialog;
  const int result = dialog.DoModal();
  GotoDlgCtrl(&m_edit);
  if (result != IDOK)
    return;
  CopyFootnoteText(m_footnoteText[k - 1], dialog.m_text);

  m_edit.SetRedraw(false);
  CHARRANGE selection;
  m_edit.GetSel(selection);
  const std::int32_t length = m_edit.GetTextLength();
  const std::int32_t p = std::min(selection.cpMax, length);
  m_edit.SetSel(p, p);
  const char number[2] = {static_cast<char>('0' + k), '\0'};
  m_edit.ReplaceSel(number, false);
  // A box at its limit takes no marker; formatting the next character
  // instead would make a marker of what the pupil wrote.
  if (m_edit.GetTextLength() > length) {
    m_edit.SetSel(p, p + 1);
    ApplyFootnoteFormat();
    m_edit.SetSel(p + 1, p + 1);
    ApplyNormalFormat();
  }
  m_edit.SetRedraw(true);
  m_edit.viewport()->update();
}
