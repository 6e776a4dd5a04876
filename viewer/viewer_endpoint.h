#pragma once

#include "platform/core/message_window.h"

#include <QObject>

#include <functional>
#include <string>
#include <thread>

// The viewer's window for the wizard's messages, served on a thread of its
// own: the probe is answered at once, even while the engine starts up on the
// main thread, so the wizard finds the viewer as soon as it registered. Open
// requests and the quit message go on to the main thread's event loop.
class ViewerEndpoint : public QObject {
  Q_OBJECT
public:
  // Runs on the main thread with the requested path, the answer to give
  // once the page is shown, the message's wParam and lParam, and the zoom
  // the wizard asked for before (1 when it did not).
  using OpenHandler =
      std::function<void(const std::string& path, CPendingAnswer answer, WPARAM, LPARAM, double zoom)>;

  explicit ViewerEndpoint(QObject* parent = nullptr);
  ~ViewerEndpoint() override;

  // Registers the window and starts serving it; false when it cannot.
  bool Start();
  // Requests that come before a handler is set are answered with 0.
  void SetOpenHandler(OpenHandler handler) { m_onOpen = std::move(handler); }

private:
  void Serve();
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  CMessageWindow m_window;
  OpenHandler m_onOpen;
  int m_stopFd = -1;
  double m_zoom = 1; // served thread only
  std::thread m_thread;
};
