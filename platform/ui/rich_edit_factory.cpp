#include "platform/ui/rich_edit_factory.h"

#include "resources/dialog_template.h"

#include <QTextEdit>

// A plain text box stands in until the rich-edit control is linked in.
QWidget* CreateRichEditControl(QWidget* parent, unsigned style) {
  auto* edit = new QTextEdit(parent);
  edit->setAcceptRichText(true);
  edit->setReadOnly(style & kStyleReadOnly);
  edit->setVerticalScrollBarPolicy((style & kStyleVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (!(style & kStyleMultiline))
    edit->setLineWrapMode(QTextEdit::NoWrap);
  if (!(style & kStyleBorder))
    edit->setFrameStyle(QFrame::NoFrame);
  return edit;
}
