/*
 * Holds the texts of the program in one constant table and hands them out by id. Formatting goes
 * through the same lookup as plain loading and then fills in one argument, so both treat an
 * unknown id alike. The table is built at compile time and never changes, so no call has to come
 * first and a view of it stays valid while the program runs.
 */
#include "resources/string_table.h"

#include "resources/string_ids.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
// Sorted by id, as the ids stand in string_ids.h.
constexpr ResString kStrings[] = {
    {IDS_FINISH_LOCATION, "They are located in: "},
    {IDS_PRINT_FOOTER, "Made with Folivo. Ask before you copy someone else's work."},
    {IDS_HELP_ITEM, "Folivo Help"},
    {IDS_BUILDER_PAGE1, "Now make the first page of your project."},
    {IDS_BUILDER_PAGE2, "Now make the second page of your project."},
    {IDS_BUILDER_PAGE3, "Now make the third page of your project."},
    {IDS_CREATE_FOLDER, "Create Folder"},
    {IDS_FOLDER_NAME, "Folder Name:"},
    {IDS_FINISH_PAGES, "Congratulations! You have created your very own web pages named: "},
    {IDS_FOOTNOTE_LIMIT, "Sorry, you can only add four footnotes to this text area."},
    {IDS_NO_CLIPBOARD_IMAGE, "There is not an image on the clipboard."},
    {IDS_CLIPBOARD_CONVERT_FAILED, "Sorry, the clipboard image could not be converted."},
    {IDS_CLIPBOARD_IMAGE_TOO_LARGE,
     "The picture on the clipboard is too large to paste. Make it smaller in a drawing program, then copy it again."},
    {IDS_PICTURES_MISSING,
     "One or more of the web pictures could not be found. Please select the picture again."},
    {IDS_FILE_CORRUPTED, "Sorry, the file is out-of-date or has been corrupted."},
    {IDS_VIEWER_FAILED, "Sorry, the web viewer could not be opened."},
    {IDS_DOCUMENT_FAILED, "Sorry, the web page could not be opened."},
    {IDS_PICTURE_OPEN_FAILED, "Sorry, the picture could not be opened."},
    {IDS_PRINT_FAILED, "Sorry, the advice could not be printed."},
    {IDS_ADVICE_FILE_MISSING, "Sorry, unable to find advice file for printing."},
    {IDS_FOOTNOTES_REMOVED,
     "Sorry, you can only have four footnotes in this text area. Some footnotes were removed."},
    {IDS_HELP_FILE_MISSING, "The help file %1 could not be found."},
    {IDS_WEBDATA_MISSING, "The WebData folder could not be found."},
    {IDS_DRIVE_INACCESSIBLE, "Your project could not be created: \"%1\" could not be accessed."},
    {IDS_PROJECT_FOLDER_FAILED, "Your project could not be created: unable to create new folder \"%1\"."},
    {IDS_COPY_FOLDER_FAILED, "%1 could not be created.\n\nPlease select a new project name."},
    {IDS_NEW_FOLDER_FAILED, "%1 could not be created.\n\nPlease select a new folder name."},
    // Names a list entry in a file message: "The file of entry 40 in <list file>".
    {IDS_WEBDATA_ENTRY, "The file of entry %1 in"},
    {IDS_FILE_NOT_FOUND, "%1 was not found."},
    {IDS_FILE_ACCESS_DENIED, "Access to %1 was denied."},
    {IDS_DISK_FULL, "There is not enough space on the disk to write %1."},
    {IDS_BAD_FILE_NAME, "%1 is not a valid file name."},
    {IDS_FILE_ERROR, "An unexpected error occurred while accessing %1."},
    {IDS_FILE_TOO_LARGE, "%1 is too large to be read."},
    {IDS_OUT_OF_MEMORY, "There is not enough memory to finish this. Your work is kept."},
    // File dialog filters: name|patterns| pairs.
    {IDS_PROJECT_FILTER, "Folivo documents (*.fvw)|*.fvw||"},
    {IDS_TEXT_FILTER,
     "Documents (*.txt;*.rtf)|*.txt;*.rtf|Text Documents (*.txt)|*.txt|Rich Text Format (*.rtf)|*.rtf|"},
    {IDS_PICTURE_FILTER,
     "Pictures (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg|BMP Files (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|JPEG Files (*.jpg)|*.jpg|"},
    {IDS_FOOTNOTE_NO_ROOM,
     "Sorry, this text area is full, so no footnote can be added. Remove some text first."},
    // The finish page in place of its congratulation when the pages could
    // not be written; %1 is the sentence that says what failed.
    {IDS_FINISH_NOT_SAVED, "Sorry, your web pages could not be saved. %1"},
    // A confirmed exit whose save failed.
    {IDS_LEAVE_WITHOUT_SAVING,
     "%1\n\nDo you want to leave Folivo without saving? What is on the disk stays as it was saved last."},
    {IDS_VIEWER_TITLE, "Folivo Viewer"},
    {IDS_APP_TITLE, "Folivo"},
};

// LoadResString searches the table by halves.
static_assert(
    std::ranges::is_sorted(kStrings, {}, &ResString::id),
    "the string table is out of order: put each entry where its id belongs, so that the ids of kStrings ascend as in resources/string_ids.h");
} // namespace

std::string LoadResString(unsigned id) {
  // Gives the first entry whose id is not below the one asked for, which need not be a match: with
  // ids 10 and 20 in the table, 15 lands on 20, and 25 on the end.
  auto it = std::ranges::lower_bound(kStrings, id, {}, &ResString::id);
  // The end has to be tested first, since it must not be dereferenced.
  if (it == std::end(kStrings) || it->id != id)
    return {};
  // The caller gets its own copy and may change it, as FormatResString does.
  return it->text;
}

// Lets the source rule tests go through the texts and look for copies of them elsewhere in the
// tree.
std::span<const ResString> AllResStrings() {
  return kStrings;
}

// An unknown id gives an empty string, and the argument is then lost with it. The argument is
// inserted byte for byte, so it must already be in Windows-1252 like the table.
std::string FormatResString(unsigned id, const std::string& argument) {
  std::string text = LoadResString(id);
  // A marker at position 0 counts too, hence the test against npos: IDS_FILE_NOT_FOUND with
  // "a.txt" becomes "a.txt was not found." Only the first "%1" is replaced and the result is not
  // searched again, so a file name that itself contains "%1" stays as it is. A text without the
  // marker is returned unchanged.
  if (std::size_t at = text.find("%1"); at != std::string::npos)
    text.replace(at, 2, argument);
  return text;
}
