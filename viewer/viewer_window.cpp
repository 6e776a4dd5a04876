#include "viewer/viewer_window.h"

#include "project/page_viewer.h"
#include "viewer/viewer_request.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

ViewerWindow::ViewerWindow(QWidget* parent) : QWebEngineView(parent) {
  // Off the record: nothing of the pupil's pages is kept on disk, and every
  // preview shows the files as they are now.
  auto* profile = new QWebEngineProfile(this);
  setPage(new QWebEnginePage(profile, this));
  connect(page(), &QWebEnginePage::loadingChanged, this, &ViewerWindow::OnLoadingChanged);
  // Links that ask for a new window open in this one.
  connect(page(), &QWebEnginePage::newWindowRequested, this,
          [this](QWebEngineNewWindowRequest& request) { load(request.requestedUrl()); });
  connect(this, &QWebEngineView::titleChanged, this, &ViewerWindow::OnTitleChanged);
  setWindowTitle(QStringLiteral("Folivo Viewer"));
  resize(900, 700);
}

ViewerWindow::~ViewerWindow() {
  m_pendingAnswer.Answer(0);
  m_window.Destroy();
  // A page must go before its profile.
  delete page();
}

bool ViewerWindow::Register() {
  if (!m_window.Create(
          [this](UINT message, WPARAM wParam, LPARAM lParam) { return OnMessage(message, wParam, lParam); }))
    return false;
  m_notifier = new QSocketNotifier(m_window.GetFd(), QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, [this] {
    if (!m_window.DispatchPending()) {
      m_notifier->setEnabled(false);
      QApplication::quit();
    }
  });
  return true;
}

LRESULT ViewerWindow::OnMessage(UINT message, WPARAM, LPARAM) {
  switch (message) {
  case WM_VIEWER_PROBE:
    return VIEWER_PROBE_ANSWER;
  case WM_VIEWER_OPEN: {
    // The request is read before answering: the next preview replaces it.
    std::optional<std::string> path = ReadViewerRequest();
    if (path)
      OpenDocument(*path, m_window.DeferAnswer());
    return 0;
  }
  default:
    return 0;
  }
}

void ViewerWindow::OpenDocument(const std::string& path, CPendingAnswer answer) {
  m_pendingAnswer.Answer(0); // an earlier request is overtaken
  QString file = QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
  QFileInfo info(file);
  if (!info.isFile() || !info.isReadable()) {
    answer.Answer(0);
    return;
  }
  m_pendingUrl = QUrl::fromLocalFile(info.absoluteFilePath());
  m_pendingAnswer = std::move(answer);
  load(m_pendingUrl);
}

void ViewerWindow::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
  if (!m_pendingAnswer.IsPending() || info.url() != m_pendingUrl)
    return;
  switch (info.status()) {
  case QWebEngineLoadingInfo::LoadSucceededStatus:
    m_pendingAnswer.Answer(VIEWER_OPEN_ANSWER);
    break;
  case QWebEngineLoadingInfo::LoadFailedStatus:
  case QWebEngineLoadingInfo::LoadStoppedStatus:
    m_pendingAnswer.Answer(0);
    break;
  case QWebEngineLoadingInfo::LoadStartedStatus:
    break;
  }
}

void ViewerWindow::OnTitleChanged(const QString& title) {
  setWindowTitle(title.isEmpty() ? url().fileName() : title);
}
