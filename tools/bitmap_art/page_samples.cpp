#include "tools/bitmap_art/artworks.h"
#include "tools/bitmap_art/mascot.h"
#include "tools/bitmap_art/painting.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace art {
namespace {

using namespace colour;

enum Type { kReport, kNewsletter, kPersonal };

void Bar(QPainter& p, const QRectF& r, QRgb c) {
  p.fillRect(r, QColor(c));
}

// Report, style 1: an explorer's journal, a teal masthead with waves and a
// compass over a cream page, two columns and a framed box.
void DrawExplorer(QPainter& p, const QRectF& r) {
  Bar(p, r, kPaper);
  const QRectF head(r.left(), r.top(), r.width(), r.height() * 0.26);
  Bar(p, head, kTealDark);
  p.setPen(InkPen(2, kTeal));
  for (qreal x = head.left(); x < head.right(); x += 12)
    p.drawArc(QRectF(x, head.bottom() - 8, 12, 8), 0, 180 * 16);
  Bar(p, QRectF(r.left(), head.bottom(), r.width(), 3), kGold);
  p.setPen(InkPen(1, kWhite));
  p.setBrush(QColor(kAqua));
  p.drawEllipse(QPointF(head.left() + 13, head.center().y() - 1), 8, 8);
  p.setPen(InkPen(2, kRed));
  p.drawLine(QPointF(head.left() + 13, head.center().y() - 7),
             QPointF(head.left() + 13, head.center().y() + 1));
  Bar(p, QRectF(head.left() + 27, head.center().y() - 5, r.width() * 0.5, 4), kWhite);
  Bar(p, QRectF(head.left() + 27, head.center().y() + 3, r.width() * 0.22, 3), kGold);
  const QRectF body = r.adjusted(6, head.height() + 8, -6, -6);
  const qreal col = (body.width() - 5) / 2;
  DrawPhoto(p, QRectF(body.left(), body.top(), col, body.height() * 0.32));
  DrawTextLines(p, QRectF(body.left(), body.top() + body.height() * 0.38, col, body.height() * 0.3), 4,
                kMidGrey);
  Bar(p, QRectF(body.left() + col + 5, body.top(), col * 0.7, 3), kTealDark);
  DrawTextLines(p, QRectF(body.left() + col + 5, body.top() + 7, col, body.height() * 0.6), 7, kMidGrey);
  p.setPen(InkPen(1.5, kTealDark));
  p.setBrush(QColor(kWhite));
  p.drawRoundedRect(QRectF(body.left(), body.bottom() - 18, body.width(), 18), 4, 4);
  DrawTextLines(p, QRectF(body.left() + 5, body.bottom() - 13, body.width() * 0.6, 8), 2, kTeal);
}

// Report, style 2: a classic paper, a white sheet with a centred navy
// headline, an ornament rule and one quiet column.
void DrawClassic(QPainter& p, const QRectF& r) {
  Bar(p, r, kPaleGrey);
  const QRectF sheet = r.adjusted(r.width() * 0.1, 0, -r.width() * 0.1, 0);
  Bar(p, sheet, kWhite);
  const qreal cx = sheet.center().x();
  Bar(p, QRectF(cx - sheet.width() * 0.32, r.top() + 10, sheet.width() * 0.64, 3), kNavy);
  Bar(p, QRectF(cx - sheet.width() * 0.2, r.top() + 17, sheet.width() * 0.4, 2), kGrey);
  p.setPen(InkPen(1, kMidGrey));
  p.drawLine(QPointF(cx - 20, r.top() + 26), QPointF(cx + 20, r.top() + 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kNavy));
  QPolygonF diamond;
  diamond << QPointF(cx, r.top() + 23) << QPointF(cx + 3, r.top() + 26) << QPointF(cx, r.top() + 29)
          << QPointF(cx - 3, r.top() + 26);
  p.drawPolygon(diamond);
  const QRectF body = sheet.adjusted(7, 34, -7, -6);
  DrawTextLines(p, QRectF(body.left(), body.top(), body.width(), 16), 3, kMidGrey);
  DrawPhoto(p, QRectF(cx - body.width() * 0.3, body.top() + 20, body.width() * 0.6, body.height() * 0.3),
            kSlatePale);
  Bar(p, QRectF(body.left(), body.top() + 24 + body.height() * 0.3, body.width() * 0.35, 2), kGrey);
  DrawTextLines(p,
                QRectF(body.left(), body.top() + 30 + body.height() * 0.3, body.width(), body.height() * 0.4),
                5, kLightGrey);
}

// Report, style 3: a blueprint, light lines on a navy grid, a yellow
// headline in an outlined box with a tilted stamp.
void DrawBlueprint(QPainter& p, const QRectF& r) {
  Bar(p, r, kNavy);
  for (qreal x = r.left() + 6; x < r.right(); x += 8)
    Bar(p, QRectF(x, r.top(), 1, r.height()), kBlueDark);
  for (qreal y = r.top() + 6; y < r.bottom(); y += 8)
    Bar(p, QRectF(r.left(), y, r.width(), 1), kBlueDark);
  const QRectF box = r.adjusted(6, 8, -6, 0);
  const QRectF head(box.left(), box.top(), box.width(), r.height() * 0.22);
  p.setPen(InkPen(1, kSkyPale));
  p.setBrush(Qt::NoBrush);
  p.drawRect(head);
  Bar(p, QRectF(head.left() + 5, head.center().y() - 3, head.width() * 0.5, 4), kYellowLight);
  Bar(p, QRectF(head.left() + 5, head.center().y() + 4, head.width() * 0.32, 2), kSky);
  p.setPen(InkPen(1.5, kYellowLight));
  p.drawEllipse(QPointF(head.right() - 13, head.center().y()), 9, 9);
  p.drawEllipse(QPointF(head.right() - 13, head.center().y()), 5, 5);
  const QRectF body(box.left(), head.bottom() + 6, box.width(), r.bottom() - head.bottom() - 12);
  const qreal left = body.width() * 0.58;
  Bar(p, QRectF(body.left(), body.top(), left * 0.5, 3), kYellowLight);
  DrawTextLines(p, QRectF(body.left(), body.top() + 7, left, body.height() - 7), 10, kSky);
  const QRectF pic(body.left() + left + 5, body.top(), body.width() - left - 5, body.height() * 0.36);
  DrawPhoto(p, pic, kBlueLight);
  DrawTextLines(p, QRectF(pic.left(), pic.bottom() + 5, pic.width(), body.height() * 0.5), 6, kSky);
}

// Newsletter, style 1: a bulletin board, a purple rounded masthead with a
// star on confetti, two boxed columns with teal frames.
void DrawBulletin(QPainter& p, const QRectF& r) {
  Bar(p, r, kLilacPale);
  const QRgb confetti[] = {kCoral, kTeal, kYellow, kLavender, kGreenMid};
  for (int i = 0; i < 18; ++i)
    Bar(p, QRectF(r.left() + (i * 37) % int(r.width() - 3), r.top() + (i * 53) % int(r.height() - 3), 2, 2),
        confetti[i % 5]);
  const QRectF head = QRectF(r.left() + 5, r.top() + 5, r.width() - 10, r.height() * 0.24);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPurple));
  p.drawRoundedRect(head, 6, 6);
  Bar(p, QRectF(head.center().x() - head.width() * 0.3, head.center().y() - 5, head.width() * 0.6, 4),
      kWhite);
  p.setBrush(QColor(kWhite));
  p.drawRoundedRect(QRectF(head.center().x() - 14, head.center().y() + 3, 28, 6), 3, 3);
  DrawStar(p, QPointF(head.right() - 7, head.top() + 6), 7, kYellow);
  const QRectF body(head.left(), head.bottom() + 5, head.width(), r.bottom() - head.bottom() - 10);
  const qreal col = (body.width() - 4) / 2;
  for (int c = 0; c < 2; ++c) {
    const QRectF b(body.left() + c * (col + 4), body.top() + c * 6, col, body.height() - 6);
    p.setPen(InkPen(1.5, kTeal));
    p.setBrush(QColor(kWhite));
    p.drawRoundedRect(b, 4, 4);
    Bar(p, QRectF(b.left() + 4, b.top() + 5, col * 0.6, 3), kTealDark);
    if (c == 0) {
      DrawPhoto(p, QRectF(b.left() + 4, b.top() + 12, col - 8, b.height() * 0.3));
      DrawTextLines(p, QRectF(b.left() + 4, b.top() + 16 + b.height() * 0.3, col - 8, b.height() * 0.5), 5,
                    kMidGrey);
    } else {
      DrawTextLines(p, QRectF(b.left() + 4, b.top() + 12, col - 8, b.height() - 18), 9, kMidGrey);
    }
  }
}

// Newsletter, style 2: a gazette, a black nameplate over a double rule,
// columns of print with a drop capital.
void DrawGazette(QPainter& p, const QRectF& r) {
  Bar(p, r, kPaleGrey);
  const QRectF sheet = r.adjusted(4, 4, -4, -4);
  Bar(p, sheet, kPaper);
  const qreal cx = sheet.center().x();
  Bar(p, QRectF(cx - sheet.width() * 0.36, sheet.top() + 6, sheet.width() * 0.72, 6), kInk);
  p.setPen(InkPen(1, kGrey));
  p.drawLine(QPointF(cx - 16, sheet.top() + 17), QPointF(cx + 16, sheet.top() + 17));
  Bar(p, QRectF(sheet.left() + 4, sheet.top() + 22, sheet.width() - 8, 1), kInk);
  Bar(p, QRectF(sheet.left() + 4, sheet.top() + 25, sheet.width() - 8, 1), kInk);
  const QRectF body = sheet.adjusted(4, 30, -4, -4);
  const qreal col = (body.width() - 8) / 3;
  Bar(p, QRectF(body.left(), body.top(), 8, 9), kDarkGrey);
  DrawTextLines(p, QRectF(body.left() + 10, body.top(), col - 10, 9), 3, kGrey);
  DrawTextLines(p, QRectF(body.left(), body.top() + 12, col, body.height() - 12), 12, kGrey);
  DrawPhoto(p, QRectF(body.left() + col + 4, body.top(), col * 2 + 4, body.height() * 0.36), kSlatePale);
  DrawTextLines(p,
                QRectF(body.left() + col + 4, body.top() + body.height() * 0.42, col, body.height() * 0.58),
                9, kGrey);
  DrawTextLines(
      p, QRectF(body.left() + 2 * col + 8, body.top() + body.height() * 0.42, col, body.height() * 0.58), 9,
      kGrey);
}

// Newsletter, style 3: a zine, a tilted black masthead with a pink shadow
// and a burst on dotted yellow, pink labels and taped pictures.
void DrawZine(QPainter& p, const QRectF& r) {
  Bar(p, r, kYellowLight);
  for (qreal y = r.top() + 4; y < r.bottom(); y += 7)
    for (qreal x = r.left() + 4 + (int(y) % 2) * 3; x < r.right(); x += 7)
      Bar(p, QRectF(x, y, 1.5, 1.5), kGold);
  p.save();
  p.translate(r.center().x(), r.top() + 18);
  p.rotate(-4);
  Bar(p, QRectF(-r.width() / 2 + 8, -9, r.width() - 12, 20), kRose);
  Bar(p, QRectF(-r.width() / 2 + 5, -12, r.width() - 12, 20), kInk);
  Bar(p, QRectF(-r.width() / 2 + 10, -5, r.width() * 0.5, 5), kWhite);
  p.restore();
  QPolygonF burst;
  const QPointF bc(r.right() - 14, r.top() + 30);
  for (int i = 0; i < 16; ++i) {
    const qreal a = i * M_PI / 8, rr = i % 2 ? 6 : 11;
    burst << bc + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  p.setPen(InkPen(1, kInk));
  p.setBrush(QColor(kOrange));
  p.drawPolygon(burst);
  const QRectF body = r.adjusted(6, 42, -6, -6);
  const qreal col = (body.width() - 6) / 2;
  Bar(p, QRectF(body.left(), body.top(), col * 0.7, 6), kRose);
  DrawTextLines(p, QRectF(body.left(), body.top() + 10, col, body.height() * 0.5), 6, kInk);
  p.save();
  p.translate(body.left() + col / 2, body.top() + body.height() * 0.8);
  p.rotate(5);
  DrawPhoto(p, QRectF(-col / 2 + 2, -body.height() * 0.14, col - 4, body.height() * 0.28), kCoral);
  Bar(p, QRectF(-6, -body.height() * 0.14 - 3, 12, 5), kCream);
  p.restore();
  Bar(p, QRectF(body.left() + col + 6, body.top() + 8, col * 0.7, 6), kRose);
  DrawTextLines(p, QRectF(body.left() + col + 6, body.top() + 18, col, body.height() - 18), 9, kInk);
}

// Personal, style 1: sunny, a warm sky with the sun over a rounded card.
void DrawSunny(QPainter& p, const QRectF& r) {
  Bar(p, r, kYellowLight);
  Bar(p, QRectF(r.left(), r.top() + r.height() * 0.5, r.width(), r.height() * 0.5), kPeach);
  const QPointF sun(r.right() - 16, r.top() + 15);
  p.setPen(InkPen(2, kOrange));
  for (int i = 0; i < 8; ++i) {
    const qreal a = i * M_PI / 4;
    p.drawLine(sun + QPointF(11 * std::cos(a), 11 * std::sin(a)),
               sun + QPointF(15 * std::cos(a), 15 * std::sin(a)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kYellow));
  p.drawEllipse(sun, 8, 8);
  p.setBrush(QColor(kOrange));
  p.drawRoundedRect(QRectF(r.left() + 6, r.top() + 8, r.width() * 0.62, 14), 7, 7);
  Bar(p, QRectF(r.left() + 12, r.top() + 13, r.width() * 0.45, 4), kWhite);
  const QRectF card = r.adjusted(6, 32, -6, -6);
  p.setBrush(QColor(kWhite));
  p.drawRoundedRect(card, 8, 8);
  const qreal s = card.width() * 0.4;
  p.setPen(InkPen(2, kOrangeLight));
  p.setBrush(QColor(kSky));
  p.drawEllipse(QRectF(card.left() + 5, card.top() + 5, s, s));
  DrawTextLines(p, QRectF(card.left() + s + 10, card.top() + 8, card.width() - s - 15, s - 6), 4,
                kOrangeLight);
  DrawTextLines(p, QRectF(card.left() + 5, card.top() + s + 11, card.width() - 10, card.height() - s - 16), 5,
                kMidGrey);
}

// Personal, style 2: a scrapbook, cream paper with a leaf, a framed photo
// set at an angle and a hand-drawn divider.
void DrawPaper(QPainter& p, const QRectF& r) {
  Bar(p, r, kCream);
  for (qreal y = r.top() + 10; y < r.bottom(); y += 9)
    Bar(p, QRectF(r.left(), y, r.width(), 1), kWoodLight);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kGreenMid));
  p.save();
  p.translate(r.left() + 12, r.top() + 12);
  p.rotate(-35);
  p.drawEllipse(QPointF(0, 0), 9, 4);
  p.restore();
  Bar(p, QRectF(r.left() + 24, r.top() + 10, r.width() * 0.55, 4), kBrown);
  Bar(p, QRectF(r.left() + 24, r.top() + 17, r.width() * 0.3, 2), kWood);
  p.save();
  p.translate(r.left() + r.width() * 0.32, r.top() + 44);
  p.rotate(-6);
  Bar(p, QRectF(-22, -17, 44, 34), kWhite);
  DrawPhoto(p, QRectF(-18, -13, 36, 24), kSky);
  p.restore();
  DrawTextLines(p, QRectF(r.left() + r.width() * 0.62, r.top() + 30, r.width() * 0.32, 28), 4, kBrown);
  p.setPen(InkPen(1.5, kRose));
  p.setBrush(Qt::NoBrush);
  QPainterPath wave;
  wave.moveTo(r.left() + 8, r.top() + 70);
  for (int i = 0; i < 6; ++i)
    wave.quadTo(QPointF(r.left() + 8 + i * 12 + 6, r.top() + (i % 2 ? 74 : 66)),
                QPointF(r.left() + 8 + (i + 1) * 12, r.top() + 70));
  p.drawPath(wave);
  DrawTextLines(p, QRectF(r.left() + 8, r.top() + 78, r.width() - 16, r.height() - 84), 5, kBrown);
}

// Personal, style 3: space, a night sky of stars with a ringed planet and
// a rocket, glowing text.
void DrawSpace(QPainter& p, const QRectF& r) {
  Bar(p, r, kInk);
  for (int i = 0; i < 26; ++i)
    Bar(p,
        QRectF(r.left() + (i * 41) % int(r.width() - 2), r.top() + (i * 29) % int(r.height() - 2), 1.5, 1.5),
        i % 3 ? kWhite : kYellowLight);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kLavender));
  const QPointF planet(r.right() - 17, r.top() + 18);
  p.drawEllipse(planet, 9, 9);
  p.setPen(InkPen(1.5, kTealLight));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(planet, 15, 4);
  Bar(p, QRectF(r.left() + 6, r.top() + 10, r.width() * 0.5, 5), kTealLight);
  Bar(p, QRectF(r.left() + 6, r.top() + 19, r.width() * 0.3, 2), kLavender);
  p.setPen(InkPen(2, kTeal));
  p.setBrush(QColor(kPurpleDark));
  const QRectF pic(r.left() + 6, r.top() + 34, r.width() * 0.5, r.height() * 0.3);
  p.drawRect(pic);
  DrawPhoto(p, pic.adjusted(2, 2, -2, -2), kPurple);
  // The rocket.
  p.save();
  p.translate(r.right() - 16, r.top() + 52);
  p.rotate(30);
  p.setPen(InkPen(1, kWhite));
  p.setBrush(QColor(kPaleGrey));
  p.drawRoundedRect(QRectF(-4, -10, 8, 18), 4, 4);
  p.setBrush(QColor(kOrange));
  p.drawEllipse(QPointF(0, 11), 2.5, 3.5);
  p.restore();
  DrawTextLines(p, QRectF(r.left() + 6, pic.bottom() + 8, r.width() - 12, r.bottom() - pic.bottom() - 14), 7,
                kSlateLight);
}

using StyleDrawer = void (*)(QPainter&, const QRectF&);
constexpr StyleDrawer kStyles[3][3] = {
    {DrawExplorer, DrawClassic, DrawBlueprint},
    {DrawBulletin, DrawGazette, DrawZine},
    {DrawSunny, DrawPaper, DrawSpace},
};

// One page of a style as a framed miniature.
void DrawStyledPage(QPainter& p, const QRectF& r, Type type, int style) {
  p.setPen(Qt::NoPen);
  p.fillRect(r.translated(2, 2), QColor(kLightGrey));
  p.save();
  p.setClipRect(r);
  kStyles[type][style](p, r);
  p.restore();
  p.setPen(InkPen(1, kGrey));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

QImage DrawStylePicture(Type type, int style, bool selected) {
  QImage image = Canvas(127, 127, selected ? kCream : kSkyPale);
  QPainter p;
  BeginPainter(p, image);
  DrawStyledPage(p, QRectF(20, 9, 86, 108), type, style);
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
  DrawStyledPage(p, QRectF(14, 18, 78, 104), type, 1);
  DrawStyledPage(p, QRectF(50, 8, 78, 104), type, 0);
  MascotPose pose;
  pose.leftHand = QPointF(128, 58);
  pose.rightHand = QPointF(172, 108);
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
  DrawFolder(p, QRectF(10, 20, 130, 104), "My Project");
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
