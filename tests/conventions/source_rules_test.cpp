// Rules of the source tree that the compiler does not check: texts the pupil
// sees live in the string table only, and control and command ids are named
// in the id headers and nowhere else. Each failure names the file and line.
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = FOLIVO_SOURCE_DIR;

// The folders of the program itself (tests and tools may use numbers).
const char* const kProductFolders[] = {"platform", "project", "resources", "viewer", "wizard"};
// Where ids are defined.
const char* const kIdHeaders[] = {"resources/resource_ids.h", "resources/string_ids.h",
                                  "platform/core/command_ids.h"};

struct SourceFile {
  std::string path; // relative to the root, with '/'
  std::string text;
};

std::string Relative(const fs::path& path) {
  return fs::relative(path, kRoot).generic_string();
}

bool IsTextFile(const std::string& text) {
  return text.find('\0') == std::string::npos;
}

std::vector<SourceFile> Files(const std::vector<fs::path>& folders, const std::set<std::string>& extensions) {
  std::vector<SourceFile> files;
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder))
      continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file())
        continue;
      const std::string ext = entry.path().extension().string();
      const std::string name = entry.path().filename().string();
      if (!extensions.empty() && !extensions.contains(ext) && !extensions.contains(name))
        continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (IsTextFile(text))
        files.push_back({Relative(entry.path()), std::move(text)});
    }
  }
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

std::vector<SourceFile> ProductCode() {
  std::vector<fs::path> folders;
  for (const char* folder : kProductFolders)
    folders.push_back(kRoot / folder);
  return Files(folders, {".cpp", ".h"});
}

int LineOf(const std::string& text, std::size_t offset) {
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Every match of pattern in the files, as "path:line: match".
std::vector<std::string> Matches(const std::vector<SourceFile>& files, const std::regex& pattern) {
  std::vector<std::string> found;
  for (const SourceFile& file : files)
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), pattern);
         it != std::sregex_iterator(); ++it)
      found.push_back(file.path + ":" + std::to_string(LineOf(file.text, it->position())) + ": " + it->str());
  return found;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const std::string& line : lines)
    out << "\n  " << line;
  return out.str();
}

// The parts of a table text that are sentences: split at the argument
// marker, line breaks and quotes, kept when they have three words or more
// (short labels such as "Create Folder" may well stand elsewhere); a piece
// next to an argument also needs 24 characters ("could not be found." is
// too common to tell).
std::vector<std::string> Sentences(const std::string& text) {
  const bool hasArgument = text.find("%1") != std::string::npos;
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&] {
    const auto first = part.find_first_not_of(' ');
    const auto last = part.find_last_not_of(' ');
    if (first != std::string::npos) {
      std::string trimmed = part.substr(first, last - first + 1);
      if (std::ranges::count(trimmed, ' ') >= 2 && (!hasArgument || trimmed.size() >= 24))
        parts.push_back(trimmed);
    }
    part.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "%1") == 0) {
      flush();
      ++i;
    } else if (text[i] == '\n' || text[i] == '"') {
      flush();
    } else {
      part += text[i];
    }
  }
  flush();
  return parts;
}

TEST(SourceRules, StringTableSentencesAreWrittenOnlyInTheTable) {
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(kRoot))
    // The user guide may quote a message to explain it.
    if (entry.is_directory() && entry.path().filename().string()[0] != '.' &&
        entry.path().filename() != "build" && entry.path().filename() != "docs")
      folders.push_back(entry.path());
  std::vector<SourceFile> files = Files(folders, {});
  std::erase_if(files, [](const SourceFile& f) { return f.path == "resources/string_table.cpp"; });
  for (const auto& entry : fs::directory_iterator(kRoot))
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      files.push_back({Relative(entry.path()), std::move(text)});
    }

  std::vector<std::string> found;
  for (const ResString& entry : AllResStrings())
    for (const std::string& sentence : Sentences(entry.text))
      for (const SourceFile& file : files)
        if (std::size_t at = file.text.find(sentence); at != std::string::npos)
          found.push_back(file.path + ":" + std::to_string(LineOf(file.text, at)) + ": string " +
                          std::to_string(entry.id) + " \"" + sentence + "\"");
  EXPECT_TRUE(found.empty()) << "use LoadResString or FormatResString with the IDS_ name instead:"
                             << Lines(found);
}

TEST(SourceRules, IdsAreNamedWhereControlsAreAddressed) {
  const std::vector<SourceFile> files = ProductCode();
  // Calls that take a control or command id, or a dialog result, first.
  const std::regex call(
      R"(\b(MapCommand|MapNotify|EndDialog|SendCommand|OnCommand|GetDlgItem\w*|SetDlgItem\w*|)"
      R"(ShowDlgItem|EnableDlgItem|CheckDlgButton|IsDlgButtonChecked|ClickDlgItem|)"
      R"(SubclassDlgItem|LoadResString|FormatResString)\(\s*-?[0-9])");
  // DDX_Control(dx, id, control) and friends take it second.
  const std::regex exchange(R"(\bDDX_\w+\([^,()]*,\s*-?[0-9])");
  // Template rows and templates: {id, kind, ...} and {IDD_..., "IDD_...", ...}.
  const std::regex row(R"((^|\n)\s*\{\s*[0-9]+\s*,|DialogTemplate\s+\w+\s*\{\s*[0-9])");
  std::vector<std::string> found = Matches(files, call);
  for (const std::string& line : Matches(files, exchange))
    found.push_back(line);
  std::vector<SourceFile> templates;
  std::ranges::copy_if(files, std::back_inserter(templates),
                       [](const SourceFile& f) { return f.path.starts_with("resources/dialog_templates_"); });
  for (const std::string& line : Matches(templates, row))
    found.push_back(line);
  EXPECT_TRUE(found.empty() && !templates.empty())
      << "name the id (resources/resource_ids.h, platform/core/command_ids.h):" << Lines(found);
}

TEST(SourceRules, IdsAndConstantsAreDefinedOnce) {
  std::vector<SourceFile> files = ProductCode();
  std::erase_if(files, [](const SourceFile& f) {
    return std::ranges::find(kIdHeaders, f.path) != std::end(kIdHeaders);
  });
  // An id defined outside the id headers: IDC_X = 1017 in an enum, or a
  // local constant for a control (kCopyrightId = 1017).
  const std::regex idDefinition(R"(\b(ID[A-Z]?_\w+|IDOK|IDCANCEL|k\w*(Id|Control|Ctrl))\s*=\s*[0-9])");
  std::vector<std::string> found = Matches(files, idDefinition);
  EXPECT_TRUE(found.empty()) << "move the id to resources/resource_ids.h and use its name:" << Lines(found);

  // The same constant, name and value, defined in two files (kButtonBand =
  // 50 twice).
  const std::regex constant(R"(constexpr\s+[\w:]+\s+(k\w+)\s*=\s*([^;]*);)");
  std::map<std::string, std::vector<std::string>> places;
  for (const SourceFile& file : files)
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), constant);
         it != std::sregex_iterator(); ++it)
      places[(*it)[1].str() + " = " + (*it)[2].str()].push_back(
          file.path + ":" + std::to_string(LineOf(file.text, it->position())));
  std::vector<std::string> twice;
  for (const auto& [name, where] : places)
    if (where.size() > 1) {
      std::string line = name + " in";
      for (const std::string& place : where)
        line += " " + place;
      twice.push_back(line);
    }
  EXPECT_TRUE(twice.empty()) << "define the constant once, in the header of the class it belongs to:"
                             << Lines(twice);
}

} // namespace
