#pragma once
// Runs a handler each time a page comes into view: when it becomes the current page and when its window is shown
// with it as the current page. The handler runs as given: one that may fail comes wrapped in the program's error
// report.
#include <functional>

class QWidget;

void OnPageShown(QWidget* page, std::function<void()> handler);
