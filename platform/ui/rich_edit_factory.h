#pragma once

class QWidget;

// Makes the rich-edit control of a dialog template; style holds the
// template's ControlStyle bits (multi-line, scroll bars, read-only...).
QWidget* CreateRichEditControl(QWidget* parent, unsigned style);
