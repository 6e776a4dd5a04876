#pragma once

#include "platform/ui/template_surface.h"

#include <QWidget>

// One page of a property sheet, built from a dialog template when the sheet
// first shows it. OnInitDialog runs once, before that first showing;
// OnSetActive on every activation.
class CPropertyPage : public QWidget, public CTemplateSurface {
  Q_OBJECT

public:
  explicit CPropertyPage(int templateId);
  ~CPropertyPage() override;

  // The base reads the data into the controls; TRUE asks for the focus on
  // the first control.
  virtual BOOL OnInitDialog();
  virtual BOOL OnSetActive();
  virtual void DoDataExchange(bool save);
  bool UpdateData(bool save = true);

  // Makes the controls and runs OnInitDialog the first time; false when the
  // template does not exist.
  bool EnsureCreated();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
