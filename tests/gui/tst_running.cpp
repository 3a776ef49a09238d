// The running activity: starting and stopping it by selection and clicks, the status light, and the ticks that
// add time to it and save it.
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "forms/ApplicationTitle.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// Drives the register page through real widget events to check how the running activity follows
// selection, clicks, keyboard and day browsing, and how ticks credit time and save it. Each test
// writes day files into env, starts the register page, then pins the clock, clicks rows and fires
// the tmrBusy and tmrSaveData timers through WindowTimer at chosen points, so every expected time
// is exact. After a state change a tick is usually fired, and what the row gains shows whether it
// runs. The light is read from pixels of a status bar grab; times from row text, labels, the
// application title and stored records.
const QColor Green(0, 128, 0);
// The light is red while nothing runs, as right after StartRegisterPage, and green while an
// activity runs.
const QColor Red(255, 0, 0);

// The status light: the whole of left 2, top 3 up to right and bottom 20 of the 22-pixel bar, and nothing more.
bool LightShows(const QColor& colour)
{
    // Pixels are in the bar's own coordinates, and the bar's height also bounds the square: with h
    // 22 the inside corners are (2,3) and (19,19).
    const QImage bar = WindowStatusBar()->grab().toImage();
    const int h = WindowStatusBar()->height();
    // Only the two opposite corners are sampled, not every pixel of the square.
    for (const QPoint inside : {QPoint(2, 3), QPoint(h - 3, h - 3)})
        if (bar.pixelColor(inside) != colour)
            return false;
    // One pixel past each edge must differ, so a light drawn a pixel too large also fails; with h
    // 22 these are (1,3), (2,2), (20,19) and (19,20).
    for (const QPoint outside : {QPoint(1, 3), QPoint(2, 2), QPoint(h - 2, h - 3), QPoint(h - 3, h - 2)})
        if (bar.pixelColor(outside) == colour)
            return false;
    return true;
}

void PinClock(int hour, int minute)
{
    // A time of day is a fraction of a day added to the day number: 10:07 is 607 / 1440, about
    // 0.4215.
    Clock::Pin(TestToday + (hour * 60 + minute) / 1440.0);
}

} // namespace

// Tests that need a file read from disk write it before StartRegisterPage.
class TestRunning : public GuiTest
{
    Q_OBJECT
private slots:
    void selectingAnotherRowMovesTheRunningMark()
    {
        WriteDayFiles(*env, {{"Mail", 600, "to Ann"}, {"Phone", 1200, "call back"}});
        QVERIFY(StartRegisterPage());
        QVERIFY(LightShows(Red));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Not started:"));
        // This click selects and starts Mail before the clock is pinned; no tick fires before
        // Phone is clicked, so Mail keeps its 0:10:00.
        ClickRow(RowOf("Mail"));
        PinClock(10, 7);

        // Clicking another row stops Mail and starts Phone, stamped with the pinned 10:07.
        ClickRow(RowOf("Phone"));

        QVERIFY(!IsRowRunning(RowOf("Mail")));
        QCOMPARE(RowOf("Mail")->text(1), QStringLiteral("0:10:00"));
        QVERIFY(IsRowRunning(RowOf("Phone")));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Started at:"));
        QCOMPARE(RegisterTab()->lblStartedStopped->text(), QStringLiteral("10:07"));
        QCOMPARE(RegisterTab()->lblTime->text(), QStringLiteral("10:07"));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Phone"));
        QCOMPARE(RegisterTab()->mNote->toPlainText(), QStringLiteral("call back"));
        QVERIFY(RegisterTab()->btnEditTime->isEnabled());
        QVERIFY(LightShows(Green));
    }

    void clicksOnTheSelectedRowStopAndRestartIt()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        ShownRow mail = RowOf("Mail");
        // Each row is a click at the given time and what must hold after it; the tick that follows
        // adds 10 s only while running, so Mail goes 600, 610, 610, 620 seconds.
        const struct
        {
            int hour, minute;
            QString label, time;
            bool running;
            QString timeAfterTick;
        } clicks[] = {
            {10, 1, "Started at:", "10:01", true, "0:10:10"},  // the click that selects the row starts it
            {10, 2, "Stopped at:", "10:02", false, "0:10:10"}, // a stopped row gains nothing
            {10, 3, "Started at:", "10:03", true, "0:10:20"},
        };
        for (const auto& click : clicks) {
            PinClock(click.hour, click.minute);
            const QString title = ApplicationTitle();
            ClickRow(mail);
            // Only the first click changes the title, because it is the one that selects the row.
            if (&click != &clicks[0])
                QCOMPARE(ApplicationTitle(), title); // clicks leave the title alone
            QCOMPARE(RegisterTab()->lblStartStop->text(), click.label);
            QCOMPARE(RegisterTab()->lblStartedStopped->text(), click.time);
            QCOMPARE(RegisterTab()->lblTime->text(), click.time);
            QCOMPARE(IsRowRunning(mail), click.running);
            QCOMPARE(RegisterTab()->btnEditTime->isEnabled(), click.running);
            QVERIFY(LightShows(click.running ? Green : Red));
            WindowTimer("tmrBusy")->Fire();
            QCOMPARE(mail->text(1), click.timeAfterTick);
        }
    }

    void aKeyboardSelectionRunsAtOnceAndTheFirstClickOnlyEndsIt()
    {
        WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 1200}});
        QVERIFY(StartRegisterPage());
        // The list needs focus for the key press to move its selection.
        DayList()->setFocus();
        QTest::keyClick(DayList(), Qt::Key_Down);
        ShownRow row = SelectedRow();
        QVERIFY(row);
        QVERIFY(IsRowRunning(row));
        // Set by the keyboard selection, so the next click must not stop the row.
        QVERIFY(ClickEndsSelection());

        // This click leaves the row running and clears the flag; only the second click stops it.
        ClickRow(row);
        QVERIFY(!ClickEndsSelection());
        QVERIFY(IsRowRunning(row));
        ClickRow(row);
        QVERIFY(!IsRowRunning(row));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Stopped at:"));
    }

    void aDoubleClickCountsAsOneClick()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        ShownRow mail = RowOf("Mail");
        const QPoint centre = RowRect(mail).center();
        QWidget* viewport = DayList()->viewport();
        // The first click selects and starts Mail; the next click stops it. If the double click
        // counted again, Mail would be running at the end.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        // A double click as the desktop delivers it: a click, then the double click and its release.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
        QVERIFY(!IsRowRunning(mail)); // selected and started, then stopped once
    }

    void removingTheSelectionKeepsTheRowRunning()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        ShownRow mail = RowOf("Mail");
        ClickRow(mail);
        PinClock(10, 9);

        // Clearing the selection must not stop the run or reset its start.
        ClickEmptyArea();

        QVERIFY(!SelectedRow());
        QVERIFY(IsRowRunning(mail));
        QVERIFY(LightShows(Green));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Started at:"));
        QCOMPARE(RegisterTab()->lblStartedStopped->text(), QStringLiteral("10:09"));
        QVERIFY(!ClickEndsSelection()); // the click that removed the selection ended it
        WindowTimer("tmrBusy")->Fire();
        // One tick adds 10 s to Mail's 600; the day total shows the same time with two-digit
        // hours.
        QCOMPARE(mail->text(1), QStringLiteral("0:10:10"));
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("00:10:10"));
    }

    void aTickAddsItsIntervalToTheRunningRow_data()
    {
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("recordSeconds");

        // Columns are time format, tick interval in ms, day offset, stored seconds, shown text and
        // expected stored seconds; 3595 + 10 = 3605 shows as 1:00:05.
        QTest::newRow("over the hour") << "h:mm:ss" << 10000 << 0 << 3595 << "1:00:05" << 3605;
        // 86395 + 10 = 86405 shows as 24:00:05: hours run past a day instead of wrapping.
        QTest::newRow("past 24 hours") << "h:mm:ss" << 10000 << 0 << 86395 << "24:00:05" << 86405;
        // The row still shows seconds though the format has none.
        QTest::newRow("a format without seconds") << "h:mm" << 10000 << 0 << 3600 << "1:00:10" << 3610;
        // A 60000 ms tick on a record three days back adds 60 s: 600 + 60 = 660, shown 0:11:00.
        QTest::newRow("a past day") << "h:mm:ss" << 60000 << -3 << 600 << "0:11:00" << 660;
    }

    void aTickAddsItsIntervalToTheRunningRow()
    {
        QFETCH(QString, timeFormat);
        QFETCH(int, interval);
        QFETCH(int, dayOffset);
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        QFETCH(int, recordSeconds);
        UserFormats().LongTimeFormat = timeFormat.toStdString();
        const int32_t day = TestToday + dayOffset;
        const std::vector<DayRecord> records{{"Mail", seconds, "", day}, {"Phone", 60, "", day}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        // The calendar moves to the records' day so their rows are shown before Mail is clicked.
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(dayOffset));
        // Set before the click, so the single tick adds exactly this interval.
        WindowTimer("tmrBusy")->SetInterval(interval);
        ClickRow(RowOf("Mail"));
        const double totalBefore = ShownDayTotal();

        WindowTimer("tmrBusy")->Fire();

        QCOMPARE(RowOf("Mail")->text(1), shown);
        QCOMPARE(RecordSeconds(day, KeyOf(records, "Mail")), double(recordSeconds));
        // The total is in days, so times 86400 times 1000 gives ms: 10 s is 10 / 86400 of a day,
        // giving 10000; qRound absorbs floating error.
        QCOMPARE(qRound((ShownDayTotal() - totalBefore) * 86400 * 1000), interval);
        QCOMPARE(ApplicationTitle(), QStringLiteral("Mail / ") + shown);
    }

    void aPeriodOfZeroNeverTicks()
    {
        // UpdateTimeSpend 0 in TY.ini must leave tmrBusy with interval 0 and never started.
        env->WriteFile("TY.ini", "[Settings]\r\nUpdateTimeSpend=0\r\n");
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        QCOMPARE(WindowTimer("tmrBusy")->Interval(), 0);
        QVERIFY(!WindowTimer("tmrBusy")->IsActive());
    }

    void aRunReadsAsADurationInTheUserLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("afterTick");

        // Each run gives an en_US and a de_DE row; de_DE pads hours to two digits, en_US does not
        // below 10 hours, and neither wraps past 24.
        const struct
        {
            const char* name;
            int seconds;
            const char* enUs[2];
            const char* deDe[2];
        } runs[] = {
            {"nothing yet", 0, {"0:00:00", "0:00:10"}, {"00:00:00", "00:00:10"}},
            {"59 seconds", 49, {"0:00:49", "0:00:59"}, {"00:00:49", "00:00:59"}},
            {"12 hours", 12 * 3600, {"12:00:00", "12:00:10"}, {"12:00:00", "12:00:10"}},
            {"over 24 hours", 86395, {"23:59:55", "24:00:05"}, {"23:59:55", "24:00:05"}},
            {"25 hours", 25 * 3600, {"25:00:00", "25:00:10"}, {"25:00:00", "25:00:10"}},
        };
        for (const auto& run : runs) {
            QTest::addRow("en_US, %s", run.name) << "en_US.UTF-8" << run.seconds << run.enUs[0] << run.enUs[1];
            QTest::addRow("de_DE, %s", run.name) << "de_DE.UTF-8" << run.seconds << run.deDe[0] << run.deDe[1];
        }
    }

    void aRunReadsAsADurationInTheUserLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, seconds);
        QFETCH(QString, before);
        QFETCH(QString, afterTick);
        // One locale name sets both arguments of FromLocale.
        UserFormats() = FormatSettings::FromLocale(locale.toStdString(), locale.toStdString());
        const std::vector<DayRecord> records{{"Mail", seconds}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ShownRow mail = RowOf("Mail");
        QCOMPARE(mail->text(1), before);
        ClickRow(mail);

        WindowTimer("tmrBusy")->Fire();

        QCOMPARE(mail->text(1), afterTick);
        QCOMPARE(ApplicationTitle(), QStringLiteral("Mail / ") + afterTick);
        // The day total always has two-digit hours.
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), afterTick.rightJustified(8, QLatin1Char('0')));
        QCOMPARE(RecordSeconds(TestToday, KeyOf(records, "Mail")), double(seconds + 10));
        // Times of day keep the locale's clock.
        QCOMPARE(RegisterTab()->lblStartedStopped->text(), QStringLiteral("10:00"));
    }

    void aRunPastADayIsKeptWholeInTheFileAndAfterARestart()
    {
        const std::vector<DayRecord> records{{"Mail", 86395}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        WindowTimer("tmrBusy")->Fire();
        // The save tick writes the day's records to TYUSER.DAT as day|key|fraction of a day||,
        // here 86405 / 86400, more than one whole day.
        WindowTimer("tmrSaveData")->Fire();
        QCOMPARE(env->ReadFile("TYUSER.DAT"),
                 std::to_string(TestToday) + "|K1|" + FloatToStr(86405 / 86400.0, '.') + "||\r\n");

        // Destroying the forms and resetting the store makes the next start read the record back
        // from the file.
        DestroyForms();
        ResetStore();
        QVERIFY(StartRegisterPage());

        QCOMPARE(RowOf("Mail")->text(1), QStringLiteral("24:00:05"));
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("24:00:05"));
    }

    void browsingDaysKeepsTheRunningActivityCrediting()
    {
        const std::vector<DayRecord> records{{"Mail", 600, "to Ann"},
                                             {"Phone", 1200},
                                             {"Admin", 60, "", TestToday - 1},
                                             {"Build", 120, "", TestToday - 1}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        const std::string mail = KeyOf(records, "Mail");
        PinClock(10, 30);

        // Mail keeps running while yesterday is shown; the tick after this must credit today's
        // Mail, not the shown rows.
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(-1));
        WindowTimer("tmrBusy")->Fire();

        QCOMPARE(RecordSeconds(TestToday, mail), 610.0);
        QCOMPARE(RecordSeconds(TestToday - 1, KeyOf(records, "Admin")), 60.0);
        // Admin 60 plus Build 120 is 180 s, so the total follows the shown day while the title
        // still follows Mail.
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("00:03:00")); // the shown day's
        QCOMPARE(RowOf("Admin")->text(1), QStringLiteral("0:01:00"));
        QVERIFY(!IsRowRunning(RowOf("Admin")) && !IsRowRunning(RowOf("Build")));
        QVERIFY(!SelectedRow());
        QCOMPARE(ApplicationTitle(), QStringLiteral("Mail / 0:10:10"));
        QVERIFY(LightShows(Green));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Started at:"));
        QCOMPARE(RegisterTab()->lblStartedStopped->text(), QStringLiteral("10:00"));
        QVERIFY(RegisterTab()->btnEditTime->isEnabled());

        // Back on today, Mail is selected and shown running again; its total is 610 + 1200 = 1810
        // s, 00:30:10.
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(1));

        ShownRow mailRow = RowOf("Mail");
        QCOMPARE(mailRow->text(1), QStringLiteral("0:10:10"));
        QVERIFY(IsRowRunning(mailRow));
        QCOMPARE(SelectedRow(), mailRow);
        QCOMPARE(RegisterTab()->mNote->toPlainText(), QStringLiteral("to Ann"));
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("00:30:10"));
        WindowTimer("tmrBusy")->Fire();
        QCOMPARE(mailRow->text(1), QStringLiteral("0:10:20"));
        QCOMPARE(RecordSeconds(TestToday, mail), 620.0);
        // The clock is pinned at 10:30, so a stamp of 10:00 shows the run kept its first start.
        QCOMPARE(RegisterTab()->lblStartedStopped->text(),
                 QStringLiteral("10:00")); // coming back started nothing

        // The row it came back to is the selected one: the next click stops it.
        ClickRow(mailRow);
        QVERIFY(!IsRowRunning(mailRow));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Stopped at:"));
        QVERIFY(LightShows(Red));
    }

    void aRowOfAnotherShownDaySwitchesTheRunningActivityToIt()
    {
        const std::vector<DayRecord> records{{"Mail", 600}, {"Admin", 60, "", TestToday - 1}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(-1));

        // Clicking a row of the shown past day moves the run there: Admin gains the tick, 60 to
        // 70, and Mail stays at 600.
        ClickRow(RowOf("Admin"));
        WindowTimer("tmrBusy")->Fire();

        QCOMPARE(RecordSeconds(TestToday - 1, KeyOf(records, "Admin")), 70.0);
        QCOMPARE(RecordSeconds(TestToday, KeyOf(records, "Mail")), 600.0);
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("00:01:10"));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Admin / 0:01:10"));
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(1));
        QVERIFY(!IsRowRunning(RowOf("Mail")));
        // On return, today's Mail is neither running nor selected.
        QVERIFY(!SelectedRow());
    }

    void theSaveTickWritesTheRecords()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        WindowTimer("tmrBusy")->Fire();
        // Right after the busy tick the file still holds 600 s, so the tick alone writes nothing.
        QVERIFY(env->ReadFile("TYUSER.DAT").find(FloatToStr(600 / 86400.0, '.')) != std::string::npos);

        WindowTimer("tmrSaveData")->Fire();

        // Only after the save tick does the file hold the 610 s.
        QCOMPARE(env->ReadFile("TYUSER.DAT"),
                 std::to_string(TestToday) + "|K1|" + FloatToStr(610 / 86400.0, '.') + "||\r\n");
    }
};

QTEST_MAIN(TestRunning)
#include "tst_running.moc"
