#pragma once
// The outer size of a window, frame included, and its place when first shown: a stored place or the centre of the
// screen. Both are kept within the screen's available area, so that a window larger than the screen, or one last
// seen on a monitor that is gone, comes up whole and with its title bar in reach.
//
// A window manager adds its frame only after the window is shown, so the size asked for is kept and the inner
// size corrected once the frame is known. Without a frame (or before one exists) outer and inner size are equal.
#include <QPoint>
#include <QSize>

class QWidget;

// Gives the window this outer size now, and again once its frame is known.
void SetOuterSize(QWidget* window, QSize outer);
// Places the window in the centre of its screen's available area when it is first shown.
void CentreOnFirstShow(QWidget* window);
// Places the window's outer top-left corner here when it is first shown, instead of centring it.
void PlaceOnFirstShow(QWidget* window, QPoint topLeft);
