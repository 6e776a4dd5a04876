#pragma once

#include "platform/core/rich_edit_base.h"

#include <cstdint>
#include <memory>
#include <string>

class CWnd;

// The hidden rich-edit control that lays an advice document out on the
// printer, with a footer line and page numbers at the bottom of each page.
class CAdviceRichEdit {
public:
  static constexpr std::int32_t kTextLimit = 2000000;

  CAdviceRichEdit() = default;
  // Destroys the window.
  ~CAdviceRichEdit();

  // Creates the never shown, read-only, multi-line window as a child of
  // parent over its client area; false when it cannot be created.
  bool Create(CWnd* parent);
  CRichEditBase* Control() const { return m_control.get(); }

  // Loads the file as rich text and returns the text length; 0 when the
  // file cannot be opened or holds no text.
  int LoadRtfFile(const std::string& path);
  // The stream callback: reads up to count bytes from the CFile passed as
  // the cookie and stores how many in *done (0 at the end or on a read
  // error). Returns 0.
  static std::uint32_t StreamInCallback(std::uintptr_t cookie, std::uint8_t* buffer, std::int32_t count,
                                        std::int32_t* done);
  void SetFooter(const std::string& footer) { m_footer = footer; }
  // Asks for a printer and prints the whole text, the footer and the page
  // numbers. False when the dialog ended without a printer; true otherwise,
  // whatever the print job then does.
  bool Print();

  // Printed at the bottom of every page; empty: no footer and no page numbers.
  std::string m_footer;

private:
  CWnd* m_parent = nullptr;
  std::unique_ptr<CRichEditBase> m_control;
};
