/*
 * Puts a wait cursor on Qt's override stack, and takes it off on destruction.
 */
#include "platform/ui/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor() {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor() {
  QGuiApplication::restoreOverrideCursor();
}
