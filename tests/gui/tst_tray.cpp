// The icon in the panel: its menu drives the real main window, and its tooltip and picture follow what runs.
#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/TrayIcon.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {
// The menu as the user sees it when it opens: captions, "-" for a separator, "[x]" on the running activity and
// "(off)" on what cannot be chosen.
QStringList MenuItems()
{
    QMenu* menu = Tray()->Menu();
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* action : menu->actions()) {
        QString item = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (action->isChecked())
            item += QStringLiteral(" [x]");
        if (!action->isEnabled())
            item += QStringLiteral(" (off)");
        items << item;
    }
    return items;
}

void Choose(const QString& caption)
{
    QMenu* menu = Tray()->Menu();
    emit menu->aboutToShow();
    for (QAction* action : menu->actions())
        if (action->text() == caption) {
            action->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + caption));
}
} // namespace

class TestTray : public GuiTest
{
    Q_OBJECT
private slots:
    void menuStartsAndStopsTodaysActivities()
    {
        WriteDayFiles(*env, {{"Phone", 0}, {"mail", 600}, {"Old", 60, "", TestToday - 1}});
        QVERIFY(StartRegisterPage());
        QCOMPARE(MenuItems(), QStringList({"mail", "Phone", "-", "Stop timing (off)", "Hide the window", "-", "Quit"}));
        QCOMPARE(Tray()->ToolTip(), QStringLiteral("Tallymar: nothing is being timed"));
        QVERIFY(!Tray()->ShowsRunning());

        // While yesterday is shown, an activity of today is timed all the same; back on today its row runs.
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(-1));
        QCOMPARE(Captions(), QStringList({"Old"}));
        Choose(QStringLiteral("mail"));
        QVERIFY(Tray()->ShowsRunning());
        QCOMPARE(Tray()->ToolTip(), QStringLiteral("Tallymar: mail / 0:10:00"));
        WindowTimer("tmrBusy")->Fire();
        QCOMPARE(Tray()->ToolTip(), QStringLiteral("Tallymar: mail / 0:10:10"));
        QCOMPARE(RecordSeconds(TestToday, "K2"), 610.0);
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(1));
        QVERIFY(IsRowRunning(RowOf("mail")));
        QCOMPARE(SelectedRow(), RowOf("mail"));
        QCOMPARE(MenuItems(), QStringList({"mail [x]", "Phone", "-", "Stop timing", "Hide the window", "-", "Quit"}));

        Choose(QStringLiteral("Phone"));
        QVERIFY(!IsRowRunning(RowOf("mail")));
        QVERIFY(IsRowRunning(RowOf("Phone")));
        QCOMPARE(Tray()->ToolTip(), QStringLiteral("Tallymar: Phone / 0:00:00"));

        Choose(QStringLiteral("Stop timing"));
        QVERIFY(!IsRowRunning(RowOf("Phone")));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Stopped at:"));
        QVERIFY(!Tray()->ShowsRunning());
        WindowTimer("tmrBusy")->Fire();
        QCOMPARE(RecordSeconds(TestToday, KeyOf({{"Phone", 0}}, "Phone")), 0.0);

        // The stopped row starts again from the menu, as a click on it would.
        Choose(QStringLiteral("Phone"));
        QVERIFY(IsRowRunning(RowOf("Phone")));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Started at:"));
    }

    // A key and a description that are not UTF-8 reach the menu and come back from it byte for byte, so the ticks
    // of an activity started there credit its record as a click on its row would.
    void menuTimesAnActivityWhoseKeyIsNotUtf8()
    {
        env->WriteFile("TYDESC.DAT", "K\xE9|Caf\xE9|\r\n");
        env->WriteFile("TYUSER.DAT", std::to_string(TestToday) + "|K\xE9|" + FloatToStr(600 / 86400.0, '.') + "||\r\n");
        QVERIFY(StartRegisterPage());
        Choose(TextOfBytes("Caf\xE9"));
        QVERIFY(Tray()->ShowsRunning());
        WindowTimer("tmrBusy")->Fire();
        WindowTimer("tmrSaveData")->Fire();
        QCOMPARE(env->ReadFile("TYUSER.DAT"),
                 std::to_string(TestToday) + "|K\xE9|" + FloatToStr(610 / 86400.0, '.') + "||\r\n");
    }

    void showHideCloseToTheTrayAndQuit()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        Choose(QStringLiteral("Hide the window"));
        QVERIFY(!mainWindow->isVisible());
        QCOMPARE(MenuItems().at(3), QStringLiteral("Show the window"));
        Choose(QStringLiteral("Show the window"));
        QVERIFY(mainWindow->isVisible());

        // With "Close to the tray" and the icon in the panel, closing only hides the window.
        SettingsTab()->chkbxCloseToTray->setChecked(true);
        Tray()->SetHostAvailable(true);
        Tray()->Show();
        QVERIFY(Tray()->InPanel());
        QVERIFY(!mainWindow->close());
        QVERIFY(!mainWindow->isVisible());
        QVERIFY(!env->Exists("TY.ini")); // the shut-down did not run

        // Only the shut-down brings the day records back.
        QVERIFY(QFile::remove(QString::fromStdString(env->PathOf("TYUSER.DAT"))));
        Choose(QStringLiteral("Quit"));
        QVERIFY(!mainWindow->isVisible());
        QVERIFY(env->ReadFile("TY.ini").find("FormWidth=") != std::string::npos);
        QVERIFY(env->Exists("TYUSER.DAT"));
    }

    void withoutPanelClosingEndsTheProgram()
    {
        QVERIFY(StartRegisterPage());
        SettingsTab()->chkbxCloseToTray->setChecked(true);
        Tray()->SetHostAvailable(false);
        Tray()->Show();
        QVERIFY(!Tray()->InPanel());
        QVERIFY(mainWindow->close());
        QVERIFY(env->ReadFile("TY.ini").find("FormWidth=") != std::string::npos);
    }
};

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
