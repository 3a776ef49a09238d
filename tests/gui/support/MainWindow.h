#pragma once
// Starting the program's windows in a test as the program does, with the main window shown on one of its pages.
#include <QWidget>

#include "forms/TYu.h"

// Creates the four windows, shows the main window with the given page in view and waits until it is exposed.
// Returns false when the window did not appear.
[[nodiscard]] bool StartMainWindow(QWidget* TfrmTalmo::*page = &TfrmTalmo::tbshtRegister);
