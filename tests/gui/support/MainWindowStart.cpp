/*
 * Creates the forms, brings the named page into view, shows the main window and waits for it to be
 * exposed.
 */
#include "support/MainWindowStart.h"
#include "support/WindowParts.h"

#include <QTabWidget>
#include <QTest>

#include "forms/Forms.h"
#include "forms/MainWindow.h"

bool StartMainWindow(const QString& pageName)
{
    CreateForms();
    auto* page = PageControl()->findChild<QWidget*>(pageName);
    // indexOf rejects a widget of that name that is not itself a page.
    if (!page || PageControl()->indexOf(page) < 0)
        return false;
    PageControl()->setCurrentWidget(page);
    mainWindow->show();
    return QTest::qWaitForWindowExposed(mainWindow);
}
