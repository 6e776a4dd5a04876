#pragma once

#include "platform/core/geometry.h"
#include "platform/ui/win_types.h"
#include "resources/dialog_template.h"

#include <QPixmap>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QFont;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

// What a dialog and a property page share: the controls of a dialog
// template, addressed by id, and the message map that binds commands, mouse
// messages and painting to handlers. Every handler runs through
// RunCommandHandler, so a file exception ends it with one message box.
class CTemplateSurface {
public:
  explicit CTemplateSurface(int templateId);
  virtual ~CTemplateSurface() = default;
  CTemplateSurface(const CTemplateSurface&) = delete;
  CTemplateSurface& operator=(const CTemplateSurface&) = delete;

  int GetTemplateId() const { return m_templateId; }
  // Whether the controls have been made (the window exists).
  bool HasControls() const { return m_host != nullptr; }

  // The control with id, or null when there is none.
  QWidget* GetDlgItem(int id) const;
  void ShowDlgItem(int id, bool show);
  void EnableDlgItem(int id, bool enable);
  // Window text in Windows-1252; line breaks are CR LF on this side.
  void SetDlgItemText(int id, std::string_view text);
  std::string GetDlgItemText(int id) const;
  // The same in UTF-8, for a text that holds a path or a name the file
  // system is to spell: letters outside Windows-1252 stay. For labels,
  // buttons and edit boxes; line breaks are as the control has them.
  void SetDlgItemTextUtf8(int id, std::string_view text);
  std::string GetDlgItemTextUtf8(int id) const;
  // Shows pixmap on a static bitmap control (it takes the pixmap's size).
  void SetDlgItemBitmap(int id, const QPixmap& pixmap);
  QFont GetDlgItemFont(int id) const;
  void SetDlgItemFont(int id, const QFont& font);
  void CheckDlgButton(int id, bool checked);
  bool IsDlgButtonChecked(int id) const;
  // Moves the keyboard focus to control, as the dialog manager does.
  void GotoDlgCtrl(QWidget* control);
  // The client area of a control (inside its edge) in this surface's client
  // coordinates; empty when there is no such control.
  RECT GetDlgItemClientRect(int id) const;
  // Puts replacement in the place of the control id: its rectangle, text,
  // visibility, enabled state and tab position. The surface then addresses
  // it by id; the caller owns it. Returns false when there is no such id.
  bool SubclassDlgItem(int id, QWidget* replacement);
  // Presses a push button or radio button as a click does (disabled ones do
  // nothing).
  void ClickDlgItem(int id);

  // Message map.
  void MapCommand(int id, std::function<void()> handler) { MapNotify(id, BN_CLICKED, std::move(handler)); }
  void MapNotify(int id, unsigned code, std::function<void()> handler);
  using MouseHandler = std::function<void(unsigned flags, POINT point)>;
  void MapLButtonDown(MouseHandler handler) { m_lButtonDown = std::move(handler); }
  void MapLButtonUp(MouseHandler handler) { m_lButtonUp = std::move(handler); }
  // The paint handler runs after the window's default painting; during it
  // GetPaintPainter draws on the window, under its controls.
  void MapPaint(std::function<void()> handler) { m_paint = std::move(handler); }
  // The painter of the paint handler that is running, else null.
  QPainter* GetPaintPainter() const { return m_painter; }
  // The ids that have a command or notification handler, ascending.
  std::vector<int> GetMappedIds() const;

  // Sends a command as WM_COMMAND does; true when a handler took it.
  bool SendCommand(int id, unsigned code = BN_CLICKED);
  // Enter presses the focused push button, else the default button (if
  // enabled), else sends IDOK; true when the key was Enter.
  bool HandleEnter(QKeyEvent* event);
  // Shows the template's default push button as the default.
  void MarkDefaultButton();

protected:
  // Commands without a mapped handler; true when taken.
  virtual bool OnUnmappedCommand(int /*id*/, unsigned /*code*/) { return false; }

  // Builds the template's controls on host; false when the template does not
  // exist.
  bool CreateControls(QWidget* host);
  void DispatchMouse(QMouseEvent* event, bool release);
  // Runs the paint handler, drawing on host.
  void DispatchPaint(QWidget* host);
  // Gives the focus to the first control that takes it.
  void FocusFirstControl();
  const DialogTemplate* Template() const { return m_template; }

private:
  struct Entry {
    const ControlTemplate* control;
    QWidget* widget;
  };
  void ApplyTabOrder();
  Entry* FindEntry(int id);
  const Entry* FindEntry(int id) const;

  int m_templateId;
  const DialogTemplate* m_template = nullptr;
  QWidget* m_host = nullptr;
  std::vector<Entry> m_entries; // template order
  std::map<std::pair<int, unsigned>, std::function<void()>> m_commands;
  MouseHandler m_lButtonDown, m_lButtonUp;
  std::function<void()> m_paint;
  QPainter* m_painter = nullptr;
};
