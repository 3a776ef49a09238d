#pragma once
// Runs a handler each time a page comes into view: when it becomes the current page and when its window is shown
// with it as the current page.
#include <functional>

class QWidget;

void OnPageShown(QWidget* page, std::function<void()> handler);
