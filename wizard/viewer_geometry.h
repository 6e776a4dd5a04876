#pragma once

#include "project/page_viewer.h"

class QWidget;

// Where a window is for the viewer to place itself beside it: its frame and
// the row of buttons at its bottom (empty when it has none), in screen
// pixels, and the scale it is drawn at. False when there is no visible
// window.
bool WindowGeometryForViewer(const QWidget* window, WizardGeometry& geometry);
