// Usage: folivo_picture_bench <picture> <folder>
// Loads the picture into page 1's first slot with a drawing context (so it
// is fitted into 256 x 256), then stores it into the folder as IMG_P1_1.<ext>.
#include "platform/core/device_context.h"
#include "platform/core/file.h"
#include "project/web_project.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <picture> <folder>\n", argv[0]);
    return 2;
  }
  CWebProject project;
  project.m_folder = argv[2];
  CDC dc;
  try {
    if (project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, argv[1], argv[1], 1) != 0)
      return 1;
  } catch (const CFileException& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  project.SavePicture(0, ELEMENT_PICTURE1, 1);
  std::printf("%s %dx%d\n", project.m_pages[0].Text(ELEMENT_PICTURE1),
              project.m_pages[0].m_pictureRect1.right, project.m_pages[0].m_pictureRect1.bottom);
  return 0;
}
