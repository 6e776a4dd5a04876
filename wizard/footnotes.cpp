// The footnote markers of the text page: digits 1 to 4 underlined in the
// text box, each standing for the footnote text the page holds for its
// number.
#include "platform/core/message_box.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/footnote_dlg.h"
#include "wizard/text_entry_page.h"

#include <algorithm>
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

std::vector<CRichEditCtrl::FoundChar> CTextEntryPage::Markers() const {
  // Only the underline makes a marker; its colour does not count.
  return m_edit->FindCharsWithEffects("1234", CFE_UNDERLINE);
}

std::vector<CRichEditCtrl::FoundChar> CTextEntryPage::RenumberedMarkers() const {
  std::vector<CRichEditCtrl::FoundChar> markers;
  for (int k = 0; k < m_footnoteCount; ++k)
    markers.push_back({m_footnotePos[k], static_cast<char>('1' + k)});
  return markers;
}

std::int16_t CTextEntryPage::MarkerInSelection(const std::vector<CRichEditCtrl::FoundChar>& markers) const {
  CHARRANGE selection;
  m_edit->GetSel(selection);
  for (const auto& [i, digit] : markers)
    if (i >= selection.cpMin && i < selection.cpMax)
      return static_cast<std::int16_t>(digit - '0');
  return 0;
}

std::int16_t CTextEntryPage::FirstFree(const std::vector<CRichEditCtrl::FoundChar>& markers) {
  bool used[kFootnoteLimit + 1] = {};
  for (const auto& marker : markers)
    used[marker.c - '0'] = true;
  for (int n = 1; n <= kFootnoteLimit; ++n)
    if (!used[n])
      return static_cast<std::int16_t>(n);
  return kFootnoteLimit + 1;
}

void CTextEntryPage::RenumberFootnotes() {
  if (m_footnotesEnabled == 0)
    return;
  Renumber(Markers());
}

void CTextEntryPage::Renumber(const std::vector<CRichEditCtrl::FoundChar>& markers) {
  m_footnoteCount = 0;
  std::memset(m_footnotePos, 0, sizeof m_footnotePos);
  char texts[kFootnoteLimit][kFootnoteTextSize] = {};
  std::vector<CRichEditCtrl::FoundChar> renumbered;
  std::vector<std::int32_t> removed;
  for (const auto& [i, digit] : markers) {
    const int k = ++m_footnoteCount;
    if (k > kFootnoteLimit) {
      removed.push_back(i);
      continue;
    }
    // A text belongs to the number its marker showed, not to a place.
    CopyFootnoteText(texts[k - 1], m_footnoteText[digit - '1']);
    m_footnotePos[k - 1] = i;
    if (digit - '0' != k)
      renumbered.push_back({i, static_cast<char>('0' + k)});
  }
  // Only an edit of the box needs the guard: drawing switched on again
  // repaints the whole box.
  if (!renumbered.empty() || !removed.empty()) {
    SelectionGuard guard(*m_edit);
    for (const auto& [i, digit] : renumbered)
      m_edit->ReplaceChar(i, digit);
    m_edit->DeleteChars(removed);
  }
  if (m_footnoteCount > kFootnoteLimit)
    m_footnoteCount = kFootnoteLimit;
  std::memcpy(m_footnoteText, texts, sizeof texts);
  if (!removed.empty())
    AfxMessageBox(LoadResString(IDS_FOOTNOTES_REMOVED));
}

std::int16_t CTextEntryPage::FootnoteAtSelection() {
  if (m_footnotesEnabled == 0)
    return 0;
  return MarkerInSelection(Markers());
}

std::int16_t CTextEntryPage::FirstFreeFootnote() {
  if (m_footnotesEnabled == 0)
    return 0;
  return FirstFree(Markers());
}

void CTextEntryPage::OnAddChangeFootnote() {
  if (m_footnotesEnabled == 0)
    return;
  // Markers deleted, moved or copied since the last renumbering show their
  // numbers first: the footnote changed, and the number that is free, are
  // then the ones the pupil sees.
  RenumberFootnotes();
  // The renumbering's result stands for the text: it is not walked again.
  std::vector<CRichEditCtrl::FoundChar> markers = RenumberedMarkers();
  if (const std::int16_t n = MarkerInSelection(markers)) {
    CFootnoteDlg dialog;
    CopyFootnoteText(dialog.m_text, m_footnoteText[n - 1]);
    const int result = dialog.DoModal();
    GotoDlgCtrl(m_edit.Get());
    if (result == IDOK)
      CopyFootnoteText(m_footnoteText[n - 1], dialog.m_text);
    return;
  }

  const std::int16_t k = FirstFree(markers);
  if (k > kFootnoteLimit) {
    AfxMessageBox(LoadResString(IDS_FOOTNOTE_LIMIT));
    return;
  }
  // A full box takes no marker: the pupil hears so before typing the
  // footnote.
  if (m_edit->GetTextLength() >= m_edit->GetLimitText()) {
    AfxMessageBox(LoadResString(IDS_FOOTNOTE_NO_ROOM));
    return;
  }
  CFootnoteDlg dialog;
  const int result = dialog.DoModal();
  GotoDlgCtrl(m_edit.Get());
  if (result != IDOK)
    return;
  CopyFootnoteText(m_footnoteText[k - 1], dialog.m_text);

  m_edit->SetRedraw(false);
  CHARRANGE selection;
  m_edit->GetSel(selection);
  const std::int32_t p = std::min(selection.cpMax, m_edit->GetTextLength());
  m_edit->SetSel(p, p);
  const char number[2] = {static_cast<char>('0' + k), '\0'};
  m_edit->ReplaceSel(number, false);
  m_edit->SetSel(p, p + 1);
  ApplyFootnoteFormat();
  m_edit->SetSel(p + 1, p + 1);
  ApplyNormalFormat();
  m_edit->SetRedraw(true);
  // A marker added before others takes its place in their order at once;
  // those after it moved on by one character.
  for (auto& marker : markers)
    if (marker.position >= p)
      ++marker.position;
  const auto at = std::ranges::find_if(markers, [p](const auto& marker) { return marker.position > p; });
  markers.insert(at, {p, number[0]});
  Renumber(markers);
}
