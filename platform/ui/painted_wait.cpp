#include "platform/ui/painted_wait.h"

#include "platform/core/busy_wait.h"
#include "platform/ui/wait_cursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <exception>
#include <thread>
#include <vector>

namespace {

// Holds back the window system's requests to close a window while work
// runs (they are not input, so the wait's event loop would act on them) and
// makes them when it is done.
class CloseDeferral : public QObject {
public:
  CloseDeferral() { qApp->installEventFilter(this); }
  ~CloseDeferral() override {
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget>& window : m_held)
      if (window)
        window->close();
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWidgetType())
      return false;
    m_held.emplace_back(static_cast<QWidget*>(watched));
    event->ignore();
    return true;
  }

private:
  std::vector<QPointer<QWidget>> m_held;
};

} // namespace

void RunWhilePainting(const std::function<void()>& work) {
  if (qApp == nullptr || QThread::currentThread() != qApp->thread()) {
    work();
    return;
  }
  CWaitCursor waitCursor;
  std::exception_ptr error;
  QEventLoop loop;
  {
    CloseDeferral deferral;
    std::thread worker([&] {
      try {
        work();
      } catch (...) {
        error = std::current_exception();
      }
      QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
  }
  if (error)
    std::rethrow_exception(error);
}

void InstallPaintedWait() {
  SetBusyWaitRunner(RunWhilePainting);
}
