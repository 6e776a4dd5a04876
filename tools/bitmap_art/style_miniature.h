#pragma once

#include <QPainter>
#include <QRectF>

namespace art {

// Page 1 of a style, filled with two pictures and their text, as a browser
// window 1140 pixels wide shows it, scaled to fit r's width and cut at r's
// bottom. type 0 Report, 1 Newsletter, 2 Personal; style 0 colourful and
// bold, 1 simple and elegant, 2 daring.
void DrawStyleMiniature(QPainter& p, const QRectF& r, int type, int style);

} // namespace art
