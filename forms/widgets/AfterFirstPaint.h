#pragma once
// Work a window's start can do without: it runs once the window has painted itself for the first time and has had
// a moment to answer the user's first key or click, or a second after it was asked for, should the window start
// hidden or minimised. It runs once, on the window's thread; a window destroyed before then takes it along.
#include <functional>

class QWidget;

void RunAfterFirstPaint(QWidget* window, std::function<void()> work);
