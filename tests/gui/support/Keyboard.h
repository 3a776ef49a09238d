#pragma once
// Typing into the windows as a user does, with keys only.
#include <QString>
#include <QWidget>

// Keys go where the user's keys go: to the focus of the window in front, a dialog while one is open.
QWidget* KeyTarget();
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character goes where the focus is by then, as typing does: the first one may open an editor.
void Type(const QString& text);
