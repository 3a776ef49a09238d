// The running activity: starting and stopping it by selection and clicks, the status light, and the ticks that
// add time to it and save it.
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "forms/ApplicationTitle.h"
#include "forms/Forms.h"
#include "forms/TStatusBar.h"
#include "forms/TTimer.h"
#include "forms/TYu.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"
#include "support/ModalHelper.h"
#include "support/RegisterPage.h"
#include "support/TestEnvironment.h"

namespace {

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// The status light: the whole of left 2, top 3 up to right and bottom 20 of the 22-pixel bar, and nothing more.
bool LightShows(const QColor& colour)
{
    const QImage bar = frmTalmo->StatusBar->grab().toImage();
    const int h = frmTalmo->StatusBar->height();
    for (const QPoint inside : {QPoint(2, 3), QPoint(h - 3, h - 3)})
        if (bar.pixelColor(inside) != colour)
            return false;
    for (const QPoint outside : {QPoint(1, 3), QPoint(2, 2), QPoint(h - 2, h - 3), QPoint(h - 3, h - 2)})
        if (bar.pixelColor(outside) == colour)
            return false;
    return true;
}

QTreeWidgetItem* SelectedRow()
{
    return frmTalmo->lvAct->selectedItems().value(0);
}

void PinClock(int hour, int minute)
{
    Clock::Pin(TestToday + (hour * 60 + minute) / 1440.0);
}

} // namespace

class TestRunning : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        ResetRegisterState();
    }

    void cleanup()
    {
        DestroyForms();
        env.reset();
        QVERIFY(NoWindowVisible());
    }

    void selectingAnotherRowMovesTheRunningMark()
    {
        WriteDayFiles(*env, {{"Mail", 600, "to Ann"}, {"Phone", 1200, "call back"}});
        QVERIFY(StartRegisterPage());
        QVERIFY(LightShows(Red));
        QCOMPARE(frmTalmo->lblStartStop->text(), QStringLiteral("Not started:"));
        ClickRow(RowOf("Mail"));
        PinClock(10, 7);

        ClickRow(RowOf("Phone"));

        QVERIFY(!frmTalmo->IsRowRunning(RowOf("Mail")));
        QCOMPARE(RowOf("Mail")->text(1), QStringLiteral("0:10:00"));
        QVERIFY(frmTalmo->IsRowRunning(RowOf("Phone")));
        QCOMPARE(frmTalmo->lblStartStop->text(), QStringLiteral("Started at:"));
        QCOMPARE(frmTalmo->lblStartedStopped->text(), QStringLiteral("10:07"));
        QCOMPARE(frmTalmo->lblTime->text(), QStringLiteral("10:07"));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Phone"));
        QCOMPARE(frmTalmo->mNote->toPlainText(), QStringLiteral("call back"));
        QVERIFY(frmTalmo->btnEditTime->isEnabled());
        QVERIFY(LightShows(Green));
    }

    void clicksOnTheSelectedRowStopAndRestartIt()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        QTreeWidgetItem* mail = RowOf("Mail");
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
            if (&click != &clicks[0])
                QCOMPARE(ApplicationTitle(), title); // clicks leave the title alone
            QCOMPARE(frmTalmo->lblStartStop->text(), click.label);
            QCOMPARE(frmTalmo->lblStartedStopped->text(), click.time);
            QCOMPARE(frmTalmo->lblTime->text(), click.time);
            QCOMPARE(frmTalmo->IsRowRunning(mail), click.running);
            QCOMPARE(frmTalmo->btnEditTime->isEnabled(), click.running);
            QVERIFY(LightShows(click.running ? Green : Red));
            frmTalmo->tmrBusy->Fire();
            QCOMPARE(mail->text(1), click.timeAfterTick);
        }
    }

    void aKeyboardSelectionRunsAtOnceAndTheFirstClickOnlyEndsIt()
    {
        WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 1200}});
        QVERIFY(StartRegisterPage());
        frmTalmo->lvAct->setFocus();
        QTest::keyClick(frmTalmo->lvAct, Qt::Key_Down);
        QTreeWidgetItem* row = SelectedRow();
        QVERIFY(row);
        QVERIFY(frmTalmo->IsRowRunning(row));
        QVERIFY(frmTalmo->SelectJustDone);

        ClickRow(row);
        QVERIFY(!frmTalmo->SelectJustDone);
        QVERIFY(frmTalmo->IsRowRunning(row));
        ClickRow(row);
        QVERIFY(!frmTalmo->IsRowRunning(row));
        QCOMPARE(frmTalmo->lblStartStop->text(), QStringLiteral("Stopped at:"));
    }

    void aDoubleClickCountsAsOneClick()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        QTreeWidgetItem* mail = RowOf("Mail");
        const QPoint centre = frmTalmo->lvAct->visualItemRect(mail).center();
        QWidget* viewport = frmTalmo->lvAct->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        // A double click as the desktop delivers it: a click, then the double click and its release.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
        QVERIFY(!frmTalmo->IsRowRunning(mail)); // selected and started, then stopped once
    }

    void removingTheSelectionKeepsTheRowRunning()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        QTreeWidgetItem* mail = RowOf("Mail");
        ClickRow(mail);
        PinClock(10, 9);

        ClickEmptyArea();

        QVERIFY(!SelectedRow());
        QVERIFY(frmTalmo->IsRowRunning(mail));
        QVERIFY(LightShows(Green));
        QCOMPARE(frmTalmo->lblStartStop->text(), QStringLiteral("Started at:"));
        QCOMPARE(frmTalmo->lblStartedStopped->text(), QStringLiteral("10:09"));
        QVERIFY(!frmTalmo->SelectJustDone); // the click that removed the selection ended it
        frmTalmo->tmrBusy->Fire();
        QCOMPARE(mail->text(1), QStringLiteral("0:10:10"));
        QCOMPARE(frmTalmo->lblTotalTimeToday->text(), QStringLiteral("00:10:10"));
    }

    void aTickAddsItsIntervalToTheRunningRow_data()
    {
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("recordSeconds");

        QTest::newRow("over the hour") << "h:mm:ss" << 10000 << 0 << 3595 << "1:00:05" << 3605;
        QTest::newRow("past 24 hours") << "h:mm:ss" << 10000 << 0 << 86395 << "24:00:05" << 86405;
        QTest::newRow("a format without seconds") << "h:mm" << 10000 << 0 << 3600 << "1:00:10" << 3610;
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
        frmTalmo->calAct->setDate(frmTalmo->calAct->date().addDays(dayOffset));
        frmTalmo->tmrBusy->SetInterval(interval);
        ClickRow(RowOf("Mail"));
        const double totalBefore = frmTalmo->TotalTimeToday;

        frmTalmo->tmrBusy->Fire();

        QCOMPARE(RowOf("Mail")->text(1), shown);
        QCOMPARE(RecordSeconds(day, KeyOf(records, "Mail")), double(recordSeconds));
        QCOMPARE(qRound((frmTalmo->TotalTimeToday - totalBefore) * 86400 * 1000), interval);
        QCOMPARE(ApplicationTitle(), QStringLiteral("Mail / ") + shown);
    }

    void aPeriodOfZeroNeverTicks()
    {
        env->WriteFile("TY.ini", "[Settings]\r\nUpdateTimeSpend=0\r\n");
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        QCOMPARE(frmTalmo->tmrBusy->Interval(), 0);
        QVERIFY(!frmTalmo->tmrBusy->IsActive());
    }

    void theSaveTickWritesTheRecords()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        frmTalmo->tmrBusy->Fire();
        QVERIFY(env->ReadFile("TYUSER.DAT").find(FloatToStr(600 / 86400.0, '.')) != std::string::npos);

        frmTalmo->tmrSaveData->Fire();

        QCOMPARE(env->ReadFile("TYUSER.DAT"),
                 std::to_string(TestToday) + "|K1|" + FloatToStr(610 / 86400.0, '.') + "||\r\n");
    }
};

QTEST_MAIN(TestRunning)
#include "tst_running.moc"
