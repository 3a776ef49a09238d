/*
 * Creates the forms, brings the named page of the main window's page control into view, shows the
 * window and waits for it to be exposed.
 */
#include "support/MainWindow.h"

#include <QTabWidget>
#include <QTest>

#include "forms/Forms.h"
#include "forms/TYu.h"

bool StartMainWindow(const QString& pageName)
{
    CreateForms();
    auto* page = frmTalmo->pgcntrlTY->findChild<QWidget*>(pageName);
    if (!page || frmTalmo->pgcntrlTY->indexOf(page) < 0)
        return false;
    frmTalmo->pgcntrlTY->setCurrentWidget(page);
    frmTalmo->show();
    return QTest::qWaitForWindowExposed(frmTalmo);
}
