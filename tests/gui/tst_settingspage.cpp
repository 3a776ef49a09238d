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
#include "support/WindowParts.h"

class TestSettingsPage : public GuiTest
{
    Q_OBJECT
    void Start() { QVERIFY(StartMainWindow(QStringLiteral("tbshtReport"))); }

    // Clicks "Save changes"; returns the error box's text, or nothing when none came up.
    QString SaveChanges()
    {
        // The helper is set up before the click and answers any modal box by pressing OK, so the
        // page's error box cannot hold the test.
        ModalHelper helper([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
        QTest::mouseClick(SettingsTab()->btnApplySettings, Qt::LeftButton);
        // The text counts only when the helper actually ran, so a row that expects no box compares
        // against an empty string.
        return helper.Ran() ? helper.SeenText() : QString();
    }

    // The keys of the settings section in the file, in file order.
    QString StoredSettings() const
    {
        // Only the non-empty, trimmed lines of the [Settings] section are collected.
        QStringList keys;
        bool inSettings = false;
        for (const QString& line : QString::fromStdString(env->ReadFile("TY.ini")).split(QLatin1Char('\n'))) {
            const QString text = line.trimmed();
            // Each section header switches collection on for [Settings] and off for every other
            // section, so keys of [FormSettings] or [Report] never show up here.
            if (text.startsWith(QLatin1Char('[')))
                inSettings = text == QLatin1String("[Settings]");
            else if (inSettings && !text.isEmpty())
                keys << text;
        }
        // Keys are joined with single blanks in file order to match the rows' stored column; a row
        // that expects no write expects an empty string.
        return keys.join(QLatin1Char(' '));
    }

private slots:
    void saveChanges_data()
    {
        // The first six columns are what is typed or ticked on the page; the rest are the expected
        // error text, both timer intervals in milliseconds, and the [Settings] keys that end up in
        // the file.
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
        // The busy field is in seconds and the save field in minutes: "20" gives 20 × 1000 = 20000
        // ms and "5" gives 5 × 60000 = 300000 ms. The cleared box stores
        // ArchiveDeletedActivities=0, and the keys the row never touches are still written with
        // the page's values.
        QTest::newRow("all fields, box cleared")
            << "20"
            << "5"
            << "30" << false << "15" << false << "" << 20000 << 300000
            << "UpdateTimeSpend=20 SaveDataInterval=5 AutoDeleteDays=30 "
               "ArchiveDeletedActivities=0 ConfirmDeleteActivity=1 AskAfterMinutesAway=15 CloseToTray=0 "
               "RemindNothingTimedMinutes=15 RemindLongRunHours=4";
        // Both "$10" and "0x10" read as sixteen, so the busy timer gets 16 × 1000 = 16000 ms and
        // the save timer 16 × 60000 = 960000 ms; a leading blank in " 15" is accepted.
        QTest::newRow("hexadecimal and a leading blank")
            << "$10"
            << "0x10"
            << " 15" << true << "15" << false << "" << 16000 << 960000
            << "UpdateTimeSpend=16 SaveDataInterval=16 AutoDeleteDays=15 "
               "ArchiveDeletedActivities=1 ConfirmDeleteActivity=1 AskAfterMinutesAway=15 CloseToTray=0 "
               "RemindNothingTimedMinutes=15 RemindLongRunHours=4";
        // A busy period of 0 stores 0 and leaves the busy timer inactive (see the IsActive check);
        // "2" minutes is 120000 ms, the same as the start-up save period.
        QTest::newRow("zero stops the busy timer")
            << "0"
            << "2"
            << "0" << true << "15" << false << "" << 0 << 120000
            << "UpdateTimeSpend=0 SaveDataInterval=2 AutoDeleteDays=0 "
               "ArchiveDeletedActivities=1 ConfirmDeleteActivity=1 AskAfterMinutesAway=15 CloseToTray=0 "
               "RemindNothingTimedMinutes=15 RemindLongRunHours=4";
        // A trailing blank is rejected at the first field, so both timers keep their start-up
        // periods of 10000 and 120000 ms and nothing is stored.
        QTest::newRow("first field with a trailing blank: nothing changes")
            << "15 "
            << "5"
            << "30" << true << "15" << false << "'15 ' is not a valid integer value." << 10000 << 120000 << "";
        // The busy timer already holds 20000 ms when the second field fails, but the save timer
        // keeps 120000 ms and still no key reaches the file.
        QTest::newRow("second field a decimal: only the busy timer changed")
            << "20"
            << "1.5"
            << "30" << true << "15" << false << "'1.5' is not a valid integer value." << 20000 << 120000 << "";
        // Failing at the third field leaves both new periods in place and only the first two keys
        // in the file.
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
        // The keys written stop at ConfirmDeleteActivity, just before the ask-after key, and the
        // away threshold stays at 15.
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
        SettingsTab()->edtUpdateTimeSpend->setText(update);
        SettingsTab()->edtSaveData->setText(save);
        SettingsTab()->edtAutoDeleteDays->setText(autoDelete);
        SettingsTab()->chkbxArchive->setChecked(archive);
        SettingsTab()->edtAskAfterAway->setText(askAfter);
        SettingsTab()->chkbxCloseToTray->setChecked(closeToTray);
        // This waits until the save timer has counted at least 10 ms below its 120000 ms start, so
        // that a restart would show later as the remaining time going back up.
        QTRY_VERIFY(WindowTimer("tmrSaveData")->RemainingTime() < 119990);
        // This snapshot is the reference for the "unchanged period" check below.
        const int saveRemaining = WindowTimer("tmrSaveData")->RemainingTime();

        // An empty expected error means no box may come up at all.
        QCOMPARE(SaveChanges(), error);
        QCOMPARE(WindowTimer("tmrBusy")->Interval(), busyPeriod);
        // The busy timer runs only for a positive period; a zero period must leave it stopped.
        QCOMPARE(WindowTimer("tmrBusy")->IsActive(), busyPeriod > 0);
        QCOMPARE(WindowTimer("tmrSaveData")->Interval(), savePeriod);
        // This is compared after the save, so it shows how far the write got before any failing
        // field.
        QCOMPARE(StoredSettings(), stored);
        // The question's threshold changes with the saved field only.
        QCOMPARE(Away()->ThresholdMinutes(), error.isEmpty() ? askAfter.toInt() : 15);
        // An unchanged period leaves the countdown running undisturbed.
        if (savePeriod == 120000)
            QVERIFY(WindowTimer("tmrSaveData")->RemainingTime() <= saveRemaining);
        // The fields keep what the user typed.
        QCOMPARE(SettingsTab()->edtUpdateTimeSpend->text(), update);
        // Fields are not normalised on save: " 15" and "1.5" stay as typed.
        QCOMPARE(SettingsTab()->edtSaveData->text(), save);
        QCOMPARE(SettingsTab()->edtAutoDeleteDays->text(), autoDelete);
    }

    // The reminders' fields come from the file and go back to it; a field that does not read stops the write there.
    void reminderFields()
    {
        // The file holds only the reminder keys, so the page's other fields start from their
        // defaults.
        env->WriteFile("TY.ini", "[Settings]\nRemindNothingTimedMinutes=0\nRemindLongRunHours=8\n");
        Start();
        QCOMPARE(SettingsTab()->edtRemindNothingTimed->text(), QStringLiteral("0"));
        QCOMPARE(SettingsTab()->edtRemindLongRun->text(), QStringLiteral("8"));
        SettingsTab()->edtRemindNothingTimed->setText(QStringLiteral("30"));
        SettingsTab()->edtRemindLongRun->setText(QStringLiteral("two"));
        // The long-run field is read after the nothing-timed one, so this error comes after the
        // first value has been taken.
        QCOMPARE(SaveChanges(), QStringLiteral("'two' is not a valid integer value."));
        // The stored value 30 with the old 8 shows the write stopped at the long-run key. The
        // trailing blank shows that further keys follow these two, in the order the file already
        // had them.
        QVERIFY(StoredSettings().startsWith(QStringLiteral("RemindNothingTimedMinutes=30 RemindLongRunHours=8 ")));
        SettingsTab()->edtRemindLongRun->setText(QStringLiteral("0"));
        QCOMPARE(SaveChanges(), QString());
        QVERIFY(StoredSettings().startsWith(QStringLiteral("RemindNothingTimedMinutes=30 RemindLongRunHours=0 ")));
    }

    // A zero period stops the busy timer. Saving a positive period afterwards must start it again,
    // not merely set its interval.
    void stoppedBusyTimerRunsAgainOnceSavedNonZero()
    {
        Start();
        SettingsTab()->edtUpdateTimeSpend->setText(QStringLiteral("0"));
        QCOMPARE(SaveChanges(), QString());
        QVERIFY(!WindowTimer("tmrBusy")->IsActive());
        SettingsTab()->edtUpdateTimeSpend->setText(QStringLiteral("5"));
        QCOMPARE(SaveChanges(), QString());
        QVERIFY(WindowTimer("tmrBusy")->IsActive());
        QCOMPARE(WindowTimer("tmrBusy")->Interval(), 5000);
    }

    void unwritableSettingsFileFailsAfterTheTimersChanged()
    {
        Start();
        // A directory made at the settings file's path makes the write fail.
        QVERIFY(QDir().mkpath(QString::fromStdString(env->PathOf("TY.ini"))));
        SettingsTab()->edtUpdateTimeSpend->setText(QStringLiteral("20"));
        SettingsTab()->edtSaveData->setText(QStringLiteral("5"));
        QCOMPARE(SaveChanges(),
                 QStringLiteral("Unable to write to %1.").arg(QString::fromStdString(env->PathOf("TY.ini"))));
        // Both timers already hold the new periods, 20 × 1000 and 5 × 60000 ms, although the file
        // write failed.
        QCOMPARE(WindowTimer("tmrBusy")->Interval(), 20000);
        QCOMPARE(WindowTimer("tmrSaveData")->Interval(), 300000);
    }

    void keyboardOrderOfTheProgramSettings()
    {
        Start();
        // Top to bottom, the button last.
        const QList<QWidget*> order = {SettingsTab()->edtUpdateTimeSpend, SettingsTab()->edtSaveData,
                                       SettingsTab()->edtAutoDeleteDays,  SettingsTab()->chkbxArchive,
                                       SettingsTab()->chkbxConfirmDelete, SettingsTab()->edtAskAfterAway,
                                       SettingsTab()->chkbxCloseToTray,   SettingsTab()->edtRemindNothingTimed,
                                       SettingsTab()->edtRemindLongRun,   SettingsTab()->btnApplySettings};
        // Keyboard focus only moves inside the active window, so the window is activated and
        // waited for before any Tab is sent.
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        // Focus starts on the first field; each Tab then has to land on the next widget in the
        // list.
        order.first()->setFocus();
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whichever widget has focus now, as a real Tab press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }
};

QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
