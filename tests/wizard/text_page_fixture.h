#pragma once

#include "platform/ui/file_dialog.h"
#include "resources/resource_ids.h"
#include "tests/wizard/element_page_fixture.h"
#include "tests/wizard/modal_answers.h"
#include "wizard/text_entry_page.h"

#include <QTest>

#include <initializer_list>
#include <string>
#include <vector>

// The text page of the sheet, opened for a text of web page 1.
class TextPageTest : public ElementPageTest {
protected:
  CTextEntryPage& Open(int element = ELEMENT_TEXT1, std::int16_t type = PROJECT_REPORT) {
    g_project->m_type = type;
    g_project->m_curElement = static_cast<std::int16_t>(element);
    CTextEntryPage& page = sheet.Activate<CTextEntryPage>(PAGE_TEXT);
    QApplication::processEvents();
    return page;
  }

  // Stores text 1 with markers at the given positions and their texts, as
  // an earlier OK would have.
  void StoreText1(const std::string& text, std::initializer_list<std::int32_t> positions,
                  std::initializer_list<const char*> notes = {}) {
    PageRecord& page = Page();
    page.SetText(ELEMENT_TEXT1, text);
    page.m_footnoteCount1 = static_cast<std::int32_t>(positions.size());
    int k = 0;
    for (std::int32_t p : positions)
      page.m_footnotePos1[static_cast<std::size_t>(k++)] = p;
    k = 0;
    for (const char* note : notes)
      page.SetText(ELEMENT_TEXT1_FOOTNOTE1 + k++, note);
  }

  static CRichEditCtrl& Box(CTextEntryPage& page) { return *page.m_edit; }

  // True when the character at i shows as a marker: underlined and blue.
  static bool LooksLikeMarker(CTextEntryPage& page, std::int32_t i) {
    const CHARFORMAT format = FormatOf(*page.m_edit, i, i + 1);
    return (format.dwEffects & CFE_UNDERLINE) && !(format.dwEffects & CFE_AUTOCOLOR) &&
           format.crTextColor == 0x00FF0000;
  }

  // An answer to the footnote dialog: types text into its box, then OK.
  static ModalAnswers::Answer TypeFootnote(const std::string& text) {
    return [text](CDialog& dialog) {
      QTest::keyClicks(dialog.GetDlgItem(IDC_EDIT_TEXT), QString::fromLatin1(text.c_str()));
      dialog.ClickDlgItem(IDOK);
    };
  }

  // Add/Change Footnote with [from, to) selected, the dialog answered by
  // answer; returns the templates of the dialogs shown.
  std::vector<int> AddChange(CTextEntryPage& page, std::int32_t from, std::int32_t to,
                             ModalAnswers::Answer answer) {
    ModalAnswers answers;
    if (answer)
      answers.Add(std::move(answer));
    page.m_edit->SetSel(from, to);
    page.ClickDlgItem(IDC_ADD_FOOTNOTE);
    return answers.shown;
  }

  // Select File answered with path.
  void SelectFile(CTextEntryPage& page, const std::string& path) {
    CFileDialog::Runner previous = CFileDialog::SetRunner([&](CFileDialog& dialog) {
      dialog.Accept(path);
      return IDOK;
    });
    page.ClickDlgItem(IDC_SELECT_FILE);
    CFileDialog::SetRunner(previous);
  }
};
