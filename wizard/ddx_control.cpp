/*
 * Builds the caller's control from the original's style, place, parent and text limit, then has
 * the surface use it under the same id.
 */
#include "wizard/ddx_control.h"

#include "platform/ui/rich_edit_ctrl.h"
#include "platform/ui/template_surface.h"

bool DDX_Control(CTemplateSurface& surface, int id, CRichEditCtrl& control) {
  QWidget* current = surface.GetDlgItem(id);
  if (current == &control)
    return true;
  auto* original = dynamic_cast<CRichEditCtrl*>(current);
  if (!original)
    return false;
  const QRect area = original->geometry();
  // QRect's right and bottom are the last pixels inside, RECT's lie one beyond: left 10 and width
  // 100 give right() 109 and a RECT right of 110.
  control.Create(original->GetStyle(), RECT{area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                 original->parentWidget(), static_cast<unsigned>(id));
  control.LimitText(original->GetLimitText());
  return surface.SubclassDlgItem(id, &control);
}
