#include "platform/ui/qt_printing.h"

#include "platform/core/print_dialog.h"
#include "platform/core/rich_edit_base.h"
#include "platform/ui/qt_print_dc.h"
#include "platform/ui/rich_edit_ctrl.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

CWnd* WindowOf(QWidget* widget) {
  return reinterpret_cast<CWnd*>(widget);
}

QWidget* WidgetOf(CWnd* window) {
  return reinterpret_cast<QWidget*>(window);
}

std::unique_ptr<CPrintDC> RunQtPrintDialog(QWidget* parent, std::uint32_t flags) {
  if (QPrinterInfo::availablePrinterNames().isEmpty())
    return nullptr;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, !(flags & PD_HIDEPRINTTOFILE));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, !(flags & PD_NOSELECTION));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(flags & PD_NOPAGENUMS));
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted)
    return nullptr;
  return std::make_unique<CQtPrintDC>(std::move(printer));
}

void InstallQtPrinting(WidgetOfWindow widgetOf) {
  SetPrintDialogHandler([widgetOf](CWnd* parent, std::uint32_t flags) {
    return RunQtPrintDialog(widgetOf ? widgetOf(parent) : nullptr, flags);
  });
  SetRichEditFactory([widgetOf](std::uint32_t style, const RECT* rect, CWnd* parent,
                                unsigned id) -> std::unique_ptr<CRichEditBase> {
    QWidget* parentWidget = widgetOf ? widgetOf(parent) : nullptr;
    RECT place = rect != nullptr ? *rect : RECT{};
    if (rect == nullptr && parentWidget != nullptr)
      place = RECT{0, 0, parentWidget->width(), parentWidget->height()};
    auto control = std::make_unique<CRichEditCtrl>();
    control->Create(style, place, parentWidget, id);
    return control;
  });
}
