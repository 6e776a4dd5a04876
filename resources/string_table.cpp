#include "resources/string_table.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
struct StringEntry {
  unsigned id;
  const char* text;
};

// Sorted by id.
constexpr StringEntry kStrings[] = {
    {507, "They are located in: "},
    {3000, "Made with Folivo. Ask before you copy someone else's work."},
    {4002, "Folivo Help"},
    {5001, "Now make the first page of your project."},
    {5002, "Now make the second page of your project."},
    {5003, "Now make the third page of your project."},
    {5004, "Create Folder"},
    {5005, "Folder Name:"},
    {5006, "Congratulations! You have created your very own web pages named: "},
    {5100, "Sorry, you can only add four footnotes to this text area."},
    {5101, "There is not an image on the clipboard."},
    {5102, "Sorry, the clipboard image could not be converted."},
    {5103,
     "The picture on the clipboard is too large to paste. Make it smaller in a drawing program, then copy it "
     "again."},
    {5104, "One or more of the web pictures could not be found. Please select the picture again."},
    {5105, "Sorry, the file is out-of-date or has been corrupted."},
    {5106, "Sorry, the web viewer could not be opened."},
    {5107, "Sorry, the web page could not be opened."},
    {5108, "Sorry, the picture could not be opened."},
    {5109, "Sorry, the advice could not be printed."},
    {5110, "Sorry, unable to find advice file for printing."},
    {5113, "Sorry, you can only have four footnotes in this text area. Some footnotes were removed."},
    {57344, "Folivo"},
};

static_assert(std::ranges::is_sorted(kStrings, {}, &StringEntry::id));
} // namespace

std::string LoadResString(unsigned id) {
  auto it = std::ranges::lower_bound(kStrings, id, {}, &StringEntry::id);
  if (it == std::end(kStrings) || it->id != id)
    return {};
  return it->text;
}
