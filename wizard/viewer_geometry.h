#pragma once

#include "project/page_viewer.h"

class QWidget;

// Where a window is for the viewer to place itself beside it: its frame and
// the band of its bottom row of buttons, across the whole window (empty
// when it has none), in screen pixels, and the scale it is drawn at. False when there is no visible
// window.
bool WindowGeometryForViewer(const QWidget* window, WizardGeometry& geometry);
