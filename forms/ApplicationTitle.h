#pragma once
// The application title: what the desktop shows for the program on its task bar. It is the main window's title,
// so a window manager's task list shows the running activity and its time.
#include <QString>

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);
