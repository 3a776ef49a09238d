#pragma once
// Starting the program's windows in a test as the program does, with the main window shown on one of its pages.
#include <QString>

// Creates the four windows, shows the main window with the page of that object name in view and waits until it
// is exposed. Returns false when there is no such page or the window did not appear.
[[nodiscard]] bool StartMainWindow(const QString& pageName = QStringLiteral("tbshtRegister"));
