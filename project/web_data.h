#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Roles of fixed WebData list positions.
enum WebDataEntry : std::int16_t {
  WEBDATA_VIEWER = 0,
  WEBDATA_PALETTE_PICTURE = 1,
  WEBDATA_GENERAL_ADVICE = 2,
  WEBDATA_FINISH_ADVICE = 3,
  WEBDATA_NEWSLETTER_EXAMPLE = 4,
  WEBDATA_PERSONAL_EXAMPLE = 40,
  WEBDATA_REPORT_EXAMPLE = 71,
};

inline constexpr int kWebDataMaxEntries = 256;
inline constexpr int kWebDataEntrySize = 128;
inline constexpr int kWebDataPathSize = 256;
// The list file is refused when longer: 256 lines of at most a full name each,
// with room for blank lines and comments.
inline constexpr std::uint64_t kMaxListFileBytes = 1u << 20;

// Catalogue state, filled once by InitWebData.
extern char g_webDataFolder[kWebDataPathSize];
extern char g_webDataNames[kWebDataMaxEntries][kWebDataEntrySize];
extern std::int32_t g_webDataCount;
// The one result buffer of the formatters: each call overwrites it.
extern char g_pathBuffer[kWebDataPathSize];

// Finds the WebData folder beside the program file and reads its list.
// Returns 1 when the list file does not exist (or the folder cannot be
// named), else 0; an unreadable list leaves the catalogue empty.
std::int16_t InitWebData();
// The same with the program file given.
std::int16_t InitWebDataFor(const std::string& programPath);

// Stores the words of a list file's text as entries, by position. Words
// starting with '[' are headings and skipped. A word too long for an entry
// keeps its position with an empty entry; words past the last entry are
// dropped.
void ReadWebDataList(std::string_view text);

// The WebData folder path followed by entry i. An unknown entry, or a path
// too long for the buffer, gives the folder path alone, so opening it fails
// rather than reaching some other file.
const char* GetWebDataPath(int i);
// The path of entry i as GetWebDataPath gives it, for opening that file.
// Throws CFileException (fileNotFound) naming the entry and the list file
// when the list has no usable entry i.
std::string GetWebDataFilePath(int i);
// The WebData folder path followed by list-file name i (only 0 exists).
const char* GetListFilePath(int i);
// Page file name i, 0 to 2, with its leading separator.
const char* GetPageFileName(int i);
// Placeholder text i, 0 to 5.
const char* GetPlaceholderText(int i);
