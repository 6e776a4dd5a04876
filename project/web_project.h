#pragma once

#include "project/element.h"
#include "project/page_record.h"

#include <array>
#include <cstdint>
#include <string>

class CWnd;

// The one project of the run: name, file and folder, type and style, the
// element and web page being worked on, and the three page records. Every
// file the program reads or writes for the project goes through its virtual
// operations; the wizard also reads and writes its fields directly.
class CWebProject {
public:
  static constexpr std::int32_t kMagic = 1128;
  static constexpr std::int32_t kRecordSize = 1100;
  static constexpr int kPageCount = 3;

  CWebProject();
  // Tells a viewer started by this run to quit, then frees the record.
  ~CWebProject();

  CWebProject(const CWebProject&) = delete;
  CWebProject& operator=(const CWebProject&) = delete;

  // Virtual operations, in the order of their slots:
  // WriteParaOpen, WriteParaClose, WriteElement, BuildPageHtml,
  // UpdatePageStarted, FootnoteElement, ReloadPicture, ReloadAllPictures,
  // Open, CopyDataFile, Save, CopyStyleFiles, WriteAllPages, Reset,
  // ClearPicture, ViewPage, CloseViewer, LoadPicture, SavePicture,
  // FitPicture, PrintAdvice.

  // Marks each page started when any element is present or it holds a
  // picture.
  virtual void UpdatePageStarted();

  // Makes the record an empty new project; the current page and the header
  // block keep their values. Returns 0.
  virtual std::int16_t Reset();
  // On the current page: element 6 or 14 loses its picture object and its
  // text; any other element is left alone. Returns 0.
  virtual std::int16_t ClearPicture(std::int16_t element);
  // Prints advice document mode (AdviceMode) in a hidden control, child of
  // parent; in the finish mode the first "XXX1" becomes text1 and then the
  // first "XXX2" text2. Failures are shown as messages; any other mode does
  // nothing.
  virtual void PrintAdvice(CWnd* parent, std::int16_t mode, const std::string* text1,
                           const std::string* text2);

  PageRecord& CurrentPage() { return m_pages[static_cast<std::size_t>(m_curPage)]; }

  // Header block stored at the start of the project file.
  std::int32_t m_magic = kMagic;
  std::int32_t m_recordSize = kRecordSize;
  std::int16_t m_headerType = 0;
  std::int16_t m_headerStyle = 0;
  std::array<std::uint8_t, 64> m_headerReserved{};

  std::string m_name;
  std::string m_path;
  std::string m_folder;
  std::int16_t m_type = PROJECT_REPORT;
  StyleIndex m_style = 0;
  std::int16_t m_curElement = 0;
  std::int16_t m_curPage = 0;
  std::array<PageRecord, kPageCount> m_pages;
  std::int16_t m_footnoteNumber = 0;
  std::int16_t m_pictureChanged = 0;
};

// The project of the run, set by the application object before any wizard
// page exists.
extern CWebProject* g_project;
