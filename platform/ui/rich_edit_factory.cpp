/*
 * Translates a dialog template's style bits into the control's own ES_ and WS_ bits and makes a
 * control with them.
 */
#include "platform/ui/rich_edit_factory.h"

#include "platform/ui/rich_edit_ctrl.h"
#include "resources/dialog_template.h"

#include <utility>

QWidget* CreateRichEditControl(QWidget* parent, unsigned style) {
  static constexpr std::pair<unsigned, std::uint32_t> kStyles[] = {
      {kStyleMultiline, ES_MULTILINE},     {kStyleReadOnly, ES_READONLY},
      {kStyleBorder, WS_BORDER},           {kStyleVScroll, WS_VSCROLL},
      {kStyleAutoHScroll, ES_AUTOHSCROLL}, {kStyleAutoVScroll, ES_AUTOVSCROLL},
      {kStyleWantReturn, ES_WANTRETURN},   {kStyleTabStop, WS_TABSTOP},
  };
  // Child and visible are set whatever the template says; a template bit without a row in kStyles
  // is dropped.
  std::uint32_t bits = WS_CHILD | WS_VISIBLE;
  for (auto [templateBit, controlBit] : kStyles)
    if (style & templateBit)
      bits |= controlBit;
  auto* edit = new CRichEditCtrl(parent);
  edit->SetStyle(bits);
  return edit;
}
