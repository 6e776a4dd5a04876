#pragma once

#include "platform/core/message_window.h"

#include <QUrl>
#include <QWebEngineView>

class QWebEngineLoadingInfo;

// The viewer's window: shows one page of a project as a browser would, with
// its pictures and support files, follows the links between the pages, and
// tells the wizard when a page it asked for is shown.
class ViewerWindow : public QWebEngineView {
  Q_OBJECT
public:
  explicit ViewerWindow(QWidget* parent = nullptr);
  ~ViewerWindow() override;

  // Places the window (before it is shown) beside the wizard's frame, or
  // over it but clear of keepClear, on the wizard's screen (see
  // viewer_placement.h); empty rectangles when the wizard is not known.
  void Place(const QRect& wizard, const QRect& keepClear);

  // Draws pages at zoom (the wizard's scale), but never so large that the
  // page gets less than kViewerMinimumSize's width in its own pixels.
  void SetZoom(double zoom);

  // Starts showing the document at path (bytes of a file system path). The
  // answer goes out once the page has loaded: 2429, or 0 when it could not;
  // 2430 when the window goes before (the pupil closed it).
  void OpenDocument(const std::string& path, CPendingAnswer answer);

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void OnLoadingChanged(const QWebEngineLoadingInfo& info);
  void OnTitleChanged(const QString& title);
  void FitFrame();
  void ApplyZoom();

  // The frame the window should have; its size is corrected once the
  // window manager has added its decoration.
  QRect m_frame;
  double m_zoom = 1;
  QUrl m_pendingUrl;
  CPendingAnswer m_pendingAnswer;
};
