// folivo_sample_pages WEBDATA OUT: writes, for every project type and style,
// an empty, a filled and a full (every element at its limit) sample
// project's pages and support files into OUT/<type>-<style>-<empty|filled|full>/.
// folivo_sample_pages WEBDATA --examples: writes the example page of each
// type (page 1 of its first style, filled) where the WebData list names it.
#include "platform/core/file.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "tools/sample_pages/sample_content.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const char* const kTypeNames[] = {"report", "newsletter", "personal"};
const std::int16_t kExampleEntries[] = {WEBDATA_REPORT_EXAMPLE, WEBDATA_NEWSLETTER_EXAMPLE,
                                        WEBDATA_PERSONAL_EXAMPLE};

void WriteFile(const std::string& path, const std::string& bytes) {
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  file.Write(bytes.data(), bytes.size());
  file.Close();
}

void WriteSamples(const std::string& out) {
  for (std::int16_t type = 0; type < 3; ++type) {
    for (std::int16_t style = 0; style < 3; ++style) {
      for (const char* fill : {"empty", "filled", "full"}) {
        CWebProject project;
        project.m_type = type;
        project.m_style = style;
        project.m_folder = out + "/" + kTypeNames[type] + "-" + std::to_string(style) + "-" + fill;
        std::filesystem::create_directories(project.m_folder);
        std::vector<SamplePicture> pictures;
        if (fill == std::string("filled"))
          pictures = FillSampleProject(project, "IMG");
        else if (fill == std::string("full"))
          pictures = FillFullProject(project, "IMG");
        for (const SamplePicture& picture : pictures)
          WriteFile(project.m_folder + "/" + picture.name, picture.svg);
        project.WriteAllPages();
        project.CopyStyleFiles();
      }
    }
  }
}

void WriteExamples() {
  for (std::int16_t type = 0; type < 3; ++type) {
    CWebProject project;
    project.m_type = type;
    const std::string examplePath = GetWebDataPath(kExampleEntries[type]);
    const std::string folder = std::filesystem::path(examplePath).parent_path().string();
    const auto pictures = FillSampleProject(project, std::string("example-") + kTypeNames[type]);
    // Only web page 1 is shown, so the others stay empty and unlinked.
    for (std::size_t p = 1; p < 3; ++p) {
      for (int id = 0; id < kElementCount; ++id)
        project.m_pages[p].ClearText(id);
      project.m_pages[p].m_footnoteCount1 = project.m_pages[p].m_footnoteCount2 = 0;
    }
    // The first two are web page 1's.
    for (std::size_t i = 0; i < 2 && i < pictures.size(); ++i)
      WriteFile(folder + "/" + pictures[i].name, pictures[i].svg);
    project.BuildPageHtml();
    const PageRecord& page = project.m_pages[0];
    WriteFile(examplePath, std::string(page.m_html.data(), static_cast<std::size_t>(page.m_htmlLength)));
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WEBDATA-FOLDER (OUT-FOLDER | --examples)\n", argv[0]);
    return 2;
  }
  const std::string webData = std::filesystem::absolute(argv[1]).lexically_normal().string();
  try {
    if (webData.size() >= sizeof g_webDataFolder)
      throw CFileException(CFileException::badPath, webData);
    std::snprintf(g_webDataFolder, sizeof g_webDataFolder, "%s", webData.c_str());
    ReadWebDataList(ReadWholeFile(webData + "/Web_dir.txt", kMaxListFileBytes));
    if (std::string(argv[2]) == "--examples")
      WriteExamples();
    else
      WriteSamples(argv[2]);
  } catch (const CFileException& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
