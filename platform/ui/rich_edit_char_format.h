#pragma once

#include "platform/core/rich_edit_types.h"
#include "platform/core/rtf_reader.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <cstdint>

class QFont;

// Crossings between the control's format records and Qt's text formats.

// The record of a Qt character format, filled in from defaultFont where the
// format leaves an attribute open; the mask is CFM_ALL.
CHARFORMAT ToCharFormat(const QTextCharFormat& format, const QFont& defaultFont);
// Sets in format the attributes that cf.dwMask names.
void ApplyCharFormat(QTextCharFormat& format, const CHARFORMAT& cf);
// The mask bits of the attributes in which a and b differ.
std::uint32_t DifferingAttributes(const CHARFORMAT& a, const CHARFORMAT& b);

QTextCharFormat ToQtCharFormat(const RtfCharFormat& format);
QTextBlockFormat ToQtBlockFormat(const RtfParaFormat& format);
