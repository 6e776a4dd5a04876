#pragma once

#include <QPainter>

// One function a style: each paints its page 1 at 127 pixels wide from the
// top of the painter's coordinates down to `height`.
namespace art::mini {

constexpr int kWidth = 127;

void DrawExplorerPage(QPainter& p, qreal height);
void DrawClassicPage(QPainter& p, qreal height);
void DrawBlueprintPage(QPainter& p, qreal height);
void DrawBulletinPage(QPainter& p, qreal height);
void DrawGazettePage(QPainter& p, qreal height);
void DrawZinePage(QPainter& p, qreal height);
void DrawSunnyPage(QPainter& p, qreal height);
void DrawPaperPage(QPainter& p, qreal height);
void DrawSpacePage(QPainter& p, qreal height);

} // namespace art::mini
