#include "support/MainWindowStart.h"

#include <QTabWidget>
#include <QTest>

#include "forms/Forms.h"
#include "forms/MainWindow.h"

bool StartMainWindow(const QString& pageName)
{
    CreateForms();
    auto* page = mainWindow->pgcntrlTY->findChild<QWidget*>(pageName);
    if (!page || mainWindow->pgcntrlTY->indexOf(page) < 0)
        return false;
    mainWindow->pgcntrlTY->setCurrentWidget(page);
    mainWindow->show();
    return QTest::qWaitForWindowExposed(mainWindow);
}
