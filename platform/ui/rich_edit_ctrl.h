#pragma once

#include "platform/core/rich_edit_base.h"

#include <QTextCursor>
#include <QTextEdit>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

// The rich-edit text control. Positions and lengths count a line break as
// two characters (CR LF), so they match the stored text; text crosses as
// Windows-1252 bytes. The text limit holds whether text is typed, pasted,
// dropped, replaced or streamed in.
class CRichEditCtrl : public QTextEdit, public CRichEditBase {
  Q_OBJECT

public:
  static constexpr std::int32_t kDefaultLimit = 32767;

  explicit CRichEditCtrl(QWidget* parent = nullptr);
  ~CRichEditCtrl() override;

  // Gives the control its style bits (ES_MULTILINE, ES_READONLY, WS_BORDER,
  // WS_VSCROLL, ES_AUTOHSCROLL, WS_VISIBLE...), its place in the parent's
  // pixels and its control id. Returns true.
  bool Create(std::uint32_t style, const RECT& rect, QWidget* parent, unsigned id);
  void SetStyle(std::uint32_t style);
  std::uint32_t GetStyle() const { return m_style; }
  unsigned GetDlgCtrlID() const { return m_id; }

  // WM_SETTEXT: the whole content becomes text in the default format,
  // cut at the limit.
  void SetWindowText(std::string_view text);
  // WM_GETTEXT: the plain text, line breaks as CR LF.
  std::string GetWindowText() const;
  // Copies at most count - 1 characters and a NUL; returns the characters
  // copied.
  int GetWindowText(char* buffer, int count) const;
  std::int32_t GetWindowTextLength() const { return GetTextLength(); }
  std::int32_t GetTextLength() const override;

  void LimitText(std::int32_t limit) override;
  std::int32_t GetLimitText() const { return m_limit; }

  void GetSel(CHARRANGE& range) const override;
  // cpMax -1 (or beyond the end) is the end; the caret goes to cpMax.
  void SetSel(const CHARRANGE& range) override;
  void SetSel(std::int32_t start, std::int32_t end) { SetSel(CHARRANGE{start, end}); }
  void ReplaceSel(const char* text, bool canUndo = false) override;
  void ReplaceSelUtf8(std::string_view text) override;
  std::string GetSelText() const;
  // Copies at most size - 1 selected characters and a NUL; returns the
  // characters copied.
  std::int32_t GetSelText(char* buffer, std::int32_t size) const;
  // WM_CLEAR: deletes the selection.
  void Clear();

  // A character of the text and its position.
  struct FoundChar {
    std::int32_t position;
    char c;
  };
  // The characters, in text order, that are one of chars and carry all of
  // effects (CFE_ bits). One pass over the text, which is not copied.
  std::vector<FoundChar> FindCharsWithEffects(std::string_view chars, std::uint32_t effects) const;
  // Deletes the characters at the given positions (ascending), in one pass.
  void DeleteChars(const std::vector<std::int32_t>& positions);
  // Puts c in place of the character at position, in that character's
  // format, not undoable. A selection that begins or ends beside it, or
  // holds it, stays as it was.
  void ReplaceChar(std::int32_t position, char c);

  // The selection's format; the mask names the attributes that are the same
  // over the whole selection. With an empty selection: the format the next
  // typed character takes. Returns the mask.
  std::uint32_t GetSelectionCharFormat(CHARFORMAT& format) const;
  // Applies the masked attributes to the selection, or with an empty
  // selection to the text typed next at the caret.
  bool SetSelectionCharFormat(const CHARFORMAT& format);

  std::int32_t StreamIn(unsigned format, EDITSTREAM& stream) override;
  std::int32_t FindText(std::uint32_t flags, FINDTEXTEX& find) const override;
  std::int32_t FormatRange(FORMATRANGE* range, bool display = true) override;

  // The clipboard, in rich text where it has it.
  void Cut();
  void Copy();
  void Paste();
  void EmptyUndoBuffer();
  bool CanUndo() const;
  void SetModify(bool modified = true);
  bool GetModify() const;
  // Off: no painting until it is turned on again.
  void SetRedraw(bool redraw);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // Pasted or dropped data from elsewhere comes in as its text only.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

private:
  QString RawText() const;
  int DocFromAnsi(std::int32_t position) const;
  std::int32_t AnsiFromDoc(int position) const;
  void ReplaceSelection(const QString& text, bool canUndo);
  // Inserts text at the cursor, cut so that the limit holds.
  void InsertLimited(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);
  // Removes what an edit took in beyond the limit, before the caret.
  void TrimToLimit();
  void ReplaceContent(const std::function<void(QTextCursor&)>& fill);
  // Wraps anywhere while the text may hold a very long word: incoming is
  // what is about to come in, whole whether it replaces all of the text.
  void FitWrapMode(const QString& incoming, bool whole);

  // Holds an edit block open while redrawing is off.
  QTextCursor m_layoutDeferred;
  std::uint32_t m_style = 0;
  unsigned m_id = 0;
  std::int32_t m_limit = kDefaultLimit;
  // The text laid out for printing, kept between pages of one job.
  std::unique_ptr<QTextDocument> m_printDocument;
  int m_printRevision = -1;
  double m_printWidth = -1;
  // Where the last page ended, in stored and in document positions, so that
  // the next page starts without scanning the text from its beginning.
  std::int32_t m_printNextStored = -1;
  int m_printNextDoc = 0;
};
