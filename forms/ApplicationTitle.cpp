#include "forms/ApplicationTitle.h"

#include "forms/Forms.h"
#include "forms/MainWindow.h"

namespace {
// Kept apart from QGuiApplication::applicationDisplayName, which Qt would append to every window's title.
QString currentTitle = QStringLiteral("Tallymar");
} // namespace

QString ApplicationTitle()
{
    return currentTitle;
}

void SetApplicationTitle(const QString& title)
{
    currentTitle = title;
    if (mainWindow)
        mainWindow->setWindowTitle(title);
}
