// Rules of the source tree that the compiler does not check: texts the pupil
// sees live in the string table only, control and command ids are named in
// the id headers and nowhere else, and every bitmap named in the code is a
// resource. Each rule is a function over files, run on the tree and on a
// seeded file that breaks it; each failure names the file and line and says
// what to do.
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// Files of the tree outside the user guide and the build, the string table
// itself left out.
std::vector<SourceFile> TreeFiles() {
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
  return files;
}

// Sentences of the string table written out in files.
std::vector<std::string> SentencesOutsideTheTable(const std::vector<SourceFile>& files) {
  std::vector<std::string> found;
  for (const ResString& entry : AllResStrings())
    for (const std::string& sentence : Sentences(entry.text))
      for (const SourceFile& file : files)
        if (std::size_t at = file.text.find(sentence); at != std::string::npos)
          found.push_back(file.path + ":" + std::to_string(LineOf(file.text, at)) + ": string " +
                          std::to_string(entry.id) + " \"" + sentence + "\"");
  return found;
}

// Messages and window texts given as literals: a message box, a title or a
// text set by the code. The empty text (clearing a box) is no sentence.
std::vector<std::string> LiteralTexts(const std::vector<SourceFile>& files) {
  const std::regex call(R"(\b(AfxMessageBox|MessageBox|setWindowTitle|SetWindowText|SetDlgItemText|setText|)"
                        R"(setLabelText|setToolTip|setStatusTip|setPlaceholderText|setApplicationName)\s*\()"
                        R"([^;]*("([^"\\\n]|\\.)+"|QStringLiteral|\btr\())");
  return Matches(files, call);
}

// Values of the names in the id headers (IDC_STYLE1 = 1011, edt1 = 0x480).
std::map<long, std::string> NamedIds(const std::vector<SourceFile>& headers) {
  const std::regex definition(R"(\b(\w+)\s*=\s*(0x[0-9A-Fa-f]+|[0-9]+)\s*[,;])");
  std::map<long, std::string> ids;
  for (const SourceFile& header : headers)
    for (auto it = std::sregex_iterator(header.text.begin(), header.text.end(), definition);
         it != std::sregex_iterator(); ++it)
      ids.emplace(std::stol((*it)[2].str(), nullptr, 0), (*it)[1].str());
  return ids;
}

std::vector<SourceFile> IdHeaders() {
  std::vector<SourceFile> headers;
  for (const SourceFile& file : ProductCode())
    if (std::ranges::find(kIdHeaders, file.path) != std::end(kIdHeaders))
      headers.push_back(file);
  return headers;
}

// Control and command ids written as numbers where a control is addressed:
// the first argument of any accessor of controls, dialogs, commands and
// strings (GetDlgItem(1018), GetCommonDialogItem(1152), EndDialog(2)), the
// second of DDX_ calls, template rows, and lists and case labels made only of
// numbers that the id headers name (from 1000 on: smaller ones are common).
std::vector<std::string> BareIds(const std::vector<SourceFile>& files,
                                 const std::map<long, std::string>& ids) {
  const std::regex call(
      R"(\b(\w*(Item|Button|Command|Notify|Ctrl|Dialog)\w*|LoadResString|FormatResString)\()"
      R"(\s*-?[0-9])");
  const std::regex exchange(R"(\bDDX_\w+\([^,()]*,\s*-?[0-9])");
  const std::regex row(R"((^|\n)\s*\{\s*[0-9]+\s*,|DialogTemplate\s+\w+\s*\{\s*[0-9])");
  std::vector<std::string> found = Matches(files, call);
  for (const std::string& line : Matches(files, exchange))
    found.push_back(line);
  std::vector<SourceFile> templates;
  std::ranges::copy_if(files, std::back_inserter(templates),
                       [](const SourceFile& f) { return f.path.starts_with("resources/dialog_templates_"); });
  for (const std::string& line : Matches(templates, row))
    found.push_back(line);

  const auto named = [&](const std::string& number) {
    const long value = std::stol(number, nullptr, 0);
    return value >= 1000 && ids.contains(value);
  };
  const std::regex number(R"(0x[0-9A-Fa-f]+|[0-9]+)");
  // The names the numbers have, as a hint.
  const auto names = [&](const std::string& numbers) {
    std::string hint = " (";
    for (auto it = std::sregex_iterator(numbers.begin(), numbers.end(), number); it != std::sregex_iterator();
         ++it)
      hint += (hint.size() > 2 ? ", " : "") + ids.at(std::stol(it->str(), nullptr, 0));
    return hint + ")";
  };
  const std::regex list(R"(\{\s*((0x[0-9A-Fa-f]+|[0-9]+)\s*,\s*)+(0x[0-9A-Fa-f]+|[0-9]+)\s*\})");
  const std::regex label(R"(\bcase\s+(0x[0-9A-Fa-f]+|[0-9]+)\s*:)");
  for (const SourceFile& file : files) {
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), list);
         it != std::sregex_iterator(); ++it) {
      const std::string members = it->str();
      if (std::all_of(std::sregex_iterator(members.begin(), members.end(), number), std::sregex_iterator(),
                      [&](const std::smatch& m) { return named(m.str()); }))
        found.push_back(file.path + ":" + std::to_string(LineOf(file.text, it->position())) + ": " + members +
                        names(members));
    }
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), label);
         it != std::sregex_iterator(); ++it)
      if (named((*it)[1].str()))
        found.push_back(file.path + ":" + std::to_string(LineOf(file.text, it->position())) + ": " +
                        it->str() + names((*it)[1].str()));
  }
  return found;
}

// Ids defined outside the id headers: IDC_X = 1017 in an enum, or a local
// constant for a control (kCopyrightId = 1017).
std::vector<std::string> IdsDefinedOutsideTheHeaders(const std::vector<SourceFile>& files) {
  const std::regex idDefinition(R"(\b(ID[A-Z]?_\w+|IDOK|IDCANCEL|k\w*(Id|Control|Ctrl))\s*=\s*[0-9])");
  return Matches(files, idDefinition);
}

// The same constant, name and value, defined in two files (kButtonBand = 50
// twice).
std::vector<std::string> ConstantsDefinedTwice(const std::vector<SourceFile>& files) {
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
  return twice;
}

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The names of the bitmap resources, lower case (they are looked up without
// regard to case).
std::set<std::string> BitmapNames() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(kRoot / "resources/bitmaps"))
    if (entry.path().extension() == ".bmp")
      names.insert(Lower(entry.path().stem().string()));
  return names;
}

// Bitmaps named in the code that no resource holds: the names given to
// LoadResourceBitmap and to the advice dialogs, and every "IDB_..." text
// that is not the prefix of a name made at run time.
std::vector<std::string> MissingBitmaps(const std::vector<SourceFile>& files,
                                        const std::set<std::string>& names) {
  const std::regex named(
      R"((LoadResourceBitmap\(\s*|FOLIVO_ADVICE_DIALOG\(\w+,\s*)\"(\w+)\"|\"(IDB_\w+)\"(?!\)?\s*\+))");
  std::vector<std::string> found;
  for (const SourceFile& file : files)
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), named);
         it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
      if (!names.contains(Lower(name)))
        found.push_back(file.path + ":" + std::to_string(LineOf(file.text, it->position())) + ": " + name);
    }
  return found;
}

// Texts of the resources cut into pieces ("... or " "other " "materials."):
// a sentence seen on the screen must be found with grep. clang-format keeps
// literals whole (BreakStringLiterals: false).
std::vector<std::string> CutTexts(const std::vector<SourceFile>& files) {
  const std::regex literal(R"("([^"\\\n]|\\.)*")");
  std::vector<std::string> found;
  for (const SourceFile& file : files) {
    if (!file.path.starts_with("resources/"))
      continue;
    std::size_t end = std::string::npos;
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), literal);
         it != std::sregex_iterator(); ++it) {
      const auto at = static_cast<std::size_t>(it->position());
      if (end != std::string::npos && file.text.find_first_not_of(" \t\r\n", end) == at)
        found.push_back(file.path + ":" + std::to_string(LineOf(file.text, at)) + ": " + it->str());
      end = at + static_cast<std::size_t>(it->length());
    }
  }
  return found;
}

std::vector<SourceFile> WithoutIdHeaders(std::vector<SourceFile> files) {
  std::erase_if(files, [](const SourceFile& f) {
    return std::ranges::find(kIdHeaders, f.path) != std::end(kIdHeaders);
  });
  return files;
}

TEST(SourceRules, StringTableSentencesAreWrittenOnlyInTheTable) {
  const std::vector<std::string> found = SentencesOutsideTheTable(TreeFiles());
  EXPECT_TRUE(found.empty()) << "use LoadResString or FormatResString with the IDS_ name instead:"
                             << Lines(found);
}

TEST(SourceRules, MessagesAndTitlesComeFromTheTable) {
  const std::vector<std::string> found = LiteralTexts(ProductCode());
  EXPECT_TRUE(found.empty())
      << "put the text into resources/string_table.cpp (with a name in resources/string_ids.h) and use "
         "LoadResString or FormatResString:"
      << Lines(found);
}

TEST(SourceRules, IdsAreNamedWhereControlsAreAddressed) {
  const std::vector<SourceFile> files = ProductCode();
  ASSERT_TRUE(std::ranges::any_of(files, [](const SourceFile& f) {
    return f.path.starts_with("resources/dialog_templates_");
  })) << "the template rows are no longer in resources/dialog_templates_*.cpp: update this rule";
  const std::vector<std::string> found = BareIds(WithoutIdHeaders(files), NamedIds(IdHeaders()));
  EXPECT_TRUE(found.empty()) << "name the id (resources/resource_ids.h, platform/core/command_ids.h):"
                             << Lines(found);
}

TEST(SourceRules, IdsAndConstantsAreDefinedOnce) {
  const std::vector<SourceFile> files = WithoutIdHeaders(ProductCode());
  const std::vector<std::string> found = IdsDefinedOutsideTheHeaders(files);
  EXPECT_TRUE(found.empty()) << "move the id to resources/resource_ids.h and use its name:" << Lines(found);
  const std::vector<std::string> twice = ConstantsDefinedTwice(files);
  EXPECT_TRUE(twice.empty()) << "define the constant once, in the header of the class it belongs to:"
                             << Lines(twice);
}

TEST(SourceRules, TextsOfTheResourcesAreWhole) {
  const std::vector<std::string> found = CutTexts(ProductCode());
  EXPECT_TRUE(found.empty()) << "join the pieces into one literal:" << Lines(found);
}

TEST(SourceRules, EveryNamedBitmapIsAResource) {
  const std::vector<std::string> found = MissingBitmaps(ProductCode(), BitmapNames());
  EXPECT_TRUE(found.empty()) << "no bitmap resource has this name: fix the name, or draw the bitmap in "
                                "tools/bitmap_art:"
                             << Lines(found);
}

// Each rule finds the fault it is there for in a seeded file, and leaves the
// same line alone once it is written as the rule asks.
struct Seeded {
  std::string rule;
  std::string broken;
  std::string fixed;
};

std::vector<std::string> RunRule(const std::string& rule, const std::string& text) {
  const std::vector<SourceFile> files = {
      {rule == "pieces" ? "resources/seeded.cpp" : "wizard/seeded.cpp", text}};
  if (rule == "sentences")
    return SentencesOutsideTheTable(files);
  if (rule == "texts")
    return LiteralTexts(files);
  if (rule == "ids")
    return BareIds(files, NamedIds(IdHeaders()));
  if (rule == "definitions")
    return IdsDefinedOutsideTheHeaders(files);
  if (rule == "pieces")
    return CutTexts(files);
  if (rule == "bitmaps")
    return MissingBitmaps(files, BitmapNames());
  ADD_FAILURE() << "no rule " << rule;
  return {};
}

TEST(SourceRules, EachRuleFindsItsSeededFault) {
  const Seeded cases[] = {
      // Made here: written out, it would be a fault of this file.
      {"sentences", "AfxMessageBox(\"" + LoadResString(IDS_VIEWER_FAILED) + "\");",
       "AfxMessageBox(LoadResString(IDS_VIEWER_FAILED));"},
      {"texts", R"(AfxMessageBox("Your new sentence is not in the table.", MB_OK);)",
       "AfxMessageBox(LoadResString(IDS_FILE_CORRUPTED), MB_OK);"},
      {"texts", R"(box.setWindowTitle(QStringLiteral("Folivo"));)",
       "box.setWindowTitle(FromAnsi(LoadResString(IDS_APP_TITLE)));"},
      {"texts", R"(SetDlgItemText(IDC_HEADLINE, "Type here");)", R"(SetDlgItemText(IDC_HEADLINE, "");)"},
      {"ids", "GetCommonDialogItem(1152)->hide();", "GetCommonDialogItem(edt1)->hide();"},
      {"ids", "GetDlgItem(1018);", "GetDlgItem(IDC_EDIT_TEXT);"},
      {"ids", "for (int id : {1089, 1136})", "for (int id : {stc2, cmb1})"},
      {"ids", "constexpr int kStyleControls[] = {1011, 1012, 1204};",
       "constexpr int kStyleControls[] = {IDC_STYLE1, IDC_STYLE2, IDC_STYLE3};"},
      {"ids", "  case 0x480:\n", "  case edt1:\n"},
      {"ids", "DDX_Control(dx, 1018, m_edit);", "DDX_Control(dx, IDC_EDIT_TEXT, m_edit);"},
      {"definitions", "enum { IDC_NEW = 1030 };", "enum { kColumns = 3 };"},
      {"pieces", "{kNoId, Text, \"without their \"\n     \"permission.\", 180, 165, 185, 40},",
       "{kNoId, Text, \"without their permission.\", 180, 165, 185, 40},"},
      {"bitmaps", R"(m_banner = LoadResourceBitmap("IDB_BITMAP222");)",
       R"(m_banner = LoadResourceBitmap("IDB_BITMAP22");)"},
      {"bitmaps", R"(FOLIVO_ADVICE_DIALOG(CNewAdviceDlg, "IDB_BITMAP99"))",
       R"(FOLIVO_ADVICE_DIALOG(CNewAdviceDlg, "IDB_BITMAP36"))"},
      {"bitmaps", R"(LoadResourceBitmap("Welcome02X");)", R"(LoadResourceBitmap("WELCOME02u");)"},
  };
  for (const Seeded& c : cases) {
    EXPECT_FALSE(RunRule(c.rule, c.broken).empty()) << c.rule << " misses: " << c.broken;
    EXPECT_TRUE(RunRule(c.rule, c.fixed).empty()) << c.rule << " finds a fault in: " << c.fixed;
  }
}

TEST(SourceRules, ConstantsDefinedTwiceAreFoundAcrossFiles) {
  const std::vector<SourceFile> files = {{"wizard/a.cpp", "constexpr int kButtonBand = 50;"},
                                         {"wizard/b.cpp", "constexpr int kButtonBand = 50;"},
                                         {"wizard/c.cpp", "constexpr int kButtonBand = 40;"}};
  const std::vector<std::string> twice = ConstantsDefinedTwice(files);
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(twice[0], "kButtonBand = 50 in wizard/a.cpp:1 wizard/b.cpp:1");
}

} // namespace
