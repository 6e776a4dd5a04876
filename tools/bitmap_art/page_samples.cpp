/*
 * Builds a list of named pictures, each paired with a function that paints it, so making the list
 * draws nothing and a picture is painted when its function is called. Each picture function
 * creates its own canvas, paints from back to front because later shapes cover earlier ones, and
 * returns the image. The pages come from DrawStyleMiniature; the code here adds frames, shadows,
 * the mascot and button faces around them.
 */
#include "tools/bitmap_art/artworks.h"
#include "tools/bitmap_art/mascot.h"
#include "tools/bitmap_art/painting.h"
#include "tools/bitmap_art/style_miniature.h"

namespace art {
namespace {

using namespace colour;

// The order matters: PageSampleArtworks casts its counter, 0 to 2, to this type and uses the same
// number to pick the letter in the name.
enum Type { kReport, kNewsletter, kPersonal };

// One page of a style as a framed miniature.
void DrawStyledPage(QPainter& p, const QRectF& r, Type type, int style) {
  p.setPen(Qt::NoPen);
  p.fillRect(r.translated(2, 2), QColor(kLightGrey));
  DrawStyleMiniature(p, r, type, style);
  p.setPen(InkPen(1, kGrey));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset puts the one-pixel stroke on whole pixels inside r: with r from x 14 to
  // 92, the left line covers 14 to 15 and the right one 91 to 92.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The whole picture is the page; the selected look frames it in orange and
// adds a check mark.
QImage DrawStylePicture(Type type, int style, bool selected) {
  QImage image = Canvas(127, 127, kWhite);
  QPainter p;
  BeginPainter(p, image);
  DrawStyleMiniature(p, QRectF(0, 0, 127, 127), type, style);
  if (selected) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, 127, 4), QColor(kOrange));
    p.fillRect(QRectF(0, 123, 127, 4), QColor(kOrange));
    p.fillRect(QRectF(0, 0, 4, 127), QColor(kOrange));
    p.fillRect(QRectF(123, 0, 4, 127), QColor(kOrange));
    p.setPen(InkPen(1.5, kGreenDark));
    p.setBrush(QColor(kGreenMid));
    // With its stroke the disc reaches 104 + 15 + 0.75 = 119.75, short of the frame that starts at
    // 123.
    p.drawEllipse(QPointF(104, 104), 15, 15);
    DrawCheck(p, QRectF(95, 95, 18, 18), kWhite);
  }
  // Ended by hand because the return value is formed before the painter's destructor would run.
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
  // The shift comes after the face, so the picture moves while the button's edge stays in place.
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
    // From here to the restore, (0, 0) means the point (52, 58) and the axes are turned 35 degrees
    // clockwise.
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
        // Type 1 with style 2 gives IDB_BITMAPN3, and IDB_BITMAPN3X when selected.
        std::string name = std::string("IDB_BITMAP") + letters[type] + std::to_string(style + 1);
        if (selected)
          name += 'X';
        // The lambda copies the counters, because it can run after the loops have ended.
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
