#pragma once

#include "project/web_project.h"

#include <string>
#include <vector>

// A picture the sample writes beside its pages.
struct SamplePicture {
  std::string name;
  std::string svg;
};

// Fills every page of the project with sample content for its type: line
// breaks, both pictures with captions, the copyright sign, quotes, "<" and
// "&" in captions and texts, a headline of the 255 characters the header
// page takes on web page 3 and, in reports, footnotes in both texts. Picture
// elements get the names prefix + "-1.svg" and so on; the pictures are
// returned for writing.
std::vector<SamplePicture> FillSampleProject(CWebProject& project, const std::string& prefix);
