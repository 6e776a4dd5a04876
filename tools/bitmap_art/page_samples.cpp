#include "tools/bitmap_art/artworks.h"
#include "tools/bitmap_art/mascot.h"
#include "tools/bitmap_art/painting.h"

#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace art {
namespace {

using namespace colour;

enum Type { kReport, kNewsletter, kPersonal };

// How one style dresses its pages: colourful and bold, simple and elegant,
// or daring and experimental.
struct Look {
  QRgb background, heading, headingText, accent, lines, photoSky;
  bool framed;  // a thick coloured frame round the page
  bool slanted; // blocks set at an angle
};

constexpr std::array<std::array<Look, 3>, 3> kLooks = {{
    {{{kSkyPale, kBlue, kWhite, kYellow, kMidGrey, kSky, true, false},
      {kWhite, kWhite, kNavy, kSlate, kLightGrey, kSlatePale, false, false},
      {kNavy, kTeal, kWhite, kCoral, kSlateLight, kPurple, false, true}}},
    {{{kMintPale, kGreen, kWhite, kOrange, kMidGrey, kSky, true, false},
      {kPaper, kPaper, kInk, kGrey, kLightGrey, kPaleGrey, false, false},
      {kPurpleDark, kYellow, kPurpleDark, kTealLight, kLavender, kCoral, false, true}}},
    {{{kCream, kOrange, kWhite, kRose, kMidGrey, kPeach, true, false},
      {kWhite, kBlush, kRedDark, kRose, kLightGrey, kBlush, false, false},
      {kInk, kGreenMid, kInk, kYellow, kGrey, kTeal, false, true}}},
}};

void DrawStyledPage(QPainter& p, const QRectF& r, Type type, int style) {
  const Look& k = kLooks[type][style];
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kLightGrey));
  p.drawRect(r.translated(2, 2));
  p.setBrush(QColor(k.background));
  p.setPen(InkPen(1, kGrey));
  p.drawRect(r);
  if (k.framed) {
    p.setPen(InkPen(4, k.heading));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3, 3, -3, -3));
  }
  const QRectF in = r.adjusted(r.width() * 0.1, r.height() * 0.08, -r.width() * 0.1, -r.height() * 0.06);
  const qreal band = in.height() * 0.16;
  p.save();
  if (k.slanted) {
    p.translate(in.center());
    p.rotate(-6);
    p.translate(-in.center());
  }
  // The heading.
  QRectF head(in.left(), in.top(), in.width(), band);
  p.setPen(style == 1 ? InkPen(1, k.accent) : QPen(Qt::NoPen));
  p.setBrush(QColor(k.heading));
  if (type == kPersonal)
    p.drawRoundedRect(head, band / 2, band / 2);
  else
    p.drawRect(head);
  DrawTextLines(p,
                QRectF(head.left() + head.width() * (style == 1 ? 0.25 : 0.08), head.center().y() - 1.5,
                       head.width() * 0.5, 3),
                1, k.headingText);
  if (style == 1)
    p.fillRect(QRectF(in.left(), head.bottom() + 2, in.width(), 1), QColor(k.accent));
  const QRectF body = in.adjusted(0, band + 5, 0, 0);
  switch (type) {
  case kReport: {
    DrawPhoto(
        p, QRectF(body.right() - body.width() * 0.42, body.top(), body.width() * 0.42, body.height() * 0.34),
        k.photoSky);
    DrawTextLines(p, QRectF(body.left(), body.top(), body.width() * 0.52, body.height() * 0.34), 4, k.lines);
    p.fillRect(QRectF(body.left(), body.top() + body.height() * 0.42, body.width() * 0.4, 3),
               QColor(k.accent));
    DrawTextLines(p,
                  QRectF(body.left(), body.top() + body.height() * 0.52, body.width(), body.height() * 0.3),
                  4, k.lines);
    DrawTextLines(p, QRectF(body.left(), body.bottom() - 4, body.width() * 0.45, 2), 1, k.accent);
    break;
  }
  case kNewsletter: {
    const qreal colW = (body.width() - 4) / 2;
    DrawPhoto(p, QRectF(body.left(), body.top(), colW, body.height() * 0.32), k.photoSky);
    DrawTextLines(p, QRectF(body.left(), body.top() + body.height() * 0.4, colW, body.height() * 0.6), 6,
                  k.lines);
    p.fillRect(QRectF(body.left() + colW + 4, body.top(), colW * 0.8, 3), QColor(k.accent));
    DrawTextLines(p, QRectF(body.left() + colW + 4, body.top() + 8, colW, body.height() - 8), 8, k.lines);
    break;
  }
  case kPersonal: {
    const qreal s = body.width() * 0.42;
    p.setPen(InkPen(1.5, k.accent));
    p.setBrush(QColor(k.photoSky));
    p.drawEllipse(QRectF(body.left(), body.top(), s, s));
    DrawStar(p, QPointF(body.right() - s * 0.35, body.top() + s * 0.35), s * 0.3, k.accent);
    DrawTextLines(p, QRectF(body.left(), body.top() + s + 5, body.width(), body.height() - s - 5), 5,
                  k.lines);
    break;
  }
  }
  p.restore();
}

QImage DrawStylePicture(Type type, int style, bool selected) {
  QImage image = Canvas(127, 127, selected ? kCream : kSkyPale);
  QPainter p;
  BeginPainter(p, image);
  DrawStyledPage(p, QRectF(20.5, 9.5, 86, 108), type, style);
  if (selected) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, 127, 4), QColor(kOrange));
    p.fillRect(QRectF(0, 123, 127, 4), QColor(kOrange));
    p.fillRect(QRectF(0, 0, 4, 127), QColor(kOrange));
    p.fillRect(QRectF(123, 0, 4, 127), QColor(kOrange));
    p.setPen(InkPen(1.5, kGreenDark));
    p.setBrush(QColor(kGreenMid));
    p.drawEllipse(QPointF(104, 104), 15, 15);
    DrawCheck(p, QRectF(95, 95, 18, 18), kWhite);
  }
  p.end();
  return image;
}

QImage DrawTypeSample(Type type) {
  QImage image = Canvas(177, 137, kSkyPale);
  QPainter p;
  BeginPainter(p, image);
  DrawSceneBackground(p, QRectF(0, 0, 177, 137));
  DrawStyledPage(p, QRectF(16.5, 16.5, 78, 104), type, 1);
  DrawStyledPage(p, QRectF(52.5, 8.5, 78, 104), type, 0);
  MascotPose pose;
  pose.leftHand = QPointF(128, 58);
  pose.lookX = -1;
  pose.bigSmile = true;
  DrawMascot(p, QPointF(152, 132), 86, pose);
  p.end();
  return image;
}

QImage DrawWelcomeButton(bool modify, bool down) {
  QImage image = Canvas(90, 81, kSkyPale);
  QPainter p;
  BeginPainter(p, image);
  DrawButtonFace(p, QRectF(0, 0, 90, 81), down);
  if (down)
    p.translate(1, 1);
  if (!modify) {
    DrawSheet(p, QRectF(22.5, 12.5, 40, 54));
    DrawStar(p, QPointF(62, 18), 11, kYellow);
    p.setPen(InkPen(3, kGreen));
    p.drawLine(QPointF(42, 32), QPointF(42, 50));
    p.drawLine(QPointF(33, 41), QPointF(51, 41));
  } else {
    DrawMiniPage(p, QRectF(16.5, 10.5, 40, 54), kBlue, MiniPage::Text);
    p.save();
    p.translate(52, 58);
    p.rotate(35);
    MascotPose pose;
    pose.leftHand = QPointF(-14, -30);
    pose.rightHand = QPointF(14, -34);
    DrawMascot(p, QPointF(0, 0), 46, pose);
    p.restore();
  }
  p.end();
  return image;
}

QImage DrawFolderPicture() {
  QImage image = Canvas(201, 147, kSkyPale);
  QPainter p;
  BeginPainter(p, image);
  DrawSceneBackground(p, QRectF(0, 0, 201, 147));
  const QRectF r(10, 20, 130, 104);
  const qreal tab = r.height() * 0.16;
  p.setPen(InkPen(1.5, kOchre));
  p.setBrush(QColor(kGold));
  QPainterPath back;
  back.moveTo(r.left(), r.bottom());
  back.lineTo(r.left(), r.top() + 5);
  back.quadTo(r.left(), r.top(), r.left() + 5, r.top());
  back.lineTo(r.left() + 44, r.top());
  back.lineTo(r.left() + 54, r.top() + tab);
  back.lineTo(r.right(), r.top() + tab);
  back.lineTo(r.right(), r.bottom());
  back.closeSubpath();
  p.drawPath(back);
  p.setPen(InkPen(1, kGrey));
  p.setBrush(QColor(kWhite));
  p.drawRect(QRectF(r.left() + 12, r.top() + 10, 100, 40));
  DrawTextLines(p, QRectF(r.left() + 20, r.top() + 16, 80, 14), 3);
  p.setPen(InkPen(1.5, kOchre));
  p.setBrush(QColor(kYellow));
  QPolygonF front;
  front << QPointF(r.left() - 4, r.top() + 34) << QPointF(r.right() + 4, r.top() + 34) << r.bottomRight()
        << r.bottomLeft();
  p.drawPolygon(front);
  const QRectF tag(r.left() + 22, r.top() + 52, 86, 28);
  p.setPen(InkPen(1, kOchre));
  p.setBrush(QColor(kWhite));
  p.drawRoundedRect(tag, 4, 4);
  DrawFittedText(p, tag.adjusted(3, 0, -3, 0), "My Project", kNavy, 16);
  MascotPose pose;
  pose.leftHand = QPointF(142, 74);
  pose.rightHand = QPointF(194, 118);
  pose.lookX = -1;
  pose.bigSmile = true;
  DrawMascot(p, QPointF(172, 142), 106, pose);
  p.end();
  return image;
}

} // namespace

std::vector<Artwork> PageSampleArtworks() {
  std::vector<Artwork> out;
  const char letters[] = {'R', 'N', 'P'};
  for (int type = 0; type < 3; ++type)
    for (int style = 0; style < 3; ++style)
      for (bool selected : {false, true}) {
        std::string name = std::string("IDB_BITMAP") + letters[type] + std::to_string(style + 1);
        if (selected)
          name += 'X';
        out.push_back({name, [type, style, selected] {
                         return DrawStylePicture(static_cast<Type>(type), style, selected);
                       }});
      }
  out.push_back({"IDB_BITMAP5", [] { return DrawTypeSample(kReport); }});
  out.push_back({"IDB_BITMAP6", [] { return DrawTypeSample(kNewsletter); }});
  out.push_back({"IDB_BITMAP7", [] { return DrawTypeSample(kPersonal); }});
  out.push_back({"Welcome02U", [] { return DrawWelcomeButton(false, false); }});
  out.push_back({"WELCOME02D", [] { return DrawWelcomeButton(false, true); }});
  out.push_back({"Welcome03U", [] { return DrawWelcomeButton(true, false); }});
  out.push_back({"WELCOME03D", [] { return DrawWelcomeButton(true, true); }});
  out.push_back({"NameYourProject02U", DrawFolderPicture});
  return out;
}

} // namespace art
