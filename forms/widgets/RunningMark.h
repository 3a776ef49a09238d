#pragma once
// The running mark: a black arrow pointing right on a transparent ground, 16 × 16 pixels. It is image 0 of the
// main window's image list and marks the row of the day list that is being timed.
#include <QIcon>

QIcon RunningMarkIcon();
