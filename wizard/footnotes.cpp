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
// Renumbering changes digits and deletes markers under the pupil's
// selection; none of it shows, and the selection, its anchor and its active
// end are back where they were when it ends.
class SelectionGuard {
public:
  explicit SelectionGuard(CRichEditCtrl& edit) : m_edit(edit), m_cursor(edit.textCursor()) {
    m_edit.SetRedraw(false);
  }
  ~SelectionGuard() {
    // Putting a cursor back lays out its line again: only when it moved.
    if (m_edit.textCursor() != m_cursor)
      m_edit.setTextCursor(m_cursor);
    m_edit.SetRedraw(true);
    m_edit.viewport()->update();
  }
  SelectionGuard(const SelectionGuard&) = delete;
  SelectionGuard& operator=(const SelectionGuard&) = delete;

private:
  CRichEditCtrl& m_edit;
  // Follows the edits made while it is kept.
  QTextCursor m_cursor;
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

std::vector<std::int32_t> CTextEntryPage::Markers() const {
  // Only the underline makes a marker; its colour does not count.
  std::vector<std::int32_t> markers = m_edit.FindCharsWithEffects("1234", CFE_UNDERLINE);
  // Positions index the text read last.
  std::erase_if(markers, [this](std::int32_t i) { return i >= m_textLength; });
  return markers;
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
    SelectionGuard guard(m_edit);
    for (const std::int32_t i : Markers()) {
      const int digit = m_textBuffer[static_cast<std::size_t>(i)] - '0';
      const int k = ++m_footnoteCount;
      if (k > kFootnoteLimit) {
        removed.push_back(i);
        continue;
      }
      // A text belongs to the number its marker showed, not to a place.
      CopyFootnoteText(texts[k - 1], m_footnoteText[digit - 1]);
      m_footnotePos[k - 1] = i;
      if (digit != k)
        m_edit.ReplaceChar(i, static_cast<char>('0' + k));
    }
    m_edit.DeleteChars(removed);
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
  for (const std::int32_t i : Markers())
    if (i >= selection.cpMin && i < end)
      return static_cast<std::int16_t>(m_textBuffer[static_cast<std::size_t>(i)] - '0');
  return 0;
}

std::int16_t CTextEntryPage::FirstFreeFootnote() {
  if (m_footnotesEnabled == 0)
    return 0;
  ReadTextBuffer();
  bool used[kFootnoteLimit + 1] = {};
  for (const std::int32_t i : Markers())
    used[m_textBuffer[static_cast<std::size_t>(i)] - '0'] = true;
  for (int n = 1; n <= kFootnoteLimit; ++n)
    if (!used[n])
      return static_cast<std::int16_t>(n);
  return kFootnoteLimit + 1;
}

void CTextEntryPage::OnAddChangeFootnote() {
  if (m_footnotesEnabled == 0)
    return;
  // Markers deleted, moved or copied since the last renumbering show their
  // numbers first: the footnote changed, and the number that is free, are
  // then the ones the pupil sees.
  RenumberFootnotes();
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
  // A full box takes no marker: the pupil hears so before typing the
  // footnote.
  if (m_edit.GetTextLength() >= m_edit.GetLimitText()) {
    AfxMessageBox(LoadResString(IDS_FOOTNOTE_NO_ROOM));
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
  const std::int32_t p = std::min(selection.cpMax, m_edit.GetTextLength());
  m_edit.SetSel(p, p);
  const char number[2] = {static_cast<char>('0' + k), '\0'};
  m_edit.ReplaceSel(number, false);
  m_edit.SetSel(p, p + 1);
  ApplyFootnoteFormat();
  m_edit.SetSel(p + 1, p + 1);
  ApplyNormalFormat();
  m_edit.SetRedraw(true);
  // A marker added before others takes its place in their order at once.
  RenumberFootnotes();
}
