#include "viewer/viewer_window.h"

#include "platform/core/viewer_protocol.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "viewer/viewer_placement.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <algorithm>
#include <cmath>

namespace {
// How long a window manager may take to frame a new window.
constexpr int kFrameSettleMs = 300;
// Room kept for the page's scroll bar, in screen pixels.
constexpr int kScrollBarRoom = 16;
} // namespace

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
  setWindowTitle(QString::fromLatin1(LoadResString(IDS_VIEWER_TITLE)));
  resize(kViewerPreferredSize);
}

ViewerWindow::~ViewerWindow() {
  m_pendingAnswer.Answer(VIEWER_CLOSED_ANSWER);
  // A page must go before its profile.
  delete page();
}

void ViewerWindow::Place(const QRect& wizard, const QRect& keepClear) {
  QScreen* screen = wizard.isEmpty() ? nullptr : QGuiApplication::screenAt(wizard.center());
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return;
  m_frame = PlaceViewer(wizard, keepClear, screen->availableGeometry());
  move(m_frame.topLeft());
  resize(m_frame.size());
}

void ViewerWindow::showEvent(QShowEvent* event) {
  QWebEngineView::showEvent(event);
  if (m_frame.isValid())
    QTimer::singleShot(kFrameSettleMs, this, &ViewerWindow::FitFrame);
}

// A window manager adds its decoration around the size that was asked for;
// the client shrinks by as much so the frame keeps its place.
void ViewerWindow::FitFrame() {
  const QRect frame = frameGeometry();
  if (frame == m_frame)
    return;
  const QSize extra = frame.size() - geometry().size();
  resize((m_frame.size() - extra).expandedTo(QSize(1, 1)));
  move(m_frame.topLeft());
}

void ViewerWindow::SetZoom(double zoom) {
  m_zoom = zoom;
  ApplyZoom();
}

void ViewerWindow::resizeEvent(QResizeEvent* event) {
  QWebEngineView::resizeEvent(event);
  ApplyZoom();
}

void ViewerWindow::ApplyZoom() {
  const double fits = static_cast<double>(width() - kScrollBarRoom) / kViewerMinimumSize.width();
  const double zoom = std::clamp(std::min(m_zoom, fits), 0.25, 5.0); // the engine's own limits
  if (std::abs(zoomFactor() - zoom) > 1e-3)
    setZoomFactor(zoom);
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
  if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
    ApplyZoom(); // a page of another folder may start at the engine's default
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
