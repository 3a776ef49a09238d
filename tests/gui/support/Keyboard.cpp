#include "support/Keyboard.h"

#include <QApplication>
#include <QTest>

#include "forms/Forms.h"
#include "forms/MainWindow.h"

QWidget* KeyTarget()
{
    // Between two keys the event loop runs, as it does between a user's keystrokes: an editor closed by Return
    // is gone before the next key.
    QCoreApplication::processEvents();
    QWidget* window = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow;
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("KeyTarget: the window did not become active");
    }
    // Right after a window comes to the front the application's focus may still name the one behind it.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window)
        return focus;
    return window->focusWidget() ? window->focusWidget() : window;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyTarget(), key, modifiers);
}

void Type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(KeyTarget(), c.toLatin1());
}
