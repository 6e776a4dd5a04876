#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/ui/property_page.h"

#include <array>

// The central page: one web page of the project as a clickable diagram whose
// element areas carry check marks once filled. A click opens the element's
// page; Next and Back move between the three web pages with the completion
// questions and lead on to the finish page.
class CPageBuilderPage : public CPropertyPage {
  Q_OBJECT
public:
  static constexpr int kCellCount = 14;

  CPageBuilderPage();
  ~CPageBuilderPage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  // Composes the diagram of the current web page from the done and not-done
  // art and recomputes the page's complete flag; redraw shows it at once.
  virtual void UpdateDiagram(short redraw);
  virtual void OnExit();
  virtual void OnNext();
  virtual void OnBack();
  virtual void OnAdvice();
  virtual void OnViewPage();
  // Banner, text and diagram of the web page m_curPage, while the page stays
  // on screen.
  virtual void ShowCurrentPage();

  void OnLButtonUp(unsigned flags, POINT point);

  std::array<HBITMAP, 3> m_banners{};
  HBITMAP m_diagramUndone = nullptr;
  HBITMAP m_diagramDone = nullptr;
  HBITMAP m_diagram = nullptr;
  std::array<RECT, kCellCount> m_cells{};

private:
  void ShowBannerAndText();
  void ShowDiagram();
  void ShowWebPage(int page);
};
