/*
 * Runs a template-built dialog from creation to its result: DoModal makes the controls, sets the
 * window up, lets OnInitDialog fill them and then blocks in Qt's event loop until EndDialog
 * supplies the return value. Input goes the other way, with Esc and the close box turned into
 * commands and mouse and paint events passed to the template surface. OnUnmappedCommand supplies
 * the default for OK and Cancel.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/command_dispatch.h"
#include "platform/ui/text_codec.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace {
CDialog::ModalHook& Hook() {
  static CDialog::ModalHook hook;
  return hook;
}
} // namespace

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), CTemplateSurface(templateId) {}

CDialog::~CDialog() = default;

CDialog::ModalHook CDialog::SetModalHook(ModalHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int CDialog::DoModal() {
  if (!CreateControls(this))
    return -1;
  // Used without a null check, so this relies on CreateControls having succeeded.
  const DialogTemplate* tmpl = Template();
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (tmpl->style & kDialogSysMenu)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!parentWidget()) {
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != this)
      setParent(owner, flags);
  }
  setWindowFlags(flags);
  setWindowTitle(FromAnsi(tmpl->caption));
  MarkDefaultButton();
  BOOL focusFirst = FALSE;
  RunCommandHandler([&] { focusFirst = OnInitDialog(); });
  if (focusFirst)
    FocusFirstControl();
  // A zero timer fires only once exec's event loop turns, so the hook meets a running dialog; the
  // captured copy stays valid if the hook is replaced meanwhile.
  if (ModalHook hook = Hook())
    QTimer::singleShot(0, this, [this, hook] { hook(*this); });
  return exec();
}

void CDialog::EndDialog(int result) {
  done(result);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(false);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(true))
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(bool) {}

bool CDialog::UpdateData(bool save) {
  DoDataExchange(save);
  return true;
}

bool CDialog::OnUnmappedCommand(int id, unsigned code) {
  if (code != BN_CLICKED)
    return false;
  if (id == 1)
    OnOK();
  else if (id == 2)
    OnCancel();
  else
    return false;
  return true;
}

// Esc is taken before QDialog sees it, since its reject would close the dialog without asking the
// command's handler.
void CDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    SendCommand(IDCANCEL);
  else if (!HandleEnter(event))
    QDialog::keyPressEvent(event);
}

void CDialog::closeEvent(QCloseEvent* event) {
  // The close box is a cancel: the handler decides whether the dialog ends.
  event->ignore();
  SendCommand(IDCANCEL);
}

void CDialog::mousePressEvent(QMouseEvent* event) {
  DispatchMouse(event, false);
}

void CDialog::mouseReleaseEvent(QMouseEvent* event) {
  DispatchMouse(event, true);
}

void CDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  DispatchPaint(this);
}
