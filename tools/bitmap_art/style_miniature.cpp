#include "tools/bitmap_art/style_miniature.h"

#include "tools/bitmap_art/style_pages.h"

#include <QImage>

#include <cmath>

namespace art {

void DrawStyleMiniature(QPainter& p, const QRectF& r, int type, int style) {
  using Drawer = void (*)(QPainter&, qreal);
  static constexpr Drawer kPages[3][3] = {
      {mini::DrawExplorerPage, mini::DrawClassicPage, mini::DrawBlueprintPage},
      {mini::DrawBulletinPage, mini::DrawGazettePage, mini::DrawZinePage},
      {mini::DrawSunnyPage, mini::DrawPaperPage, mini::DrawSpacePage},
  };
  // Drawn at its own size first, then scaled as a picture, so that a smaller
  // copy blends its pixel-fine detail instead of losing it.
  const int height = static_cast<int>(std::ceil(mini::kWidth * r.height() / r.width()));
  QImage page(mini::kWidth, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter q(&page);
  q.setRenderHint(QPainter::Antialiasing);
  q.setClipRect(QRectF(0, 0, mini::kWidth, height));
  kPages[type][style](q, height);
  q.end();
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(r, page);
  p.restore();
}

} // namespace art
