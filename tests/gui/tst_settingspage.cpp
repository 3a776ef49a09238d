// "Save changes" on the settings page: the timer periods and the settings file, field by field, and what stays
// done when a field does not hold an integer.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "forms/AwayMonitor.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/widgets/SettingsTimer.h"
#include "support/GuiTest.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"

class TestSettingsPage : public GuiTest
{
    Q_OBJECT
    void Start() { QVERIFY(StartMainWindow(QStringLiteral("tbshtReport"))); }

    // Clicks "Save changes"; returns the error box's text, or nothing when none came up.
    QString SaveChanges()
    {
        ModalHelper helper([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
        QTest::mouseClick(mainWindow->tbshtReport->btnApplySettings, Qt::LeftButton);
        return helper.Ran() ? helper.SeenText() : QString();
    }

    // The keys of the settings section in the file, in file order.
    QString StoredSettings() const
    {
        QStringList keys;
        bool inSettings = false;
        for (const QString& line : QString::fromStdString(env->ReadFile("TY.ini")).split(QLatin1Char('\n'))) {
            const QString text = line.trimmed();
            if (text.startsWith(QLatin1Char('[')))
                inSettings = text == QLatin1String("[Settings]");
            else if (inSettings && !text.isEmpty())
                keys << text;
        }
        return keys.join(QLatin1Char(' '));
    }

private slots:
    void saveChanges_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("autoDelete");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QString>("askAfter");
        QTest::addColumn<bool>("closeToTray");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("busyPeriod");
        QTest::addColumn<int>("savePeriod");
        QTest::addColumn<QString>("stored");
        QTest::newRow("all fields, box cleared")
            << "20"
            << "5"
            << "30" << false << "15" << false << "" << 20000 << 300000
            << "UpdateTimeSpend=20 SaveDataInterval=5 AutoDeleteDays=30 "
               "ArchiveDeletedActivities=0 ConfirmDeleteActivity=1 AskAfterMinutesAway=15 CloseToTray=0 "
               "RemindNothingTimedMinutes=15 RemindLongRunHours=4";
        QTest::newRow("hexadecimal and a leading blank")
            << "$10"
            << "0x10"
            << " 15" << true << "15" << false << "" << 16000 << 960000
            << "UpdateTimeSpend=16 SaveDataInterval=16 AutoDeleteDays=15 "
               "ArchiveDeletedActivities=1 ConfirmDeleteActivity=1 AskAfterMinutesAway=15 CloseToTray=0 "
               "RemindNothingTimedMinutes=15 RemindLongRunHours=4";
        QTest::newRow("zero stops the busy timer")
            << "0"
            << "2"
            << "0" << true << "15" << false << "" << 0 << 120000
            << "UpdateTimeSpend=0 SaveDataInterval=2 AutoDeleteDays=0 "
               "ArchiveDeletedActivities=1 ConfirmDeleteActivity=1 AskAfterMinutesAway=15 CloseToTray=0 "
               "RemindNothingTimedMinutes=15 RemindLongRunHours=4";
        QTest::newRow("first field with a trailing blank: nothing changes")
            << "15 "
            << "5"
            << "30" << true << "15" << false << "'15 ' is not a valid integer value." << 10000 << 120000 << "";
        QTest::newRow("second field a decimal: only the busy timer changed")
            << "20"
            << "1.5"
            << "30" << true << "15" << false << "'1.5' is not a valid integer value." << 20000 << 120000 << "";
        QTest::newRow("third field empty: both timers and two keys written")
            << "20"
            << "5"
            << "" << true << "15" << false << "'' is not a valid integer value." << 20000 << 300000
            << "UpdateTimeSpend=20 SaveDataInterval=5";
        QTest::newRow("ask after 0 minutes, close to the tray")
            << "20"
            << "5"
            << "30" << true << "0" << true << "" << 20000 << 300000
            << "UpdateTimeSpend=20 SaveDataInterval=5 AutoDeleteDays=30 ArchiveDeletedActivities=1 "
               "ConfirmDeleteActivity=1 AskAfterMinutesAway=0 CloseToTray=1 RemindNothingTimedMinutes=15 "
               "RemindLongRunHours=4";
        QTest::newRow("ask-after field not a number: the keys before it written")
            << "20"
            << "5"
            << "30" << true << "soon" << true << "'soon' is not a valid integer value." << 20000 << 300000
            << "UpdateTimeSpend=20 SaveDataInterval=5 AutoDeleteDays=30 ArchiveDeletedActivities=1 "
               "ConfirmDeleteActivity=1";
    }

    void saveChanges()
    {
        QFETCH(QString, update);
        QFETCH(QString, save);
        QFETCH(QString, autoDelete);
        QFETCH(bool, archive);
        QFETCH(QString, askAfter);
        QFETCH(bool, closeToTray);
        QFETCH(QString, error);
        QFETCH(int, busyPeriod);
        QFETCH(int, savePeriod);
        QFETCH(QString, stored);
        Start();
        mainWindow->tbshtReport->edtUpdateTimeSpend->setText(update);
        mainWindow->tbshtReport->edtSaveData->setText(save);
        mainWindow->tbshtReport->edtAutoDeleteDays->setText(autoDelete);
        mainWindow->tbshtReport->chkbxArchive->setChecked(archive);
        mainWindow->tbshtReport->edtAskAfterAway->setText(askAfter);
        mainWindow->tbshtReport->chkbxCloseToTray->setChecked(closeToTray);
        QTRY_VERIFY(mainWindow->tmrSaveData->RemainingTime() < 119990);
        const int saveRemaining = mainWindow->tmrSaveData->RemainingTime();

        QCOMPARE(SaveChanges(), error);
        QCOMPARE(mainWindow->tmrBusy->Interval(), busyPeriod);
        QCOMPARE(mainWindow->tmrBusy->IsActive(), busyPeriod > 0);
        QCOMPARE(mainWindow->tmrSaveData->Interval(), savePeriod);
        QCOMPARE(StoredSettings(), stored);
        // The question's threshold changes with the saved field only.
        QCOMPARE(mainWindow->awayMonitor->ThresholdMinutes(), error.isEmpty() ? askAfter.toInt() : 15);
        // An unchanged period leaves the countdown running undisturbed.
        if (savePeriod == 120000)
            QVERIFY(mainWindow->tmrSaveData->RemainingTime() <= saveRemaining);
        // The fields keep what the user typed.
        QCOMPARE(mainWindow->tbshtReport->edtUpdateTimeSpend->text(), update);
        QCOMPARE(mainWindow->tbshtReport->edtSaveData->text(), save);
        QCOMPARE(mainWindow->tbshtReport->edtAutoDeleteDays->text(), autoDelete);
    }

    // The reminders' fields come from the file and go back to it; a field that does not read stops the write there.
    void reminderFields()
    {
        env->WriteFile("TY.ini", "[Settings]\nRemindNothingTimedMinutes=0\nRemindLongRunHours=8\n");
        Start();
        QCOMPARE(mainWindow->tbshtReport->edtRemindNothingTimed->text(), QStringLiteral("0"));
        QCOMPARE(mainWindow->tbshtReport->edtRemindLongRun->text(), QStringLiteral("8"));
        mainWindow->tbshtReport->edtRemindNothingTimed->setText(QStringLiteral("30"));
        mainWindow->tbshtReport->edtRemindLongRun->setText(QStringLiteral("two"));
        QCOMPARE(SaveChanges(), QStringLiteral("'two' is not a valid integer value."));
        QVERIFY(StoredSettings().startsWith(QStringLiteral("RemindNothingTimedMinutes=30 RemindLongRunHours=8 ")));
        mainWindow->tbshtReport->edtRemindLongRun->setText(QStringLiteral("0"));
        QCOMPARE(SaveChanges(), QString());
        QVERIFY(StoredSettings().startsWith(QStringLiteral("RemindNothingTimedMinutes=30 RemindLongRunHours=0 ")));
    }

    void stoppedBusyTimerRunsAgainOnceSavedNonZero()
    {
        Start();
        mainWindow->tbshtReport->edtUpdateTimeSpend->setText(QStringLiteral("0"));
        QCOMPARE(SaveChanges(), QString());
        QVERIFY(!mainWindow->tmrBusy->IsActive());
        mainWindow->tbshtReport->edtUpdateTimeSpend->setText(QStringLiteral("5"));
        QCOMPARE(SaveChanges(), QString());
        QVERIFY(mainWindow->tmrBusy->IsActive());
        QCOMPARE(mainWindow->tmrBusy->Interval(), 5000);
    }

    void unwritableSettingsFileFailsAfterTheTimersChanged()
    {
        Start();
        QVERIFY(QDir().mkpath(QString::fromStdString(env->PathOf("TY.ini"))));
        mainWindow->tbshtReport->edtUpdateTimeSpend->setText(QStringLiteral("20"));
        mainWindow->tbshtReport->edtSaveData->setText(QStringLiteral("5"));
        QCOMPARE(SaveChanges(),
                 QStringLiteral("Unable to write to %1.").arg(QString::fromStdString(env->PathOf("TY.ini"))));
        QCOMPARE(mainWindow->tmrBusy->Interval(), 20000);
        QCOMPARE(mainWindow->tmrSaveData->Interval(), 300000);
    }

    void keyboardOrderOfTheProgramSettings()
    {
        Start();
        // Top to bottom, the button last.
        const QList<QWidget*> order = {
            mainWindow->tbshtReport->edtUpdateTimeSpend, mainWindow->tbshtReport->edtSaveData,
            mainWindow->tbshtReport->edtAutoDeleteDays,  mainWindow->tbshtReport->chkbxArchive,
            mainWindow->tbshtReport->chkbxConfirmDelete, mainWindow->tbshtReport->edtAskAfterAway,
            mainWindow->tbshtReport->chkbxCloseToTray,   mainWindow->tbshtReport->edtRemindNothingTimed,
            mainWindow->tbshtReport->edtRemindLongRun,   mainWindow->tbshtReport->btnApplySettings};
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        order.first()->setFocus();
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }
};

QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
