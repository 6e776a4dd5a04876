#pragma once

#include "project/web_project.h"

#include <string>
#include <vector>

// A picture the sample writes beside its pages.
struct SamplePicture {
  std::string name;
  std::string svg;
};

// Fills every page of the project with sample content for its type: letters
// past ASCII in every text, line breaks, pictures with captions, the
// copyright sign, quotes, "<" and "&" in captions and texts, a headline of
// the 255 characters the header page takes on web page 3 and, in reports,
// footnotes in both texts. Web page 2 has no headline, and its second
// caption no picture. Picture elements get the names prefix + "_P1_1.svg"
// and so on; the pictures are returned for writing.
std::vector<SamplePicture> FillSampleProject(CWebProject& project, const std::string& prefix);

// Fills every element of every page to the most the wizard takes (255
// characters, 65535 in texts 1 and 2, four footnotes to each text in
// reports), with letters past ASCII, and some fields one word that cannot
// be broken.
std::vector<SamplePicture> FillFullProject(CWebProject& project, const std::string& prefix);
