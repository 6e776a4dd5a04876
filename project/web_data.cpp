/*
 * Locates the WebData folder beside the program, reads the list of entries in it and hands out
 * paths and fixed texts by index. InitWebData or InitWebDataFor has to run first, as the path
 * getters build on the folder and list it stores in globals. The getters that return const char*
 * share g_pathBuffer, so each call overwrites the previous result and a caller must copy what it
 * keeps.
 */
#include "project/web_data.h"

#include "platform/core/file.h"
#include "project/path_utils.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <cstring>

char g_webDataFolder[kWebDataPathSize];
char g_webDataNames[kWebDataMaxEntries][kWebDataEntrySize];
std::int32_t g_webDataCount = 0;
char g_pathBuffer[kWebDataPathSize];

namespace {
constexpr const char* kListFileNames[] = {"/Web_dir.txt"};
constexpr const char* kPageFileNames[] = {"/index.htm", "/page2.htm", "/page3.htm"};
constexpr const char* kPlaceholderTexts[] = {"Page 1 Headline", "Page 2 Headline", "Page 3 Headline",
                                             "Page 1 Title 1",  "Page 2 Title 1",  "Page 3 Title 1"};

// An index out of range gives an empty text, which JoinWithFolder turns into the bare folder.
template <std::size_t N> const char* TableEntry(const char* const (&table)[N], int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : "";
}

// Writes text into the result buffer, cut to its size; returns the buffer.
const char* Format(std::string_view text) {
  auto size = std::min(text.size(), sizeof g_pathBuffer - 1);
  std::memcpy(g_pathBuffer, text.data(), size);
  g_pathBuffer[size] = '\0';
  return g_pathBuffer;
}

// A path that does not fit with its terminator falls back to the folder alone instead of being
// cut; GetWebDataFilePath recognizes this by comparison.
const char* JoinWithFolder(const char* tail) {
  std::string path = std::string(g_webDataFolder) + tail;
  if (path.size() >= sizeof g_pathBuffer)
    return Format(g_webDataFolder);
  return Format(path);
}

bool IsListSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

// Splits text at white space and skips words that begin with '['. "[x] \a.gif /b.gif" gives entry
// 0 "/a.gif" and entry 1 "/b.gif".
void ReadWebDataList(std::string_view text) {
  g_webDataCount = 0;
  std::memset(g_webDataNames, 0, sizeof g_webDataNames);
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsListSpace(text[i]))
      ++i;
    std::size_t start = i;
    while (i < text.size() && !IsListSpace(text[i]))
      ++i;
    if (i == start)
      break;
    std::string_view word = text.substr(start, i - start);
    if (word.front() == '[')
      continue;
    if (g_webDataCount >= kWebDataMaxEntries)
      break;
    char* entry = g_webDataNames[g_webDataCount++];
    // An overlong word still takes its place as an empty entry, so the indexes of later entries do
    // not shift.
    if (word.size() >= kWebDataEntrySize)
      continue;
    std::memcpy(entry, word.data(), word.size());
    entry[word.size()] = '\0';
    if (entry[0] == '\\')
      entry[0] = '/';
  }
}

// Returns 1 when a path is too long or the list file is missing; a list that exists but cannot be
// read gives 0 with no entries.
std::int16_t InitWebDataFor(const std::string& programPath) {
  g_webDataCount = 0;
  g_webDataFolder[0] = '\0';
  if (programPath.size() >= kWebDataPathSize)
    return 1;
  // "/opt/app/prog" gives "/opt/app/WebData"; without a folder part the result is relative.
  std::string folder = GetFolderWithBackslash(programPath) + "WebData";
  if (folder.size() >= kWebDataPathSize)
    return 1;
  std::memcpy(g_webDataFolder, folder.c_str(), folder.size() + 1);

  std::string listPath = GetListFilePath(0);
  if (!CFile::GetStatus(listPath))
    return 1;
  try {
    ReadWebDataList(ReadWholeFile(listPath, kMaxListFileBytes));
  } catch (const CFileException&) {
    g_webDataCount = 0;
  }
  return 0;
}

std::int16_t InitWebData() {
  return InitWebDataFor(GetProgramFilePath());
}

const char* GetWebDataPath(int i) {
  const char* entry = i >= 0 && i < g_webDataCount ? g_webDataNames[i] : "";
  return JoinWithFolder(entry);
}

// Throws where GetWebDataPath would quietly return the bare folder.
std::string GetWebDataFilePath(int i) {
  const bool listed = i >= 0 && i < g_webDataCount && g_webDataNames[i][0] != '\0';
  // Copied into a string because GetListFilePath below reuses the shared buffer.
  std::string path = GetWebDataPath(i);
  if (!listed || path == g_webDataFolder)
    throw CFileException(CFileException::fileNotFound,
                         FormatResString(IDS_WEBDATA_ENTRY, std::to_string(i)) + " " + GetListFilePath(0));
  return path;
}

const char* GetListFilePath(int i) {
  return JoinWithFolder(TableEntry(kListFileNames, i));
}

const char* GetPageFileName(int i) {
  return Format(TableEntry(kPageFileNames, i));
}

// Indexes 0 to 2 are the headlines of the pages and 3 to 5 their titles, so 4 gives "Page 2 Title
// 1".
const char* GetPlaceholderText(int i) {
  return Format(TableEntry(kPlaceholderTexts, i));
}
