#pragma once

#include <string>

class CWebProject;

// Writes a complete copy of project into the existing folder: the project
// file as name.fvw, the style's support files, the three pages and the
// pictures. The project keeps its own folder, name and path afterwards, also
// when a file error (CFileException, passed on) ends the copy early.
void CopyProjectTo(CWebProject& project, const std::string& folder, const std::string& name);
