/*
 * Builds the widgets of a dialog template on a host window and ties them, by id, to a map of
 * handlers. CreateControls fills m_entries, and until then the lookups by id find nothing; the tab
 * order, Enter and the first focus walk the same list in template order. Clicks, edits and Enter
 * go through SendCommand, which looks up the id and code in m_commands, while mouse and paint
 * events have handlers of their own. Text is Windows-1252 with CR LF on the caller's side and
 * Unicode with bare line feeds in the widgets, except in the rich-edit control.
 */
#include "platform/ui/template_surface.h"

#include "platform/ui/command_dispatch.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/eliding_combo_box.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "platform/ui/rich_edit_factory.h"
#include "platform/ui/static_bitmap.h"
#include "platform/ui/text_codec.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>

namespace {
QString ToDisplayText(std::string_view ansi) {
  QString text = FromAnsi(ansi);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// Expects bare line feeds, as ToDisplayText leaves them: a CR LF still in text would come out as
// CR CR LF.
std::string FromDisplayText(QString text) {
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  return ToAnsi(text);
}

// A null widget fails every cast and nothing happens, so callers pass on the result of GetDlgItem
// unchecked. A combo box is not handled here, though ShownText reads one.
void SetShownText(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(widget))
    edit->setText(text);
  else if (auto* textEdit = qobject_cast<QTextEdit*>(widget))
    textEdit->setPlainText(text);
  else if (auto* box = qobject_cast<QGroupBox*>(widget))
    box->setTitle(text);
}

QString ShownText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget))
    return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget))
    return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget))
    return edit->text();
  if (auto* textEdit = qobject_cast<const QTextEdit*>(widget))
    return textEdit->toPlainText();
  if (auto* combo = qobject_cast<const QComboBox*>(widget))
    return combo->currentText();
  if (auto* box = qobject_cast<const QGroupBox*>(widget))
    return box->title();
  return {};
}

QLabel* MakeLabel(QWidget* host, const ControlTemplate& control) {
  auto* label = new QLabel(host);
  // Without this, QLabel would guess the format and could render text that looks like markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(((control.style & kStyleRight) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setText(ToDisplayText(control.text));
  return label;
}

QFrame* MakeLine(QWidget* host, QFrame::Shape shape) {
  auto* line = new QFrame(host);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  return line;
}

QWidget* MakeControl(QWidget* host, const ControlTemplate& control) {
  switch (control.kind) {
  case ControlKind::PushButton:
  case ControlKind::DefPushButton: {
    auto* button = new QPushButton(ToDisplayText(control.text), host);
    // In a QDialog a push button is auto-default unless told otherwise and would become the
    // default on taking focus; here HandleEnter and MarkDefaultButton decide that.
    button->setAutoDefault(false);
    return button;
  }
  case ControlKind::Text:
    return MakeLabel(host, control);
  case ControlKind::Bitmap:
  case ControlKind::SunkenBitmap:
    return new CStaticBitmap(host, control.kind == ControlKind::SunkenBitmap);
  case ControlKind::HorzLine:
    return MakeLine(host, QFrame::HLine);
  case ControlKind::VertLine:
    return MakeLine(host, QFrame::VLine);
  case ControlKind::EtchedFrame:
    return MakeLine(host, QFrame::Box);
  case ControlKind::GroupBox: {
    auto* box = new QGroupBox(ToDisplayText(control.text), host);
    // The controls inside the box are its siblings, children of host, so the box must let clicks
    // through.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
  }
  case ControlKind::AutoRadio:
    return new QRadioButton(ToDisplayText(control.text), host);
  case ControlKind::Edit: {
    auto* edit = new QLineEdit(host);
    edit->setFrame(control.style & kStyleBorder);
    return edit;
  }
  case ControlKind::DropDownList: {
    auto* combo = new ElidingComboBox(host);
    // The sort style is only recorded as a property; nothing is sorted here.
    combo->setProperty("folivoSorted", bool(control.style & kStyleSorted));
    return combo;
  }
  case ControlKind::RichEdit:
    return CreateRichEditControl(host, control.style);
  }
  return nullptr;
}

// The template's height of a drop-down list includes its opened list; an
// etched line is two pixels across, its shadow and its light.
QRect ControlGeometry(const ControlTemplate& control, QWidget* widget) {
  QRect rect = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
  if (control.kind == ControlKind::DropDownList)
    rect.setHeight(widget->sizeHint().height());
  else if (control.kind == ControlKind::HorzLine)
    rect.setHeight(std::max(rect.height(), 2));
  else if (control.kind == ControlKind::VertLine)
    rect.setWidth(std::max(rect.width(), 2));
  return rect;
}
} // namespace

CTemplateSurface::CTemplateSurface(int templateId) : m_templateId(templateId) {}

bool CTemplateSurface::CreateControls(QWidget* host) {
  // A second call keeps the first host and its controls.
  if (m_host)
    return true;
  m_template = FindDialogTemplate(m_templateId);
  if (!m_template)
    return false;
  // Set only once the template is found, so HasControls stays false after a failure.
  m_host = host;
  // The font comes before the controls because they inherit it, and the height of a drop-down list
  // is taken from a size hint that depends on it.
  host->setFont(DialogFont());
  host->setFixedSize(DialogUnitsToPixelsX(m_template->width), DialogUnitsToPixelsY(m_template->height));
  for (const ControlTemplate& control : m_template->controls) {
    QWidget* widget = MakeControl(host, control);
    widget->setGeometry(ControlGeometry(control, widget));
    // At the bottom of the stacking order the box cannot cover the controls it surrounds.
    if (control.kind == ControlKind::GroupBox)
      widget->lower();
    // The entry points into the template, which must outlive it. Controls without an id are
    // entered too, as they still count for the tab order and for Enter.
    m_entries.push_back({&control, widget});
    int id = control.id;
    if (id == kNoId)
      continue;
    // The lambdas hold this, so the widgets must not signal after the surface is gone. The signal
    // textChanged also comes from setText, so SetDlgItemText with a different text runs the
    // EN_CHANGE handler just as typing does.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      QObject::connect(button, &QAbstractButton::clicked, [this, id] { SendCommand(id, BN_CLICKED); });
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
      QObject::connect(edit, &QLineEdit::textChanged, [this, id] { SendCommand(id, EN_CHANGE); });
  }
  return true;
}

CTemplateSurface::Entry* CTemplateSurface::FindEntry(int id) {
  return const_cast<Entry*>(std::as_const(*this).FindEntry(id));
}

const CTemplateSurface::Entry* CTemplateSurface::FindEntry(int id) const {
  // Several controls can share kNoId, so it names none of them. For any other id the first match
  // in template order wins.
  if (id == kNoId)
    return nullptr;
  for (const Entry& entry : m_entries)
    if (entry.control->id == id)
      return &entry;
  return nullptr;
}

QWidget* CTemplateSurface::GetDlgItem(int id) const {
  const Entry* entry = FindEntry(id);
  return entry ? entry->widget : nullptr;
}

void CTemplateSurface::ShowDlgItem(int id, bool show) {
  if (QWidget* widget = GetDlgItem(id))
    widget->setVisible(show);
}

void CTemplateSurface::EnableDlgItem(int id, bool enable) {
  if (QWidget* widget = GetDlgItem(id))
    widget->setEnabled(enable);
}

void CTemplateSurface::SetDlgItemText(int id, std::string_view text) {
  QWidget* widget = GetDlgItem(id);
  // The rich-edit control keeps its own limit and CR LF positions.
  if (auto* rich = dynamic_cast<CRichEditCtrl*>(widget))
    return rich->SetWindowText(text);
  SetShownText(widget, ToDisplayText(text));
}

void CTemplateSurface::SetDlgItemTextUtf8(int id, std::string_view text) {
  SetShownText(GetDlgItem(id), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string CTemplateSurface::GetDlgItemText(int id) const {
  QWidget* widget = GetDlgItem(id);
  if (auto* rich = dynamic_cast<const CRichEditCtrl*>(widget))
    return rich->GetWindowText();
  return FromDisplayText(ShownText(widget));
}

std::string CTemplateSurface::GetDlgItemTextUtf8(int id) const {
  return ShownText(GetDlgItem(id)).toStdString();
}

void CTemplateSurface::SetDlgItemBitmap(int id, const QPixmap& pixmap) {
  if (auto* bitmap = dynamic_cast<CStaticBitmap*>(GetDlgItem(id)))
    bitmap->SetBitmap(pixmap);
}

QFont CTemplateSurface::GetDlgItemFont(int id) const {
  QWidget* widget = GetDlgItem(id);
  return widget ? widget->font() : DialogFont();
}

void CTemplateSurface::SetDlgItemFont(int id, const QFont& font) {
  if (QWidget* widget = GetDlgItem(id))
    widget->setFont(font);
}

void CTemplateSurface::CheckDlgButton(int id, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
  // No command is sent from here, as setChecked does not emit clicked. Checking a radio button
  // unchecks the others on the same host, which Qt treats as one group.
  if (!button || button->isChecked() == checked)
    return;
  if (checked) {
    button->setChecked(true);
    return;
  }
  // An exclusive radio button refuses to be unchecked on its own.
  bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(exclusive);
}

bool CTemplateSurface::IsDlgButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
  return button && button->isChecked();
}

void CTemplateSurface::GotoDlgCtrl(QWidget* control) {
  if (control)
    control->setFocus(Qt::OtherFocusReason);
}

RECT CTemplateSurface::GetDlgItemClientRect(int id) const {
  QWidget* widget = GetDlgItem(id);
  if (!widget || !m_host)
    return {};
  QRect client = widget->contentsRect();
  QPoint topLeft = widget->mapTo(m_host, client.topLeft());
  // Right and bottom are exclusive: a client area of 30 by 15 at (10, 20) gives {10, 20, 40, 35}.
  return {topLeft.x(), topLeft.y(), topLeft.x() + client.width(), topLeft.y() + client.height()};
}

bool CTemplateSurface::SubclassDlgItem(int id, QWidget* replacement) {
  Entry* entry = FindEntry(id);
  if (!entry || !replacement)
    return false;
  QWidget* old = entry->widget;
  if (old == replacement)
    return true;
  // Read before the entry is switched and written back after it, because both calls find the
  // widget by id. An empty text is not carried over, so the replacement then keeps its own.
  std::string text = GetDlgItemText(id);
  replacement->setParent(m_host);
  replacement->setGeometry(old->geometry());
  replacement->setEnabled(old->isEnabled());
  // This must follow setParent, which hides the widget. Asking isHidden rather than isVisible
  // gives the control's own state even while the window is not shown yet.
  replacement->setVisible(!old->isHidden());
  entry->widget = replacement;
  if (!text.empty())
    SetDlgItemText(id, text);
  // The connections made in CreateControls end with the old widget; none are made here for the
  // replacement.
  delete old;
  ApplyTabOrder();
  return true;
}

void CTemplateSurface::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (const Entry& entry : m_entries) {
    // Controls that take no focus are skipped, so an edit box, a label and a button in template
    // order link the edit box straight to the button.
    if (entry.widget->focusPolicy() == Qt::NoFocus)
      continue;
    if (previous)
      QWidget::setTabOrder(previous, entry.widget);
    previous = entry.widget;
  }
}

void CTemplateSurface::ClickDlgItem(int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
    button->click();
}

void CTemplateSurface::MapNotify(int id, unsigned code, std::function<void()> handler) {
  // Mapping the same id and code again replaces the earlier handler.
  m_commands[{id, code}] = std::move(handler);
}

std::vector<int> CTemplateSurface::GetMappedIds() const {
  std::vector<int> ids;
  // The map is sorted by id and then code, so equal ids are neighbours and comparing with the last
  // one is enough: keys (5, a), (5, b), (9, a) give 5, 9.
  for (const auto& [key, handler] : m_commands)
    if (ids.empty() || ids.back() != key.first)
      ids.push_back(key.first);
  return ids;
}

bool CTemplateSurface::SendCommand(int id, unsigned code) {
  auto it = m_commands.find({id, code});
  if (it == m_commands.end()) {
    // Stays false if an exception ends the handler before it can answer.
    bool taken = false;
    RunCommandHandler([&] { taken = OnUnmappedCommand(id, code); });
    return taken;
  }
  // A copy: the handler may remap itself.
  std::function<void()> handler = it->second;
  RunCommandHandler(handler);
  return true;
}

void CTemplateSurface::DispatchMouse(QMouseEvent* event, bool release) {
  if (event->button() != Qt::LeftButton)
    return;
  const MouseHandler& handler = release ? m_lButtonUp : m_lButtonDown;
  if (!handler || !m_host)
    return;
  // The position is used as host coordinates, so the event must be one delivered to the host.
  QPoint pos = event->position().toPoint();
  // The mouse is not captured: a release away from the window is not ours.
  if (release && !m_host->rect().contains(pos))
    return;
  unsigned flags = 0;
  // Qt's buttons() is the state after the event: a left press with Ctrl gives MK_LBUTTON and
  // MK_CONTROL, its release MK_CONTROL alone.
  if (event->buttons() & Qt::LeftButton)
    flags |= MK_LBUTTON;
  if (event->buttons() & Qt::RightButton)
    flags |= MK_RBUTTON;
  if (event->modifiers() & Qt::ShiftModifier)
    flags |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier)
    flags |= MK_CONTROL;
  POINT point{pos.x(), pos.y()};
  RunCommandHandler([&] { handler(flags, point); });
}

void CTemplateSurface::DispatchPaint(QWidget* host) {
  if (!m_paint)
    return;
  // Qt allows a painter on a widget only during that widget's paint event, so this must be called
  // from there.
  QPainter painter(host);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  m_painter = &painter;
  RunCommandHandler(m_paint);
  // The painter dies with this call, so GetPaintPainter must not hand it out afterwards.
  m_painter = nullptr;
}

bool CTemplateSurface::HandleEnter(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
    return false;
  QWidget* focus = m_host ? m_host->focusWidget() : nullptr;
  // Only a push button keeps Enter for itself; with the focus on a radio button or an edit box the
  // search goes on to the default button.
  for (const Entry& entry : m_entries) {
    if (entry.widget == focus && qobject_cast<QPushButton*>(focus)) {
      SendCommand(entry.control->id);
      return true;
    }
  }
  for (const Entry& entry : m_entries) {
    if (entry.control->kind == ControlKind::DefPushButton) {
      // A disabled default button still uses up the key: nothing is sent, and IDOK below is not
      // reached.
      if (entry.widget->isEnabled())
        SendCommand(entry.control->id);
      return true;
    }
  }
  SendCommand(IDOK); // when there is no default button
  return true;
}

void CTemplateSurface::MarkDefaultButton() {
  for (const Entry& entry : m_entries)
    if (entry.control->kind == ControlKind::DefPushButton)
      if (auto* button = qobject_cast<QPushButton*>(entry.widget))
        button->setDefault(true);
}

void CTemplateSurface::FocusFirstControl() {
  for (const Entry& entry : m_entries) {
    QWidget* widget = entry.widget;
    // As isHidden looks at the control's own state, this also works before the window is shown.
    if (widget->focusPolicy() != Qt::NoFocus && widget->isEnabled() && !widget->isHidden()) {
      // Given the Tab reason, a line edit selects its whole text, as when the user tabs into it.
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}
