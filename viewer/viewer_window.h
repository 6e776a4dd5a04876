#pragma once

#include "platform/core/message_window.h"

#include <QUrl>
#include <QWebEngineView>

class QSocketNotifier;
class QWebEngineLoadingInfo;

// The viewer's window: shows one page of a project as a browser would, with
// its pictures and support files, follows the links between the pages, and
// answers the wizard's messages.
class ViewerWindow : public QWebEngineView {
  Q_OBJECT
public:
  explicit ViewerWindow(QWidget* parent = nullptr);
  ~ViewerWindow() override;

  // Registers the window for the wizard's messages; false when it cannot.
  bool Register();

  // Starts showing the document at path (bytes of a file system path). The
  // answer goes out once the page has loaded: 2429, or 0 when it could not.
  void OpenDocument(const std::string& path, CPendingAnswer answer);

private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnLoadingChanged(const QWebEngineLoadingInfo& info);
  void OnTitleChanged(const QString& title);

  CMessageWindow m_window;
  QSocketNotifier* m_notifier = nullptr;
  QUrl m_pendingUrl;
  CPendingAnswer m_pendingAnswer;
};
