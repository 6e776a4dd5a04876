/*
 * Builds the list of named pictures in which the mascot acts out a step or a piece of advice. Each
 * entry pairs a name with a function that paints the picture when called: it makes a canvas, lays
 * the shared background and hands the painter to that picture's own body. A body works in the
 * pixels of its canvas, and the order of its calls is the stacking order, so a later shape covers
 * an earlier one. The font families must be set before a picture with text is painted.
 */
#include "tools/bitmap_art/artworks.h"
#include "tools/bitmap_art/mascot.h"
#include "tools/bitmap_art/painting.h"

#include <QPainterPath>
#include <QPolygonF>

namespace art {
namespace {

using namespace colour;

// A picture of the given size on the scene background, drawn by `body`.
template <class Body> Artwork Scene(std::string name, int w, int h, Body body) {
  // Size and body are captured by value because the function is run after this call has returned.
  // Each run paints a new image, so the pictures share no pixels.
  return {std::move(name), [w, h, body] {
            QImage image = Canvas(w, h, kSkyPale);
            QPainter p;
            BeginPainter(p, image);
            DrawSceneBackground(p, QRectF(0, 0, w, h));
            body(p);
            // The painter must let go of the image before it is returned; otherwise it would still
            // be active on it at that point.
            p.end();
            return image;
          }};
}

void DrawGlobe(QPainter& p, QPointF c, qreal r) {
  // Line widths follow the radius but have a floor, so that a small globe keeps its lines. A
  // radius of 24 gives an outline of 1.44, while its grid lines would be 0.72 and are held at 0.8.
  // The pen and brush are left changed for the caller.
  p.setPen(InkPen(std::max<qreal>(1, r * 0.06), kBlueDark));
  p.setBrush(QColor(kBlueLight));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kGreenMid));
  QPainterPath land;
  land.addEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.25), r * 0.35, r * 0.28);
  land.addEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.3), r * 0.4, r * 0.3);
  land.addEllipse(QPointF(c.x() + r * 0.45, c.y() - r * 0.45), r * 0.18, r * 0.12);
  QPainterPath disc;
  disc.addEllipse(c, r * 0.96, r * 0.96);
  // The outline's inner edge is at 0.97 of the radius, so land cut off at 0.96 cannot paint over
  // it, even if a patch is moved outwards.
  p.drawPath(land.intersected(disc));
  p.setPen(InkPen(std::max<qreal>(0.8, r * 0.03), kSkyLight));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r * 0.45, r * 0.96);
  p.drawLine(QPointF(c.x() - r * 0.96, c.y()), QPointF(c.x() + r * 0.96, c.y()));
}

void DrawSignBoard(QPainter& p, const QRectF& board, const QString& text, QRgb fill, qreal postBottom) {
  p.setPen(InkPen(1.2, kBrownDark));
  p.setBrush(QColor(kBrown));
  // `postBottom` is a height in the picture, not a length. The post starts 2 above the board's
  // lower edge, and the board painted next hides the joint. For a board ending at 38 and a post
  // down to 62 the post is 26 long.
  p.drawRect(QRectF(board.center().x() - 3, board.bottom() - 2, 6, postBottom - board.bottom() + 2));
  p.setBrush(QColor(fill));
  p.drawRoundedRect(board, 4, 4);
  p.setPen(InkPen(1, kWoodLight));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(board.adjusted(3, 3, -3, -3), 2, 2);
  DrawFittedText(p, board.adjusted(5, 2, -5, -2), text, kWhite, board.height() * 0.55);
}

void DrawSurfboard(QPainter& p, QPointF c, qreal len) {
  p.save();
  // With the origin moved to the board's middle, the turn keeps `c` in place and lifts the right
  // end. A length of 70 gives half axes of 35 and 6.3.
  p.translate(c);
  p.rotate(-8);
  p.setPen(InkPen(1.2, kRedDark));
  p.setBrush(QColor(kCoral));
  p.drawEllipse(QPointF(0, 0), len / 2, len * 0.09);
  p.setPen(InkPen(2, kWhite));
  p.drawLine(QPointF(-len * 0.42, 0), QPointF(len * 0.42, 0));
  p.restore();
}

} // namespace

std::vector<Artwork> SceneArtworks() {
  std::vector<Artwork> scenes;
  // Welcome corner: the mascot waves beside the web's globe.
  scenes.push_back(Scene("IDB_BITMAP1", 97, 94, [](QPainter& p) {
    // The globe's edge is 24 from its centre and the left hand about 24.4, so the hand rests on
    // the rim. Moving the globe means moving the hand with it.
    DrawGlobe(p, QPointF(30, 44), 24);
    MascotPose pose;
    // Hand points use the same coordinates as the position given to DrawMascot, not offsets from
    // it. `rightHand` is the one further right in the picture.
    pose.rightHand = QPointF(92, 18);
    pose.leftHand = QPointF(50, 58);
    pose.bigSmile = true;
    DrawMascot(p, QPointF(70, 90), 76, pose);
  }));
  // Name-your-project corner: the mascot carries the project folder.
  scenes.push_back(Scene("IDB_BITMAP3", 97, 94, [](QPainter& p) {
    MascotPose pose;
    pose.leftHand = QPointF(38, 60);
    pose.rightHand = QPointF(90, 40);
    pose.lookX = -1;
    DrawMascot(p, QPointF(66, 90), 76, pose);
    // Painted after the mascot, so that the folder lies in front of the left hand at (38, 60) and
    // looks carried.
    DrawFolder(p, QRectF(6, 44, 40, 32), "");
  }));
  // Finish: a happy mascot with the three linked pages and stars.
  scenes.push_back(Scene("IDB_BITMAP9", 160, 140, [](QPainter& p) {
    DrawMiniPage(p, QRectF(8, 24, 40, 52), kBlue);
    DrawMiniPage(p, QRectF(28, 58, 40, 52), kGreenMid);
    DrawMiniPage(p, QRectF(48, 18, 40, 52), kOrange);
    // The links come after the pages, which would otherwise cover them. They join the first and
    // the second page to the third.
    p.setPen(InkPen(1.5, kTeal));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(40, 52), QPointF(56, 44));
    p.drawLine(QPointF(44, 76), QPointF(56, 66));
    DrawStar(p, QPointF(102, 16), 9);
    DrawStar(p, QPointF(148, 34), 7, kYellowLight);
    DrawStar(p, QPointF(14, 12), 6, kYellowLight);
    MascotPose pose;
    pose.leftHand = QPointF(96, 34);
    pose.rightHand = QPointF(152, 56);
    pose.bigSmile = true;
    DrawMascot(p, QPointF(122, 134), 104, pose);
  }));
  // Footnote dialog: the pencil drawing a line.
  scenes.push_back(Scene("IDB_BITMAP11", 86, 67, [](QPainter& p) {
    p.setPen(InkPen(2.5, kBlue));
    // Without this a brush left over from the background could fill the area under the open curve.
    p.setBrush(Qt::NoBrush);
    QPainterPath line;
    line.moveTo(4, 58);
    line.cubicTo(QPointF(14, 48), QPointF(22, 64), QPointF(34, 56));
    p.drawPath(line);
    p.save();
    // The origin moves to the end of the line and the turn is made about that point. The mascot
    // stands at (0, 0), so its foot stays on the line's end whatever the angle, and the hands are
    // given in the turned coordinates.
    p.translate(34, 56);
    p.rotate(32);
    MascotPose pose;
    pose.leftHand = QPointF(-20, -18);
    pose.rightHand = QPointF(22, -30);
    pose.bigSmile = true;
    DrawMascot(p, QPointF(0, 0), 60, pose);
    p.restore();
  }));
  // The ADVICE signboard.
  scenes.push_back(Scene("IDB_BITMAP34", 97, 67, [](QPainter& p) {
    // The mascot keeps clear of the right edge, which is the dialog's.
    DrawSignBoard(p, QRectF(3, 8, 64, 30), "ADVICE", kGreen, 62);
    MascotPose pose;
    // One pixel inside the board's right edge at 67, so the hand touches the sign. A new board
    // width needs a new hand position.
    pose.leftHand = QPointF(66, 30);
    pose.rightHand = QPointF(87, 50);
    pose.lookX = -1;
    DrawMascot(p, QPointF(77, 64), 48, pose);
  }));
  // Title advice: holding up a title sign.
  scenes.push_back(Scene("IDB_BITMAP35", 103, 135, [](QPainter& p) {
    MascotPose pose;
    pose.leftHand = QPointF(26, 40);
    pose.rightHand = QPointF(78, 40);
    pose.bigSmile = true;
    DrawMascot(p, QPointF(52, 130), 82, pose);
    p.setPen(InkPen(1.2, kOchre));
    p.setBrush(QColor(kYellow));
    p.drawRoundedRect(QRectF(6, 8, 91, 30), 5, 5);
    DrawFittedText(p, QRectF(10, 8, 83, 30), "Title", kNavy, 20);
    // The sign has covered the raised hands, so they are drawn again as white circles centred on
    // its lower edge at 38. This makes them seem to grip it.
    p.setPen(InkPen(1, kInk));
    p.setBrush(QColor(kWhite));
    p.drawEllipse(QPointF(26, 38), 4, 4);
    p.drawEllipse(QPointF(78, 38), 4, 4);
  }));
  // Builder advice: beside a page with a title and a picture.
  scenes.push_back(Scene("IDB_BITMAP36", 115, 106, [](QPainter& p) {
    DrawMiniPage(p, QRectF(8, 10, 58, 76), kBlue);
    MascotPose pose;
    // The page ends at 66, so the hand at 60 lies on it; the mascot has to be painted after the
    // page for the hand to show.
    pose.leftHand = QPointF(60, 44);
    pose.rightHand = QPointF(108, 80);
    pose.lookX = -1;
    DrawMascot(p, QPointF(88, 102), 84, pose);
  }));
  // Picture advice: with photographs.
  scenes.push_back(Scene("IDB_BITMAP37", 96, 96, [](QPainter& p) {
    // Each photo has its own save and restore, or the second would be moved and turned on top of
    // the first. Card and photo are both centred on the origin, which leaves a white border of 3
    // all round.
    p.save();
    p.translate(24, 26);
    p.rotate(-10);
    p.fillRect(QRectF(-19, -15, 38, 30), QColor(kWhite));
    DrawPhoto(p, QRectF(-16, -12, 32, 24), kSky);
    p.restore();
    p.save();
    p.translate(30, 62);
    p.rotate(8);
    p.fillRect(QRectF(-19, -15, 38, 30), QColor(kWhite));
    DrawPhoto(p, QRectF(-16, -12, 32, 24), kPeach);
    p.restore();
    MascotPose pose;
    pose.leftHand = QPointF(48, 56);
    pose.rightHand = QPointF(92, 44);
    pose.bigSmile = true;
    DrawMascot(p, QPointF(70, 92), 72, pose);
  }));
  // Style advice: pages in several styles.
  scenes.push_back(Scene("IDB_BITMAP38", 153, 125, [](QPainter& p) {
    // Neighbouring pages overlap by 14, for example 48 - 34, so the order of these calls makes a
    // fan with the last page on top.
    DrawMiniPage(p, QRectF(6, 14, 42, 56), kRed);
    DrawMiniPage(p, QRectF(34, 36, 42, 56), kTeal, MiniPage::Personal);
    DrawMiniPage(p, QRectF(62, 12, 42, 56), kPurple, MiniPage::Newsletter);
    MascotPose pose;
    pose.leftHand = QPointF(100, 50);
    pose.rightHand = QPointF(148, 60);
    pose.lookX = -1;
    DrawMascot(p, QPointF(124, 120), 90, pose);
  }));
  // Type advice: among sample pages of the three types.
  scenes.push_back(Scene("IDB_BITMAP39", 160, 120, [](QPainter& p) {
    DrawMiniPage(p, QRectF(6, 10, 40, 54), kBlue, MiniPage::Report);
    DrawMiniPage(p, QRectF(114, 8, 40, 54), kGreenMid, MiniPage::Newsletter);
    DrawMiniPage(p, QRectF(10, 62, 36, 46), kOrange, MiniPage::Personal);
    MascotPose pose;
    // Both hands are 32 from the mascot's middle at 80 and stop 2 short of the upper pages, which
    // end at 46 and begin at 114.
    pose.leftHand = QPointF(48, 40);
    pose.rightHand = QPointF(112, 40);
    pose.bigSmile = true;
    DrawMascot(p, QPointF(80, 116), 96, pose);
  }));
  // Header advice: the parts of a header.
  scenes.push_back(Scene("IDB_BITMAP40", 86, 100, [](QPainter& p) {
    p.setPen(InkPen(1, kBlue));
    p.setBrush(QColor(kWhite));
    p.drawRoundedRect(QRectF(4, 4, 78, 40), 4, 4);
    // The band goes on after the white box, whose fill would hide it, and before the title that
    // stands on it.
    p.fillRect(QRectF(5, 5, 77, 14), QColor(kSkyLight));
    DrawFittedText(p, QRectF(6, 4, 74, 15), "Title", kNavy, 12);
    DrawFittedText(p, QRectF(6, 18, 74, 13), "Date", kBlueDark, 10, false);
    DrawFittedText(p, QRectF(6, 30, 74, 13), "Name", kBlueDark, 10, false);
    MascotPose pose;
    // The hand is 2 above the box's lower edge at 44. The left hand is not set and keeps the
    // pose's default.
    pose.rightHand = QPointF(60, 42);
    pose.lookX = 1;
    DrawMascot(p, QPointF(36, 97), 52, pose);
  }));
  // Caption advice: pointing at a page.
  scenes.push_back(Scene("IDB_BITMAP41", 121, 120, [](QPainter& p) {
    DrawMiniPage(p, QRectF(52, 12, 62, 82), kGreenMid);
    MascotPose pose;
    // The page begins at 52, so the hand reaches 6 into it. With the page on the right, `lookX` is
    // 1, the mirror image of the pictures with the page on the left.
    pose.rightHand = QPointF(58, 46);
    pose.leftHand = QPointF(10, 90);
    pose.lookX = 1;
    pose.bigSmile = true;
    DrawMascot(p, QPointF(30, 116), 92, pose);
  }));
  // Text advice: pointing at a page of text.
  scenes.push_back(Scene("IDB_BITMAP42", 87, 86, [](QPainter& p) {
    DrawMiniPage(p, QRectF(40, 6, 42, 60), kPurple, MiniPage::Text);
    MascotPose pose;
    pose.rightHand = QPointF(42, 34);
    pose.leftHand = QPointF(7, 66);
    pose.lookX = 1;
    DrawMascot(p, QPointF(22, 83), 68, pose);
  }));
  // Finish advice: surfing the web safely.
  scenes.push_back(Scene("IDB_BITMAP43", 136, 114, [](QPainter& p) {
    DrawGlobe(p, QPointF(92, 44), 38);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kTealLight));
    p.drawRect(QRectF(0, 86, 136, 28));
    p.setBrush(QColor(kAqua));
    // Six crests, 24 wide and 24 apart, touch one another from 0 to 144 and so cover the full
    // width of 136. A wider picture needs more of them.
    for (int i = 0; i < 6; ++i)
      p.drawEllipse(QPointF(12 + 24 * i, 88), 12, 5);
    DrawSurfboard(p, QPointF(40, 84), 70);
    MascotPose pose;
    pose.leftHand = QPointF(14, 50);
    pose.rightHand = QPointF(66, 46);
    pose.bigSmile = true;
    // The mascot stands at 82, slightly above the board's middle at 84, and is painted after the
    // board so that it stands on top.
    DrawMascot(p, QPointF(40, 82), 62, pose);
    p.setPen(InkPen(1, kBlueDark));
    p.setBrush(QColor(kWhite));
    // The half-pixel edges put a pen one pixel wide exactly on whole pixels, 58 to 59 at the left,
    // which keeps the straight sides sharp under antialiasing.
    p.drawRoundedRect(QRectF(58.5, 88.5, 75, 22), 6, 6);
    DrawFittedText(p, QRectF(60, 88, 72, 23), "SAFE SURFING", kBlueDark, 13);
  }));
  // Before-you-begin: thinking among question marks, with a title and a picture.
  scenes.push_back(Scene("IDB_BITMAP44", 140, 135, [](QPainter& p) {
    p.setPen(InkPen(1, kOchre));
    p.setBrush(QColor(kCream));
    p.drawRoundedRect(QRectF(6, 8, 58, 20), 4, 4);
    DrawFittedText(p, QRectF(8, 8, 54, 20), "Title", kOchre, 13);
    // The white card is 2 larger than the photo on all four sides and shows as its border, so it
    // has to be painted first.
    p.fillRect(QRectF(8, 34, 50, 38), QColor(kWhite));
    DrawPhoto(p, QRectF(10, 36, 46, 34), kSky);
    // The question marks are painted before the mascot, which therefore stays in front wherever
    // they meet.
    DrawQuestionMark(p, QPointF(86, 16), 18, kBlueMid);
    DrawQuestionMark(p, QPointF(124, 30), 22, kOrange);
    DrawQuestionMark(p, QPointF(20, 96), 16, kPurple);
    DrawQuestionMark(p, QPointF(128, 78), 15, kGreenMid);
    MascotPose pose;
    pose.leftHand = QPointF(72, 80);
    pose.rightHand = QPointF(104, 54);
    pose.lookX = 1;
    DrawMascot(p, QPointF(86, 130), 96, pose);
  }));
  return scenes;
}

} // namespace art
