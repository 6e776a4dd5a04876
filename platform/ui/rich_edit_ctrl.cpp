/*
 * Gives a QTextEdit the interface of a Windows rich edit control. Positions and lengths that
 * callers see count characters of the stored text, where a line break is CR LF, while Qt counts a
 * break as one; DocFromAnsi and AnsiFromDoc cross between the two by summing Weight. Text that
 * callers set or insert is cut to m_limit beforehand, by InsertLimited or by StreamIn's own count.
 * What the user types or pastes goes in through Qt first, and TrimToLimit then takes the excess
 * out.
 */
#include "platform/ui/rich_edit_ctrl.h"

#include "platform/ui/pasted_text.h"
#include "platform/ui/rich_edit_char_format.h"
#include "platform/ui/text_codec.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Outside data is read up to this much; a document of the largest text
// limit fits many times over.
constexpr std::size_t kMaxStreamBytes = 64u << 20;

// Marks what the box itself put on the clipboard: it keeps its formats
// (footnote markers among them) when pasted back.
const QString kOwnFormat = QStringLiteral("application/x-folivo-rich-text");

bool IsBreak(QChar c) {
  return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Characters of the stored text a document character stands for: a line
// break is CR LF, a character beyond the 16-bit range one '?'.
int Weight(QChar c) {
  return IsBreak(c) ? 2 : c.isLowSurrogate() ? 0 : 1;
}

// Qt wraps a line that has no break opportunity by searching the rest of
// the word again for every line: a word this long costs the square of its
// length, and is broken anywhere instead.
constexpr qsizetype kLongWord = 2000;

bool HasLongWord(const QString& text) {
  qsizetype run = 0;
  for (QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run >= kLongWord)
      return true;
  }
  return false;
}

// Text with CR LF, CR or LF breaks, with '\n'.
QString WithNewlines(QString s) {
  // The pairs go first: with lone CRs replaced before them, a CR LF would end up as two breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

// Windows-1252 text with CR LF, CR or LF breaks, as Qt text with '\n'.
QString FromStoredText(std::string_view text) {
  return WithNewlines(FromAnsi(text));
}

// The text of what is pasted or dropped from elsewhere: only the characters,
// from its HTML or rich text where it has them.
QString PastedText(const QMimeData& source) {
  if (source.hasHtml())
    return PlainTextOfHtml(source.html().left(qsizetype(kMaxStreamBytes)));
  for (const char* type : {"text/rtf", "application/rtf"}) {
    if (source.hasFormat(QLatin1String(type))) {
      const QByteArray rtf = source.data(QLatin1String(type)).left(qsizetype(kMaxStreamBytes));
      return PlainTextOfRtf(std::string_view(rtf.constData(), std::size_t(rtf.size())));
    }
  }
  return WithNewlines(source.text());
}

// The stored text of document text.
std::string ToStoredText(const QString& raw) {
  std::string stored;
  stored.reserve(static_cast<std::size_t>(raw.size()));
  qsizetype start = 0;
  // i runs one past the end so that the text after the last break is written too. The pieces
  // between breaks are encoded separately, so ToAnsi gets no separator.
  for (qsizetype i = 0; i <= raw.size(); ++i)
    if (i == raw.size() || IsBreak(raw[i])) {
      stored += ToAnsi(QStringView(raw).mid(start, i - start));
      if (i < raw.size())
        stored += "\r\n";
      start = i + 1;
    }
  return stored;
}

// The longest start of text that stays within room stored characters;
// room shrinks by what it takes.
QString CutToRoom(const QString& text, std::int32_t& room) {
  std::int32_t used = 0;
  qsizetype i = 0;
  for (; i < text.size(); ++i) {
    // Text on its way in still has '\n' for a break, which Weight would count as 1. With room 5,
    // "ab\ncd" is cut to "ab\nc", at 1 + 1 + 2 + 1, and room becomes 0.
    int w = text[i] == QChar('\n') ? 2 : Weight(text[i]);
    if (used + w > room)
      break;
    used += w;
  }
  if (i > 0 && i < text.size() && text[i].isLowSurrogate()) {
    --i;
    --used;
  }
  room -= used;
  return text.left(i);
}
} // namespace

CRichEditCtrl::CRichEditCtrl(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
  setTabChangesFocus(false);
  SetStyle(ES_MULTILINE | WS_VISIBLE | WS_TABSTOP);
}

CRichEditCtrl::~CRichEditCtrl() = default;

bool CRichEditCtrl::Create(std::uint32_t style, const RECT& rect, QWidget* parent, unsigned id) {
  // A change of parent hides a widget, so SetStyle has to run after this to show it when
  // WS_VISIBLE is set.
  setParent(parent);
  setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  m_id = id;
  SetStyle(style);
  return true;
}

void CRichEditCtrl::SetStyle(std::uint32_t style) {
  m_style = style;
  const bool multiLine = style & ES_MULTILINE;
  setReadOnly(style & ES_READONLY);
  setFrameShape(style & WS_BORDER ? QFrame::StyledPanel : QFrame::NoFrame);
  setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setLineWrapMode(multiLine && !(style & ES_AUTOHSCROLL) ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
  // A control without a parent never opens a window of its own.
  if (!(style & WS_VISIBLE))
    hide();
  else if (parentWidget() != nullptr)
    show();
}

QString CRichEditCtrl::RawText() const {
  // characterCount includes the closing mark: for "ab" it is 3. A raw text of 3 loses one
  // character and one of 2 stays whole, so the result is the same whether or not toRawText
  // includes the mark.
  QString raw = document()->toRawText();
  // The document's closing paragraph mark is no text.
  if (!raw.isEmpty() && raw.size() >= document()->characterCount())
    raw.chop(raw.size() - document()->characterCount() + 1);
  return raw;
}

// Walks the text until the next character would pass position, so a place between CR and LF gives
// the one before the break. In "a", break, "b" the stored positions are 0, 1 and 3; position 2
// gives document position 1, and 3 gives 2. A negative position gives 0, one past the end the
// length of the text.
int CRichEditCtrl::DocFromAnsi(std::int32_t position) const {
  const QString raw = RawText();
  std::int32_t used = 0;
  int i = 0;
  for (; i < raw.size(); ++i) {
    int w = Weight(raw[i]);
    if (used + w > position)
      break;
    used += w;
  }
  return i;
}

// A position past the end counts as the end, which GetTextLength relies on. Like DocFromAnsi, this
// fetches the text and walks it from the start, so a call per character would cost the square of
// the length.
std::int32_t CRichEditCtrl::AnsiFromDoc(int position) const {
  const QString raw = RawText();
  std::int32_t used = 0;
  for (int i = 0; i < std::min<int>(position, int(raw.size())); ++i)
    used += Weight(raw[i]);
  return used;
}

std::int32_t CRichEditCtrl::GetTextLength() const {
  return AnsiFromDoc(document()->characterCount());
}

std::string CRichEditCtrl::GetWindowText() const {
  return ToStoredText(RawText());
}

int CRichEditCtrl::GetWindowText(char* buffer, int count) const {
  if (buffer == nullptr || count <= 0)
    return 0;
  std::string text = GetWindowText();
  // count includes the closing zero. The cut goes by bytes and can part a CR from its LF.
  int n = std::min<int>(count - 1, int(text.size()));
  std::memcpy(buffer, text.data(), std::size_t(n));
  buffer[n] = '\0';
  return n;
}

// whole says that incoming replaces everything. Otherwise the text that stays may hold a long
// word, so breaking anywhere stays on once it is set.
void CRichEditCtrl::FitWrapMode(const QString& incoming, bool whole) {
  const bool anywhere = HasLongWord(incoming) || (!whole && wordWrapMode() == QTextOption::WrapAnywhere);
  const QTextOption::WrapMode mode =
      anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != mode)
    setWordWrapMode(mode);
}

// Swaps the whole content for what fill inserts and puts the caret at the start. Turning undo off
// also clears the history, so the user cannot step back into the old content. The wrap mode is
// reset for an empty text here, so fill has to call FitWrapMode for what it adds, as InsertLimited
// does.
void CRichEditCtrl::ReplaceContent(const std::function<void(QTextCursor&)>& fill) {
  FitWrapMode(QString(), true);
  QTextDocument* doc = document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  doc->clear();
  QTextCursor cursor(doc);
  fill(cursor);
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
  doc->setUndoRedoEnabled(undo);
}

void CRichEditCtrl::SetWindowText(std::string_view text) {
  ReplaceContent(
      [&](QTextCursor& cursor) { InsertLimited(cursor, FromStoredText(text), QTextCharFormat()); });
}

void CRichEditCtrl::LimitText(std::int32_t limit) {
  // 0 asks for the default, as the platform's control does.
  m_limit = limit > 0 ? limit : kDefaultLimit;
}

void CRichEditCtrl::GetSel(CHARRANGE& range) const {
  QTextCursor cursor = textCursor();
  range.cpMin = AnsiFromDoc(cursor.selectionStart());
  range.cpMax = AnsiFromDoc(cursor.selectionEnd());
}

void CRichEditCtrl::SetSel(const CHARRANGE& range) {
  // The last place before the closing paragraph mark. {0, -1} selects the whole text, {-1, -1}
  // puts the caret at its end, and a cpMin beyond cpMax is pulled back to it, which leaves an
  // empty selection.
  const int end = document()->characterCount() - 1;
  int last = range.cpMax < 0 ? end : std::min(DocFromAnsi(range.cpMax), end);
  int first = range.cpMin < 0 ? last : std::min(DocFromAnsi(range.cpMin), last);
  QTextCursor cursor = textCursor();
  cursor.setPosition(first);
  cursor.setPosition(last, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void CRichEditCtrl::InsertLimited(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
  FitWrapMode(text,
              cursor.selectionStart() == 0 && cursor.selectionEnd() >= document()->characterCount() - 1);
  // The selected text goes away with the insertion, so its length counts as room: with limit 10,
  // length 8 and 3 selected, room is 10 - (8 - 3) = 5. With no room the inserted text is empty,
  // but the selection is still removed.
  const std::int32_t selected = AnsiFromDoc(cursor.selectionEnd()) - AnsiFromDoc(cursor.selectionStart());
  std::int32_t room = std::max(0, m_limit - (GetTextLength() - selected));
  cursor.insertText(CutToRoom(text, room), format);
}

void CRichEditCtrl::ReplaceSel(const char* text, bool canUndo) {
  ReplaceSelection(FromStoredText(text ? text : ""), canUndo);
}

void CRichEditCtrl::ReplaceSelUtf8(std::string_view text) {
  // Goes from UTF-8 straight to Qt's text, so characters that the stored code page lacks still
  // reach the document.
  ReplaceSelection(WithNewlines(QString::fromUtf8(text.data(), qsizetype(text.size()))), false);
}

void CRichEditCtrl::ReplaceSelection(const QString& text, bool canUndo) {
  QTextCursor cursor = textCursor();
  QTextCharFormat format = cursor.charFormat();
  if (cursor.hasSelection()) {
    // The replacement takes the format of the replaced text's first character.
    QTextCursor probe(document());
    // charFormat describes the character before the cursor, hence the step to start + 1. It has to
    // be read before the insertion removes that character.
    probe.setPosition(cursor.selectionStart() + 1);
    format = probe.charFormat();
  }
  QTextDocument* doc = document();
  const bool undo = doc->isUndoRedoEnabled();
  // Without canUndo the earlier history goes as well, since switching undo off clears it.
  if (!canUndo)
    doc->setUndoRedoEnabled(false);
  InsertLimited(cursor, text, format);
  doc->setUndoRedoEnabled(undo);
  setTextCursor(cursor);
}

std::string CRichEditCtrl::GetSelText() const {
  QTextCursor cursor = textCursor();
  return ToStoredText(
      RawText().mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()));
}

std::int32_t CRichEditCtrl::GetSelText(char* buffer, std::int32_t size) const {
  if (buffer == nullptr || size <= 0)
    return 0;
  std::string text = GetSelText();
  std::int32_t n = std::min<std::int32_t>(size - 1, std::int32_t(text.size()));
  std::memcpy(buffer, text.data(), std::size_t(n));
  buffer[n] = '\0';
  return n;
}

void CRichEditCtrl::Clear() {
  QTextCursor cursor = textCursor();
  cursor.removeSelectedText();
  setTextCursor(cursor);
}

// Returns the stored positions, in rising order, of the characters that occur in chars and have
// all the bits of effects; DeleteChars can take them as they are. Formats are filled in from the
// default font first, so an effect that comes from that font counts too.
std::vector<std::int32_t> CRichEditCtrl::FindCharsWithEffects(std::string_view chars,
                                                              std::uint32_t effects) const {
  const QString wanted = FromAnsi(chars);
  const QFont base = document()->defaultFont();
  std::vector<std::int32_t> found;
  std::int32_t position = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block != document()->begin())
      position += 2;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const bool carries = (ToCharFormat(fragment.charFormat(), base).dwEffects & effects) == effects;
      for (QChar c : fragment.text()) {
        if (carries && wanted.contains(c))
          found.push_back(position);
        // Characters that do not match advance the position too, or later results would be too
        // low.
        position += Weight(c);
      }
    }
  }
  return found;
}

// The positions must rise without repeats and name the starts of characters. The text is walked
// once, waiting for the next position to come up, so one that does not would hold back those after
// it.
void CRichEditCtrl::DeleteChars(const std::vector<std::int32_t>& positions) {
  const QString raw = RawText();
  std::vector<int> at;
  at.reserve(positions.size());
  std::int32_t used = 0;
  auto next = positions.begin();
  for (int i = 0; i < raw.size() && next != positions.end(); ++i) {
    if (*next == used) {
      at.push_back(i);
      ++next;
    }
    used += Weight(raw[i]);
  }
  QTextCursor cursor(document());
  // One edit block makes the deletions a single undo step.
  cursor.beginEditBlock();
  // Last first, so that the earlier places stay where they are.
  for (auto it = at.rbegin(); it != at.rend(); ++it) {
    cursor.setPosition(*it);
    cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
}

void CRichEditCtrl::ReplaceChar(std::int32_t position, char c) {
  const int at = DocFromAnsi(position);
  // DocFromAnsi turns a negative position into 0, so that case needs its own test. A place at or
  // past the end has no character to replace.
  if (position < 0 || at >= document()->characterCount() - 1)
    return;
  QTextDocument* doc = document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  // The new character goes in after the old one, which then goes: a cursor
  // on either side of it ends up where it was.
  QTextCursor cursor(doc);
  cursor.setPosition(at + 1);
  cursor.insertText(FromAnsi(std::string_view(&c, 1)), cursor.charFormat());
  cursor.setPosition(at);
  cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  doc->setUndoRedoEnabled(undo);
}

// Fills format with the values of the first selected run and clears the mask bits in which a later
// run differs from it, so a bit still set means that the runs agree. Bold and plain runs of one
// size lose CFM_BOLD but keep CFM_SIZE. Without a selection it reports the format that typing
// would use.
std::uint32_t CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& format) const {
  const QFont base = document()->defaultFont();
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) {
    format = ToCharFormat(currentCharFormat(), base);
    return format.dwMask;
  }
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  bool first = true;
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() <= start)
        continue;
      if (fragment.position() >= end)
        break;
      CHARFORMAT cf = ToCharFormat(fragment.charFormat(), base);
      if (first) {
        format = cf;
        first = false;
      } else {
        format.dwMask &= ~DifferingAttributes(format, cf);
      }
    }
  }
  if (first) // only paragraph marks selected
    format = ToCharFormat(cursor.charFormat(), base);
  return format.dwMask;
}

// Without a selection the change goes to the format of the text typed next. With one, each run
// keeps the attributes that format.dwMask does not name.
bool CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& format) {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) {
    QTextCharFormat next = currentCharFormat();
    ApplyCharFormat(next, format);
    setCurrentCharFormat(next);
    return true;
  }
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  struct Piece {
    int from, to;
    QTextCharFormat format;
  };
  // Collected before the edits, since setting a format can split or join the runs being walked.
  // With 3 to 8 selected, runs 0 to 5 and 5 to 10 give the pieces 3 to 5 and 5 to 8.
  std::vector<Piece> pieces;
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      int from = std::max(start, fragment.position());
      int to = std::min(end, fragment.position() + fragment.length());
      if (from < to)
        pieces.push_back({from, to, fragment.charFormat()});
    }
  }
  QTextCursor edit(document());
  edit.beginEditBlock();
  for (Piece& piece : pieces) {
    ApplyCharFormat(piece.format, format);
    edit.setPosition(piece.from);
    edit.setPosition(piece.to, QTextCursor::KeepAnchor);
    // Set rather than merged: a merge could not take away a colour that CFE_AUTOCOLOR has cleared.
    edit.setCharFormat(piece.format);
  }
  edit.endEditBlock();
  return true;
}

// Calls the callback until it reports an error, gives nothing more or the size cap is reached,
// then replaces the content. Data that came before an error is still used, and the error stays in
// dwError for the caller. Returns the new stored length.
std::int32_t CRichEditCtrl::StreamIn(unsigned format, EDITSTREAM& stream) {
  std::string data;
  stream.dwError = 0;
  std::uint8_t chunk[4096];
  while (stream.pfnCallback != nullptr && data.size() < kMaxStreamBytes) {
    std::int32_t got = 0;
    stream.dwError = stream.pfnCallback(stream.dwCookie, chunk, std::int32_t(sizeof chunk), &got);
    if (stream.dwError != 0 || got <= 0)
      break;
    // got is held to the chunk size, so that too large a count cannot make append read beyond the
    // buffer.
    data.append(reinterpret_cast<const char*>(chunk), std::size_t(std::min<std::int32_t>(got, sizeof chunk)));
  }
  if (format & SF_RTF) {
    std::optional<RtfDocument> rtf = ReadRtf(data);
    // An error from the callback is kept in preference to the 1 for data that ReadRtf gives no
    // document for. Without a document the box ends up empty, as ReplaceContent has cleared it.
    if (!rtf && stream.dwError == 0)
      stream.dwError = 1;
    ReplaceContent([&](QTextCursor& cursor) {
      if (!rtf)
        return;
      // The whole document shares one room: the runs draw on it and a paragraph break takes 2.
      // With 1 left, the next paragraph ends the loop.
      std::int32_t room = m_limit;
      for (std::size_t i = 0; i < rtf->paragraphs.size(); ++i) {
        const RtfParagraph& paragraph = rtf->paragraphs[i];
        if (i > 0) {
          if (room < 2)
            break;
          room -= 2;
          cursor.insertBlock();
        }
        cursor.setBlockFormat(ToQtBlockFormat(paragraph.format));
        for (const RtfRun& run : paragraph.runs) {
          const QString text =
              CutToRoom(QString::fromUcs4(run.text.data(), qsizetype(run.text.size())), room);
          FitWrapMode(text, false);
          cursor.insertText(text, ToQtCharFormat(run.format));
        }
      }
    });
  } else {
    // Plain text ends at its first zero byte.
    data.resize(strnlen(data.data(), data.size()));
    ReplaceContent(
        [&](QTextCursor& cursor) { InsertLimited(cursor, FromStoredText(data), QTextCharFormat()); });
  }
  return GetTextLength();
}

// Searches the stored text, so that an offset found is a position callers can use, with a break
// counting as CR and LF. This relies on FromAnsi giving one character per byte.
std::int32_t CRichEditCtrl::FindText(std::uint32_t flags, FINDTEXTEX& find) const {
  constexpr std::uint32_t kMatchCase = 4;
  find.chrgText = {-1, -1};
  if (find.lpstrText == nullptr || *find.lpstrText == '\0')
    return -1;
  const QString text = FromAnsi(GetWindowText());
  const QString needle = FromAnsi(find.lpstrText);
  const qsizetype from = std::clamp<qsizetype>(find.chrg.cpMin, 0, text.size());
  const qsizetype to = find.chrg.cpMax < 0 ? text.size() : std::min<qsizetype>(find.chrg.cpMax, text.size());
  qsizetype at = text.indexOf(needle, from, flags & kMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
  // indexOf gives the first match from cpMin on. If that one ends beyond cpMax, later ones do too,
  // so there is no need to search further.
  if (at < 0 || at + needle.size() > to)
    return -1;
  find.chrgText = {std::int32_t(at), std::int32_t(at + needle.size())};
  return std::int32_t(at);
}

void CRichEditCtrl::Cut() {
  cut();
}
void CRichEditCtrl::Copy() {
  copy();
}
void CRichEditCtrl::Paste() {
  paste();
}
void CRichEditCtrl::EmptyUndoBuffer() {
  document()->clearUndoRedoStacks();
}
bool CRichEditCtrl::CanUndo() const {
  return document()->isUndoAvailable();
}
void CRichEditCtrl::SetModify(bool modified) {
  document()->setModified(modified);
}
bool CRichEditCtrl::GetModify() const {
  return document()->isModified();
}

// An edit block held open through m_layoutDeferred puts the layout off. Whether that cursor is
// null tells if a block is open, so repeated calls with the same value neither nest blocks nor
// close one twice.
void CRichEditCtrl::SetRedraw(bool redraw) {
  setUpdatesEnabled(redraw);
  viewport()->setUpdatesEnabled(redraw);
  // Edits made while nothing is drawn are laid out once, when drawing is
  // on again, not once each.
  if (!redraw && m_layoutDeferred.isNull()) {
    m_layoutDeferred = QTextCursor(document());
    m_layoutDeferred.beginEditBlock();
  } else if (redraw && !m_layoutDeferred.isNull()) {
    m_layoutDeferred.endEditBlock();
    m_layoutDeferred = QTextCursor();
  }
}

// Takes the excess out from before the caret, where text just typed or pasted ends. With limit 5,
// typing x after ab in "abcde" gives "abxcde"; the excess is 1, and x goes again. A break weighs
// 2, so removing one for an excess of 1 leaves the text one short of the limit.
void CRichEditCtrl::TrimToLimit() {
  std::int32_t excess = GetTextLength() - m_limit;
  if (excess <= 0)
    return;
  const QString raw = RawText();
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  int to = cursor.position();
  int from = to;
  while (excess > 0 && from > 0)
    excess -= Weight(raw[--from]);
  if (from > 0 && raw[from].isLowSurrogate())
    --from;
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  // Joined to the edit that brought the text in, so that one undo takes back both.
  cursor.joinPreviousEditBlock();
  cursor.removeSelectedText();
  cursor.endEditBlock();
  setTextCursor(cursor);
}

void CRichEditCtrl::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A single-line box leaves Enter to its dialog, and so does a multi-line
  // one in a dialog unless it has ES_WANTRETURN: the dialog then presses
  // its default button.
  const bool multiLine = m_style & ES_MULTILINE;
  const bool wantsEnter = multiLine && ((m_style & ES_WANTRETURN) || !qobject_cast<QDialog*>(window()));
  if (enter && !wantsEnter) {
    // An ignored key event goes on to the parent, which is how the dialog gets to see it.
    event->ignore();
    return;
  }
  QTextEdit::keyPressEvent(event);
  TrimToLimit();
}

void CRichEditCtrl::inputMethodEvent(QInputMethodEvent* event) {
  // Text composed with an input method arrives here and not as key presses, so it needs its own
  // trim.
  QTextEdit::inputMethodEvent(event);
  TrimToLimit();
}

bool CRichEditCtrl::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && (source->hasText() || source->hasHtml() || source->hasFormat("text/rtf") ||
                               source->hasFormat("application/rtf"));
}

QMimeData* CRichEditCtrl::createMimeDataFromSelection() const {
  // The control's own data lists only its standard formats.
  const std::unique_ptr<QMimeData> selection(QTextEdit::createMimeDataFromSelection());
  auto* data = new QMimeData;
  if (selection) {
    data->setHtml(selection->html());
    data->setText(selection->text());
  }
  data->setData(kOwnFormat, QByteArrayLiteral("1"));
  return data;
}

void CRichEditCtrl::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr)
    return;
  const bool multiLine = m_style & ES_MULTILINE;
  // A single-line box takes the plain way even for its own data, which may hold several
  // paragraphs.
  if (multiLine && source->hasFormat(kOwnFormat)) {
    FitWrapMode(source->text(), false);
    QTextEdit::insertFromMimeData(source);
  } else {
    // Without a break indexOf gives -1, for which left returns the whole text; "ab\ncd" gives
    // "ab".
    QString text = PastedText(*source);
    // One line only: the pasted text up to its first line break.
    if (!multiLine)
      text = text.left(text.indexOf(QRegularExpression(QStringLiteral("[\r\n\u2028\u2029]"))));
    FitWrapMode(text, false);
    QMimeData plain;
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
  }
  TrimToLimit();
}
