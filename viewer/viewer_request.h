#pragma once

#include <optional>
#include <string>
#include <string_view>

// The path of the document the wizard asks the viewer to open, read from
// the file it wrote in the temporary folder: a length byte, then that many
// bytes of the path. Empty when the file is missing, is not a regular file
// (links are not followed), or holds fewer bytes than its length byte says.
std::optional<std::string> ReadViewerRequest(const std::string& filePath);

// The path held by the bytes of such a file, or empty when they are fewer
// than the length byte says.
std::optional<std::string> ParseViewerRequest(std::string_view bytes);

// The same from the usual file in the temporary folder.
std::optional<std::string> ReadViewerRequest();
