/*
 * Connects the toolkit-free printing and rich-edit requests to their Qt versions.
 * InstallQtPrinting registers one handler for the dialog and one for the control, and both
 * translate the parent's handle through widgetOf.
 */
#include "platform/ui/qt_printing.h"

#include "platform/core/print_dialog.h"
#include "platform/core/rich_edit_base.h"
#include "platform/ui/printer_services.h"
#include "platform/ui/qt_print_dc.h"
#include "platform/ui/rich_edit_ctrl.h"

#include <QPagedPaintDevice>
#include <QWidget>

// Only the pointer's type changes, so the result is a token for WidgetOf and must not be used as a
// CWnd object.
CWnd* WindowOf(QWidget* widget) {
  return reinterpret_cast<CWnd*>(widget);
}

QWidget* WidgetOf(CWnd* window) {
  return reinterpret_cast<QWidget*>(window);
}

std::unique_ptr<CPrintDC> RunQtPrintDialog(QWidget* parent, std::uint32_t flags) {
  const PrinterServices* services = LoadPrinterServices();
  if (services == nullptr)
    return nullptr;
  std::unique_ptr<QPagedPaintDevice> printer = services->runPrintDialog(parent, flags);
  if (!printer)
    return nullptr;
  // The context takes over the printer and gets the module's naming function for use in StartDoc.
  return std::make_unique<CQtPrintDC>(std::move(printer), services->nameDocument);
}

void InstallQtPrinting(WidgetOfWindow widgetOf) {
  // Both handlers capture widgetOf by value because they outlive this call; an empty function
  // means no parent.
  SetPrintDialogHandler([widgetOf](CWnd* parent, std::uint32_t flags) {
    return RunQtPrintDialog(widgetOf ? widgetOf(parent) : nullptr, flags);
  });
  SetRichEditFactory([widgetOf](std::uint32_t style, const RECT* rect, CWnd* parent,
                                unsigned id) -> std::unique_ptr<CRichEditBase> {
    QWidget* parentWidget = widgetOf ? widgetOf(parent) : nullptr;
    // Without a rectangle the control fills its parent, or gets an empty rectangle when there is
    // no parent either.
    RECT place = rect != nullptr ? *rect : RECT{};
    if (rect == nullptr && parentWidget != nullptr)
      place = RECT{0, 0, parentWidget->width(), parentWidget->height()};
    auto control = std::make_unique<CRichEditCtrl>();
    control->Create(style, place, parentWidget, id);
    return control;
  });
}
