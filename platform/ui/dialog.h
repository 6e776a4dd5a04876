#pragma once

#include "platform/ui/template_surface.h"

#include <QDialog>

#include <functional>

// A modal dialog built from a dialog template. Commands of its buttons go
// through the message map; IDOK and IDCANCEL without a handler end the
// dialog through OnOK and OnCancel. Esc and the close box send IDCANCEL;
// Enter presses the focused push button, else the default button.
class CDialog : public QDialog, public CTemplateSurface {
  Q_OBJECT

public:
  // parent null: the active window becomes the owner when the dialog runs.
  explicit CDialog(int templateId, QWidget* parent = nullptr);
  ~CDialog() override;

  // Shows the dialog modally; the id it was ended with, or -1 when the
  // template does not exist.
  virtual int DoModal();
  void EndDialog(int result);

  // Runs after the controls exist, before the dialog shows; the base reads
  // the data into the controls. TRUE asks for the focus on the first control.
  virtual BOOL OnInitDialog();
  // The base reads the controls back (UpdateData) and ends with IDOK.
  virtual void OnOK();
  virtual void OnCancel();
  // Moves data between members and controls; save true reads the controls.
  virtual void DoDataExchange(bool save);
  bool UpdateData(bool save = true);

  // Tests answer modal dialogs: the hook runs once the dialog is on screen.
  using ModalHook = std::function<void(CDialog& dialog)>;
  static ModalHook SetModalHook(ModalHook hook);

protected:
  bool OnUnmappedCommand(int id, unsigned code) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
