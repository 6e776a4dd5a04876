#pragma once

#include "platform/core/geometry.h"
#include "platform/core/rich_edit_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class CWnd;

// What code without a user-interface toolkit can do with a rich-edit
// control. Positions and lengths count a line break as two characters (CR
// LF); text crosses as Windows-1252 bytes.
class CRichEditBase {
public:
  virtual ~CRichEditBase() = default;

  // Caps the text at limit characters (typed, pasted or streamed in).
  virtual void LimitText(std::int32_t limit) = 0;
  // The length of the text.
  virtual std::int32_t GetTextLength() const = 0;
  // Replaces the whole content with what the callback delivers, as plain
  // text (SF_TEXT) or rich text (SF_RTF); returns the characters taken in.
  // stream.dwError is set when the callback failed or the data is not rich
  // text; the content is then what arrived before, or empty.
  virtual std::int32_t StreamIn(unsigned format, EDITSTREAM& stream) = 0;
  // Finds find.lpstrText forward in find.chrg, ignoring case; returns the
  // match's start and sets find.chrgText, or returns -1.
  virtual std::int32_t FindText(std::uint32_t flags, FINDTEXTEX& find) const = 0;
  virtual void SetSel(const CHARRANGE& range) = 0;
  virtual void GetSel(CHARRANGE& range) const = 0;
  // Replaces the selection with text, which takes the format of the replaced
  // text's start; the caret ends after it.
  virtual void ReplaceSel(const char* text, bool canUndo = false) = 0;
  // The same, not undoable, with text in UTF-8: a text that names a path
  // keeps its letters outside Windows-1252 (each counts one position).
  virtual void ReplaceSelUtf8(std::string_view text) = 0;
  // Lays out the text from range->chrg.cpMin into range->rc on range->hdc,
  // drawing it when display is true; returns the first position that did
  // not fit. nullptr releases the cached layout and returns 0.
  virtual std::int32_t FormatRange(FORMATRANGE* range, bool display = true) = 0;
};

// Creates a rich-edit control window with style, child of parent, over rect
// or, for nullptr, over the parent's client area; nullptr when it cannot.
using RichEditFactory = std::function<std::unique_ptr<CRichEditBase>(std::uint32_t style, const RECT* rect,
                                                                     CWnd* parent, unsigned id)>;

// Installs the factory; returns the previous one. Without one, creation
// fails.
RichEditFactory SetRichEditFactory(RichEditFactory factory);
std::unique_ptr<CRichEditBase> CreateRichEdit(std::uint32_t style, const RECT* rect, CWnd* parent,
                                              unsigned id);
