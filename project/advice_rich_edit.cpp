/*
 * Loads a rich-text file into a control and prints it page by page. Create must succeed first,
 * because loading and printing give up without a control. LoadRtfFile feeds the control through
 * StreamInCallback. Print asks for a printer, computes the layout once, and then lets FormatRange
 * draw each page and say where the next one starts.
 */
#include "project/advice_rich_edit.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/print_dc.h"
#include "platform/core/print_dialog.h"
#include "platform/core/rtf_reader.h"
#include "project/advice_printing.h"
#include "resources/resource_ids.h"

#include <string>

CAdviceRichEdit::~CAdviceRichEdit() = default;

bool CAdviceRichEdit::Create(CWnd* parent) {
  m_parent = parent;
  m_control = CreateRichEdit(WS_CHILD | ES_MULTILINE | ES_READONLY, nullptr, parent, IDC_ADVICE_DOCUMENT);
  return m_control != nullptr;
}

std::uint32_t CAdviceRichEdit::StreamInCallback(std::uintptr_t cookie, std::uint8_t* buffer,
                                                std::int32_t count, std::int32_t* done) {
  *done = 0;
  // A negative count would become a huge size in the cast below.
  if (count <= 0)
    return 0;
  try {
    *done = static_cast<std::int32_t>(reinterpret_cast<CFile*>(cookie)->Read(buffer, std::size_t(count)));
  } catch (const CFileException&) {
    // A read error ends the stream; what arrived before stays.
  }
  return 0;
}

int CAdviceRichEdit::LoadRtfFile(const std::string& path) {
  if (!m_control)
    return 0;
  CFile file;
  try {
    file.OpenForReading(path, kMaxRtfFileBytes);
  } catch (const CFileException&) {
    return 0;
  }
  m_control->LimitText(kTextLimit);
  // The cookie is the address of the local file, which the callback casts back, so the file must
  // stay alive until StreamIn returns.
  EDITSTREAM stream{reinterpret_cast<std::uintptr_t>(&file), 0, StreamInCallback};
  m_control->StreamIn(SF_RTF, stream);
  file.Abort();
  const std::int32_t length = m_control->GetTextLength();
  // A negative length is reported as 0, which PrintAdvice takes as a failed load.
  return length > 0 ? length : 0;
}

bool CAdviceRichEdit::Print() {
  if (!m_control)
    return false;
  CPrintDialog dialog(false,
                      PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                      m_parent);
  if (dialog.DoModal() != IDOK)
    return false;
  std::unique_ptr<CPrintDC> dc = dialog.TakePrinterDC();
  const int W = dc->GetDeviceCaps(HORZRES);
  const int H = dc->GetDeviceCaps(VERTRES);
  const int X = dc->GetDeviceCaps(LOGPIXELSX);
  const int Y = dc->GetDeviceCaps(LOGPIXELSY);
  // A device without a resolution cannot place anything.
  if (X <= 0 || Y <= 0)
    return false;
  const POINT offset = dc->GetPrintingOffset();
  const SIZE paper = dc->GetPhysicalPageSize();
  dc->SetMapMode(MM_TEXT);

  const LOGFONT font = AdviceFooterFont(Y);
  int footerHeight = 0;
  // The height decides how far above the bottom edge the footer starts, so it is measured in the
  // footer's own font. Without a footer it stays 0 and the footer positions go unused.
  if (!m_footer.empty()) {
    const LOGFONT* previous = dc->SelectFont(&font);
    footerHeight = dc->GetTextHeight();
    dc->SelectFont(previous);
  }
  const AdvicePageLayout layout = ComputeAdviceLayout(W, H, X, Y, offset, paper, footerHeight);
  // The same context serves for drawing and measuring; an end of -1 means up to the end of the
  // text.
  FORMATRANGE range{dc.get(), dc.get(), layout.textArea, layout.page, {0, -1}};

  dc->StartDoc(kAdviceDocumentName);
  const std::int32_t total = m_control->GetTextLength();
  for (int page = 1;; ++page) {
    dc->StartPage();
    const std::int32_t next = m_control->FormatRange(&range, true);
    if (!m_footer.empty()) {
      // The footer positions are device units, so MM_TEXT is set again after FormatRange has
      // worked on the context.
      dc->SetMapMode(MM_TEXT);
      const LOGFONT* previous = dc->SelectFont(&font);
      dc->SetTextAlign(TA_CENTER | TA_TOP);
      dc->TextOut(layout.footer.x, layout.footer.y, m_footer);
      dc->SetTextAlign(TA_RIGHT | TA_TOP);
      dc->TextOut(layout.pageNumber.x, layout.pageNumber.y, std::to_string(page));
      dc->SelectFont(previous);
    }
    dc->EndPage();
    // A page that took nothing would be followed by the same page forever.
    if (next >= total || next <= range.chrg.cpMin)
      break;
    // With 5000 characters, a first page that returns 2100 makes the next range start at 2100; a
    // page that returns 5000 ends the loop. The test comes after EndPage, so an empty text still
    // gives one page.
    range.chrg = CHARRANGE{next, -1};
  }
  // A null range makes the control free what it cached for formatting.
  m_control->FormatRange(nullptr, false);
  dc->EndDoc();
  return true;
}
