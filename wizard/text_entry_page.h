#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/rich_edit_types.h"
#include "platform/ui/deferred_control.h"
#include "platform/ui/property_page.h"
#include "wizard/text_entry_edit.h"

#include <cstdint>
#include <vector>

// Edits text 1 or text 2 of the current web page, as the page builder chose
// in m_curElement: typed, pasted or read from a .txt or .rtf file. In Report
// projects the text carries up to four footnote markers, digits 1 to 4
// underlined in blue, whose texts the page holds by number. OK stores the
// plain text (and the footnotes) and saves the project file; both OK and
// Cancel go back to the page builder.
class CTextEntryPage : public CPropertyPage {
  Q_OBJECT
public:
  static constexpr int kFootnoteLimit = 4;
  static constexpr int kFootnoteTextSize = 256;
  static constexpr std::int32_t kTextLimit = 65535;
  static constexpr std::size_t kTextBufferSize = 65568;

  CTextEntryPage();
  ~CTextEntryPage() override;

  void DoDataExchange(bool save) override;
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  virtual void OnOkButton();
  virtual void OnCancelButton();
  virtual void OnAdvice();
  virtual void OnCut();
  virtual void OnCopy();
  virtual void OnPaste();
  virtual void OnSelectFile();
  // Changes the footnote whose marker is the first inside the selection, or
  // adds one after the selection with the lowest free number.
  virtual void OnAddChangeFootnote();
  // Puts the markers into text order as 1 to 4 with their texts, deletes a
  // fifth and later marker, and sets m_footnoteCount and m_footnotePos.
  virtual void RenumberFootnotes();
  // The number of the first marker inside the selection, or 0 (also for an
  // empty selection).
  virtual std::int16_t FootnoteAtSelection();
  // The lowest number no marker shows, 5 when all four are used.
  virtual std::int16_t FirstFreeFootnote();
  // Apply to the selection, or with an empty selection to what is typed
  // next at the caret.
  virtual void ApplyNormalFormat();
  virtual void ApplyFootnoteFormat();

  void OnPaint();

  HBITMAP m_bannerBitmap = nullptr;
  HBITMAP m_diagramBitmap = nullptr;
  HBITMAP m_text1DiagramBitmap = nullptr;
  HBITMAP m_text2DiagramBitmap = nullptr;
  CDeferredControl<CTextEntryEdit> m_edit;
  std::int16_t m_formatsCaptured = 0;
  std::int16_t m_footnotesEnabled = 0;
  char m_footnoteText[kFootnoteLimit][kFootnoteTextSize] = {};
  std::int32_t m_footnoteCount = 0;
  std::int32_t m_footnotePos[kFootnoteLimit] = {};
  CHARFORMAT m_normalFormat;
  CHARFORMAT m_footnoteFormat;

private:
  // The markers, in text order, with their digits: one walk over the box's
  // text.
  std::vector<CRichEditCtrl::FoundChar> Markers() const;
  // The markers as the last renumbering left them, without a walk.
  std::vector<CRichEditCtrl::FoundChar> RenumberedMarkers() const;
  // RenumberFootnotes on markers found before.
  void Renumber(const std::vector<CRichEditCtrl::FoundChar>& markers);
  // FootnoteAtSelection and FirstFreeFootnote on markers found before.
  std::int16_t MarkerInSelection(const std::vector<CRichEditCtrl::FoundChar>& markers) const;
  static std::int16_t FirstFree(const std::vector<CRichEditCtrl::FoundChar>& markers);
  void Repaint();
};

// The stream-in callback of Select File: reads up to count bytes of the open
// CFile that cookie points to into buffer and stores how many in *read; a
// read that fails delivers nothing, which ends the stream. Always 0.
std::uint32_t ReadFileStreamCallback(std::uintptr_t cookie, std::uint8_t* buffer, std::int32_t count,
                                     std::int32_t* read);
