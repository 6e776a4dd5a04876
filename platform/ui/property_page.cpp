/*
 * Creates a page's controls on demand and hands its mouse and paint events to the template
 * surface. EnsureCreated runs OnInitDialog after the controls exist, because the base then calls
 * DoDataExchange through UpdateData to fill them.
 */
#include "platform/ui/property_page.h"

#include "platform/ui/command_dispatch.h"

CPropertyPage::CPropertyPage(int templateId) : CTemplateSurface(templateId) {}

CPropertyPage::~CPropertyPage() = default;

BOOL CPropertyPage::OnInitDialog() {
  UpdateData(false);
  return TRUE;
}

BOOL CPropertyPage::OnSetActive() {
  return TRUE;
}

void CPropertyPage::DoDataExchange(bool) {}

bool CPropertyPage::UpdateData(bool save) {
  DoDataExchange(save);
  return true;
}

bool CPropertyPage::EnsureCreated() {
  // Existing controls mean an earlier call did the work, so OnInitDialog is not run again.
  if (HasControls())
    return true;
  if (!CreateControls(this))
    return false;
  BOOL focusFirst = FALSE;
  RunCommandHandler([&] { focusFirst = OnInitDialog(); });
  if (focusFirst)
    FocusFirstControl();
  return true;
}

void CPropertyPage::mousePressEvent(QMouseEvent* event) {
  DispatchMouse(event, false);
}

void CPropertyPage::mouseReleaseEvent(QMouseEvent* event) {
  DispatchMouse(event, true);
}

void CPropertyPage::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  DispatchPaint(this);
}
