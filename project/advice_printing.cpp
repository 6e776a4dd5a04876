/*
 * Prints one of two advice documents and computes where text, footer and page number go on the
 * paper. PrintAdvice loads the file for its mode into a rich edit, fills in the markers for the
 * finish mode and then calls the edit's Print. Print in turn uses ComputeAdviceLayout and
 * AdviceFooterFont.
 */
#include "project/advice_printing.h"

#include "platform/core/message_box.h"
#include "project/advice_rich_edit.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <utility>

AdvicePageLayout ComputeAdviceLayout(int W, int H, int X, int Y, POINT offset, SIZE paperSize,
                                     int footerHeight) {
  const int ox = offset.x;
  const int oy = offset.y;
  AdvicePageLayout layout;
  // At 600 units per inch, an offset of 150 and paper 5100 wide, left is 1440 - 360 = 1080 and
  // right is 11880 - 1440 = 10440.
  layout.textArea = RECT{1440 - ox * 1440 / X, 1440 - oy * 1440 / Y, (paperSize.cx - ox) * 1440 / X - 1440,
                         (paperSize.cy - oy) * 1440 / Y - 1440};
  // Dividing first drops the part inch: 4790 units at 600 per inch give 7 inches, 10080 twips.
  layout.page = RECT{0, 0, (W / X) * 1440, (H / Y) * 1440};
  layout.footer = POINT{W / 2, H - footerHeight};
  layout.pageNumber = POINT{paperSize.cx - ox - X, layout.footer.y - Y / 4};
  return layout;
}

LOGFONT AdviceFooterFont(int Y) {
  LOGFONT font;
  // A negative height asks for the character height, without internal leading. At 600 units per
  // inch it is -83.
  font.lfHeight = -(Y * 10 / 72);
  font.lfWidth = 0;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  font.lfPitchAndFamily = FF_SWISS | DEFAULT_PITCH;
  font.lfFaceName = "Arial";
  return font;
}

void CWebProject::PrintAdvice(CWnd* parent, std::int16_t mode, const std::string* text1,
                              const std::string* text2) {
  if (mode != ADVICE_GENERAL && mode != ADVICE_FINISH)
    return;
  CAdviceRichEdit edit;
  if (!edit.Create(parent))
    return;
  const std::string footer = LoadResString(IDS_PRINT_FOOTER);
  const char* path = GetWebDataPath(mode == ADVICE_GENERAL ? WEBDATA_GENERAL_ADVICE : WEBDATA_FINISH_ADVICE);
  if (edit.LoadRtfFile(path) == 0) {
    AfxMessageBox(LoadResString(IDS_ADVICE_FILE_MISSING), MB_OK);
    return;
  }
  edit.SetFooter(footer);
  if (mode == ADVICE_FINISH) {
    // The first occurrence of each marker only; "XXX2" is looked for in the
    // text as the first replacement left it.
    const std::pair<const char*, const std::string*> markers[] = {{"XXX1", text1}, {"XXX2", text2}};
    for (const auto& [marker, text] : markers) {
      // A null text leaves its marker standing in the printout.
      if (text == nullptr)
        continue;
      FINDTEXTEX find{{0, -1}, marker, {}};
      if (edit.Control()->FindText(0, find) < 0)
        continue;
      edit.Control()->SetSel(find.chrgText);
      edit.Control()->ReplaceSelUtf8(*text);
    }
  }
  if (!edit.Print())
    AfxMessageBox(LoadResString(IDS_PRINT_FAILED), MB_OK);
}
