#include "support/MainWindow.h"

#include <QTabWidget>
#include <QTest>

#include "forms/Forms.h"

bool StartMainWindow(QWidget* TfrmTalmo::*page)
{
    CreateForms();
    frmTalmo->pgcntrlTY->setCurrentWidget(frmTalmo->*page);
    frmTalmo->show();
    return QTest::qWaitForWindowExposed(frmTalmo);
}
