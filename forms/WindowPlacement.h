#pragma once
// The outer size of a window, frame included, and its place in the centre of the screen when first shown.
//
// A window manager adds its frame only after the window is shown, so the size asked for is kept and the inner
// size corrected once the frame is known. Without a frame (or before one exists) outer and inner size are equal.
#include <QSize>

class QWidget;

// Gives the window this outer size now, and again once its frame is known.
void SetOuterSize(QWidget* window, QSize outer);
// Places the window in the centre of its screen's available area when it is first shown.
void CentreOnFirstShow(QWidget* window);
