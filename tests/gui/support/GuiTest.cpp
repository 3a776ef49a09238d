#include "support/GuiTest.h"

#include <QGuiApplication>
#include <QTest>

#include "forms/ApplicationTitle.h"
#include "forms/Forms.h"
#include "support/ModalHelper.h"

void GuiTest::init()
{
    env = std::make_unique<TestEnvironment>();
    // What an earlier test function may have changed in the process: the title shown on the task bar, and
    // whether closing the last window ends the program ("Close to the tray" clears it).
    SetApplicationTitle(QStringLiteral("Tallymar"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    InitTest();
}

void GuiTest::cleanup()
{
    DestroyForms();
    env.reset();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QVERIFY(NoWindowVisible());
}
