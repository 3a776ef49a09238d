#include "forms/ApplicationTitle.h"

#include "forms/Forms.h"
#include "forms/TYu.h"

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
    if (frmTalmo)
        frmTalmo->setWindowTitle(title);
}
