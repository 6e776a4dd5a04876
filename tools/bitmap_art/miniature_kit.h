#pragma once

#include "tools/bitmap_art/art_palette.h"

#include <QPainter>
#include <QRectF>

#include <initializer_list>

// Small drawing pieces for the style miniatures: a page drawn 127 pixels
// wide, where a line of text is a one-pixel bar and a heading a row of
// letter blocks.
namespace art::mini {

// A filled rectangle, snapped to whole pixels so that it stays crisp.
void Box(QPainter& p, qreal x, qreal y, qreal w, qreal h, QRgb c);
// r with its edges on whole pixels of the picture, while the painter is
// only moved (not turned or scaled).
QRectF Snapped(const QPainter& p, const QRectF& r);
// A rounded rectangle, optionally with a one-pixel border.
void RoundBox(QPainter& p, const QRectF& r, qreal radius, QRgb fill, QRgb border = 0, bool bordered = false);
// A one-pixel outline of a rectangle, solid or dashed.
void Outline(QPainter& p, const QRectF& r, QRgb c, bool dashed = false);

// A filled ellipse.
void Disc(QPainter& p, QPointF c, qreal rx, qreal ry, QRgb fill);

// Turns the painter by `degrees` about its origin and stops antialiasing: a
// slightly tilted block then steps crisply instead of blurring into colours
// the table lacks. The caller saves and restores the painter.
void Tilt(QPainter& p, qreal degrees);

enum class Lettering { Plain, Italic, SmallCaps, Spaced };

// A heading fitted into r (r's height is that of the capitals), given the
// length of each word in letters: a block per letter, or one per word when
// the letters are too narrow to part.
void Words(QPainter& p, const QRectF& r, std::initializer_list<int> letters, QRgb c,
           Lettering lettering = Lettering::Plain);
// The same, centred on cx, `letterWidth` pixels a letter.
void WordsCentred(QPainter& p, qreal cx, qreal y, qreal h, qreal letterWidth,
                  std::initializer_list<int> letters, QRgb c, Lettering lettering = Lettering::Plain);
// Lines of body text: `lines` one-pixel bars `pitch` apart, the last shorter.
void Lines(QPainter& p, qreal x, qreal y, qreal w, int lines, QRgb c, qreal pitch = 3, qreal last = 0.6);

enum class PhotoLook { Colour, Grey };

// One of the pupil's pictures: sky, sun and hills; `second` varies it so the
// two pictures of a page differ.
void Photo(QPainter& p, const QRectF& r, bool second = false, PhotoLook look = PhotoLook::Colour);

} // namespace art::mini
