#include "project/project_file.h"
#include "project/web_project.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the input as a project file; an accepted one must hold texts within
// their buffers and write back no more bytes than were read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CWebProject project;
  project.Reset();
  if (!DecodeProjectFile({data, size}, project))
    return 0;
  for (const PageRecord& page : project.m_pages)
    for (int id = 0; id < kElementCount; ++id)
      if (page.TextView(id).size() >= static_cast<std::size_t>(ElementCapacity(id)))
        __builtin_trap();
  std::vector<std::uint8_t> written = EncodeProjectFile(project);
  if (written.size() > size)
    __builtin_trap();
  return 0;
}
