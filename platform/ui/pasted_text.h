#pragma once

#include <QString>

#include <string_view>

// The text of rich clipboard data, without its formats: a line break ('\n')
// where a paragraph, list item, table row or line break was, a space between
// the cells of a row; pictures and other objects leave nothing. Line breaks
// at the start and the end are dropped.
QString PlainTextOfHtml(const QString& html);
QString PlainTextOfRtf(std::string_view rtf);
