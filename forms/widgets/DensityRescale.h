#pragma once
// The display density rescale every window applies at the end of its creation.
//
// The windows' layouts are laid out for 96 pixels per logical inch. On a display of another density a window
// scales its contents by 96 : density: the geometry of every control that no layout places, and the font size of
// the window and of every control with a font of its own, each rounded to a whole number. Controls placed by a
// layout follow it; the window keeps its position and outer size. At 96 nothing changes. A widget class that places
// its children itself by fixed pixels sets the property "fixedPixelLayout" so that its children are scaled too.
class QWidget;

// The density of the screen the window is on, in pixels per logical inch.
int ScreenDensity(const QWidget* window);

// Rescales the window to the density of its screen. The main window and the add-activity dialog call this.
void ApplyDensityRescale(QWidget* window);

// For windows that follow the display's text size (the edit-time dialog and the report window): as they load their
// font is first enlarged by density / 96 and their controls by the height of the digit 0 in the enlarged font
// against the 13 pixels the layout was made for; then the rescale follows.
void ApplyDensityRescaleFollowingTextSize(QWidget* window);

// The same at a given density, for tests and for both functions above.
void RescaleToDensity(QWidget* window, int density, bool followsTextSize = false);
