#pragma once

#include "platform/core/print_dc.h"

#include <cstdint>
#include <functional>
#include <memory>

class CWnd;
class QWidget;

// Toolkit-free code names a window by an opaque CWnd handle, as it would a
// window handle; these two turn a widget into its handle and back.
CWnd* WindowOf(QWidget* widget);
QWidget* WidgetOf(CWnd* window);

// The widget of a window handle, or nullptr.
using WidgetOfWindow = std::function<QWidget*(CWnd*)>;

// Installs the Qt print dialog and the rich-edit control as the services the
// toolkit-free code asks for (SetPrintDialogHandler, SetRichEditFactory).
void InstallQtPrinting(WidgetOfWindow widgetOf = WidgetOf);

// Qt's print dialog offering neither a page range, nor the selection, nor
// printing to a file. Returns the printer's device context on OK; nullptr
// when it was cancelled, when the machine has no printer or when print
// support cannot be loaded.
std::unique_ptr<CPrintDC> RunQtPrintDialog(QWidget* parent, std::uint32_t flags);
