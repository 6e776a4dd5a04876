#pragma once

#include "tools/bitmap_art/art_palette.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// Drawing helpers shared by every picture, so that all the art has one look.
namespace art {

// The font families every picture uses; set once before drawing.
void SetFontFamilies(const QString& bold, const QString& regular);
QFont ArtFont(qreal pixelSize, bool bold = true);

// A new picture filled with one colour.
QImage Canvas(int width, int height, QRgb fill);
// Antialiased painter on a picture.
void BeginPainter(QPainter& p, QImage& image);

QPen InkPen(qreal width, QRgb colour = colour::kInk);

// Pale sky with a green floor strip: the room the mascot stands in.
void DrawSceneBackground(QPainter& p, const QRectF& r);
// A sheet of paper with a folded corner and a shadow.
void DrawSheet(QPainter& p, const QRectF& r, QRgb paper = colour::kWhite);
// Grey lines standing for text.
void DrawTextLines(QPainter& p, const QRectF& r, int lines, QRgb colour = colour::kMidGrey);
// A small landscape photograph: sky, sun and two hills.
void DrawPhoto(QPainter& p, const QRectF& r, QRgb sky = colour::kSky, bool faded = false);
// A check mark fitted into a square.
void DrawCheck(QPainter& p, const QRectF& r, QRgb colour = colour::kGreen);
// A five-pointed star.
void DrawStar(QPainter& p, QPointF centre, qreal radius, QRgb fill = colour::kYellow);
// A question mark in a bubble.
void DrawQuestionMark(QPainter& p, QPointF centre, qreal size, QRgb fill);
// Text centred in a rectangle, shrunk to fit its width.
void DrawFittedText(QPainter& p, const QRectF& r, const QString& text, QRgb colour, qreal maxPixelSize,
                    bool bold = true);
// A 3-D button face: raised when up, sunken when down.
void DrawButtonFace(QPainter& p, const QRectF& r, bool down);
// A yellow folder with a sheet peeking out and, unless empty, a name tag.
void DrawFolder(QPainter& p, const QRectF& r, const QString& label);

enum class MiniPage { Generic, Text, Report, Newsletter, Personal };

// A web page in miniature: a heading band in the accent colour, pictures and
// lines of text laid out after the kind of page.
void DrawMiniPage(QPainter& p, const QRectF& r, QRgb accent, MiniPage kind = MiniPage::Generic);

} // namespace art
