#pragma once

#include "platform/core/device_context.h"
#include "project/element.h"
#include "project/page_record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
  virtual ~CWebProject();

  CWebProject(const CWebProject&) = delete;
  CWebProject& operator=(const CWebProject&) = delete;

  // The virtual operations, grouped by what they work on: the page HTML,
  // the pages' state, the files, the record, the viewer, the pictures and
  // printing. Virtual so that a test can replace one.

  // Write "<P>" or "</P>" at *cursor, which points into the current page's
  // HTML, and move it on; the buffer grows when they do not fit.
  virtual void WriteParaOpen(char** cursor);
  virtual void WriteParaClose(char** cursor);
  // Writes the text of element id (a real element of the current page or one
  // of the pseudo elements naming other pages) at *cursor and moves it on;
  // texts 1 and 2 become paragraphs with footnote anchors. Nothing is
  // escaped. An unknown id writes nothing.
  virtual void WriteElement(char** cursor, std::int16_t id);
  // Builds web page m_curPage + 1 from its template into that page record's
  // m_html and m_htmlLength. A template that cannot be opened or read (or is
  // too large to hold) throws CFileException and leaves the page as it was.
  virtual void BuildPageHtml();

  // Marks each page started when any element is present or it holds a
  // picture.
  virtual void UpdatePageStarted();
  // The element holding page-wide footnote n of the current page: 7 to 10
  // for text 1's, 15 to 18 for text 2's, 0 when there is none.
  virtual std::int16_t FootnoteElement(std::int16_t n);

  // Copies WebData entry index into m_folder under the file's own name.
  // Throws CFileException when the entry cannot be opened (before any target
  // is made) or the copy cannot be written.
  virtual void CopyDataFile(std::int16_t index);
  // Copies the support files of m_type and m_style in ascending order;
  // stops at the first that fails, by its CFileException.
  virtual void CopyStyleFiles();
  // Builds and writes index.htm, page2.htm and page3.htm into m_folder, in
  // this order; the first failure throws CFileException and the later pages
  // are not written. m_curPage keeps its value on every path.
  virtual void WriteAllPages();

  // Makes the slot of element 6 or 14 of page agree with the stored file the
  // element names; a missing or unreadable file empties the element. No
  // message.
  virtual void ReloadPicture(std::int16_t page, std::int16_t element);
  // The same for both pictures of every page; one message for all failures.
  virtual void ReloadAllPictures();
  // Reads the project file at path and makes it the current project: 0. A
  // rejected file shows a message and leaves the record reset: 1. Throws
  // CFileException when the file cannot be opened.
  virtual std::int16_t Open(const std::string& path);
  // Writes the project file: with a folder, to folder/name.fvw, which becomes
  // the project's file; with none (both empty), in place. Returns 0; throws
  // CFileException when the file cannot be created or written, leaving any
  // old file whole.
  virtual std::int16_t Save(const std::string& folder = {}, const std::string& name = {});

  // Makes the record an empty new project; the current page and the header
  // block keep their values. Returns 0.
  virtual std::int16_t Reset();
  // On the current page: element 6 or 14 loses its picture object and its
  // text; any other element is left alone. Returns 0.
  virtual std::int16_t ClearPicture(std::int16_t element);
  // Shows a document in a newly started viewer: -1, -2, -3 for web pages 1
  // to 3 of the project folder, 0 or more for that WebData entry. Closes a
  // running viewer first. Failures are reported in a message box; a
  // temporary file that cannot be written throws CFileException.
  virtual void ViewPage(std::int16_t which);
  // Tells the running viewer, if one answers, to quit; does not wait.
  virtual void CloseViewer();

  // Loads the picture file at path into the slot of element 6 or 14 of page
  // and, with a drawing context, fits it: 0. A file of no known kind, not
  // decodable, or too narrow to fit is refused (with showErrors, a message):
  // 1, and the slot is unchanged. Throws CFileException when the file cannot
  // be opened.
  virtual std::int16_t LoadPicture(CDC* dc, std::int16_t page, std::int16_t element, const std::string& path,
                                   const std::string& name, std::int16_t showErrors);
  // Writes the slot's picture into the project folder under its stored name;
  // with updateElement the element and the slot take that name (before the
  // write). Without it (a copy of the project into another folder), a
  // picture that is still the stored file it was reloaded from or stored to
  // is copied from that file byte for byte, not encoded again. Throws
  // CFileException, with the cause, when the file cannot be written; the
  // slot, the element and m_pictureChanged then stay as they were.
  virtual void SavePicture(std::int16_t page, std::int16_t element, std::int16_t updateElement);
  // Reduces a picture larger than 256 x 256 to fit, and turns GIF and BMP
  // pictures into JPEG ones; nothing without a drawing context.
  virtual void FitPicture(CDC* dc, std::int16_t* kind, std::unique_ptr<SECPictureBase>* picture, RECT* rect);
  // Prints advice document mode (AdviceMode) in a hidden control, child of
  // parent; in the finish mode the first "XXX1" becomes text1 and then the
  // first "XXX2" text2; the texts are UTF-8, as the folder's path is spelt.
  // Failures are shown as messages; any other mode does nothing.
  virtual void PrintAdvice(CWnd* parent, std::int16_t mode, const std::string* text1,
                           const std::string* text2);

  PageRecord& CurrentPage() { return m_pages[static_cast<std::size_t>(m_curPage)]; }

  // m_folder joined with the file name (a leading '/' of name is its own).
  // Throws CFileException (badPath, naming the file) when the project has no
  // folder, so nothing of it is ever written at the root of the file system.
  std::string PathInFolder(std::string_view name) const;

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
