// The reminders of the timer, minute by minute with a pinned clock, against fake desktop services on a bus of the
// test's own: when each comes, what the notification says and offers, what its buttons do to the records, and
// the balloon by the panel icon where no notification service answers.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <cmath>

#include "forms/AwayMonitor.h"
#include "forms/DesktopNotifier.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/Reminders.h"
#include "forms/RunningActivity.h"
#include "forms/ScreenLockWatch.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "store/SplitFields.h"
#include "support/FakeDesktop.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/WindowParts.h"

namespace {
Reminders* WindowReminders()
{
    return mainWindow->findChild<Reminders*>();
}

void PinMinute(double minute)
{
    Clock::Pin(TestToday + 9.0 / 24 + minute / 1440.0);
}

// "10-40,50-60" as spans of minutes [from, to).
bool Within(const QString& spans, int minute)
{
    for (const QString& span : spans.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = span.split(QLatin1Char('-'));
        if (minute >= ends[0].toInt() && minute < ends[1].toInt())
            return true;
    }
    return false;
}

double FileSeconds(const TestEnvironment& env, const std::string& key)
{
    std::vector<std::string> fields;
    for (const QString& line : QString::fromStdString(env.ReadFile("TYUSER.DAT")).split(QStringLiteral("\r\n"))) {
        SplitFields(line.toStdString(), '|', fields);
        if (fields.size() >= 3 && fields[1] == key)
            return std::round(StrToFloat(fields[2], '.') * 86400);
    }
    return -1;
}

const QStringList NothingTimedActions{QStringLiteral("start"), QStringLiteral("Start Mail"), QStringLiteral("show"),
                                      QStringLiteral("Show Tallymar")};
const QStringList LongRunActions{QStringLiteral("keep"), QStringLiteral("Keep timing"), QStringLiteral("stop"),
                                 QStringLiteral("Stop timing")};
} // namespace

class TestReminders : public GuiTest
{
    Q_OBJECT
    // The window on the register page with Mail (10 minutes) and Phone, its ticks and saves made by the test.
    bool Start(FakeDesktop& desktop, int services)
    {
        PinMinute(0);
        desktop.Input();
        WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 0}});
        if (!desktop.Offer(services) || !StartRegisterPage())
            return false;
        WindowTimer("tmrBusy")->SetEnabled(false);
        WindowTimer("tmrSaveData")->SetEnabled(false);
        QLabel* text = SettingsTab()->lblIdleSource;
        return QTest::qWaitFor([text] { return !text->text().startsWith(QStringLiteral("Looking")); }, 10000);
    }

    // Checks for a due reminder at that minute and waits until the check is over.
    bool CheckAt(double minute)
    {
        PinMinute(minute);
        WindowReminders()->Check();
        return QTest::qWaitFor([] { return !WindowReminders()->Reading(); }, 10000);
    }

    // Waits for the notification service to have received `count` notifications in all.
    static bool Sent(const FakeDesktop& desktop, int count)
    {
        return QTest::qWaitFor([&] { return desktop.notifications.sent.size() >= count; }, 10000);
    }

private slots:
    // Minute by minute from 9:00 with a 15-minute and a 4-hour reminder: Mail timed in the spans of `runs`, the
    // screen locked in those of `locks`, the user at the keyboard except in those of `away`.
    void timing_data()
    {
        QTest::addColumn<QString>("runs");
        QTest::addColumn<QString>("locks");
        QTest::addColumn<QString>("away");
        QTest::addColumn<int>("until");
        QTest::addColumn<QString>("reminded"); // "minute kind" in turn
        QTest::newRow("first and repeats") << ""
                                           << ""
                                           << "" << 46 << "15 nothing,30 nothing,45 nothing";
        QTest::newRow("restart after a stop") << "10-40"
                                              << ""
                                              << "" << 70 << "55 nothing,70 nothing";
        QTest::newRow("paused while locked") << ""
                                             << "10-30"
                                             << "" << 50 << "35 nothing,50 nothing";
        // Away at 15 and 30: each time a whole period more; back at 40.
        QTest::newRow("silent while away") << ""
                                           << ""
                                           << "5-40" << 60 << "45 nothing,60 nothing";
        QTest::newRow("long run, asked again") << "0-500"
                                               << ""
                                               << "" << 500 << "240 long,480 long";
        QTest::newRow("long run waits for the unlock") << "0-300"
                                                       << "230-250"
                                                       << "" << 299 << "250 long";
    }

    void timing()
    {
        QFETCH(QString, runs);
        QFETCH(QString, locks);
        QFETCH(QString, away);
        QFETCH(int, until);
        QFETCH(QString, reminded);
        FakeDesktop desktop;
        QVERIFY(Start(desktop, FakeDesktop::IdleMonitor | FakeDesktop::Notifications));
        QStringList seen;
        connect(WindowReminders(), &Reminders::Reminded, this, [&seen](Reminder reminder) {
            seen << QStringLiteral("%1 %2")
                        .arg(qRound((Clock::Now() - (TestToday + 9.0 / 24)) * 1440))
                        .arg(reminder == Reminder::LongRun ? "long" : "nothing");
        });
        for (int minute = 0; minute <= until; ++minute) {
            PinMinute(minute);
            if (Within(runs, minute) != TimedActivity()->IsRunning())
                ClickRow(RowOf("Mail"));
            Away()->LockWatch()->SetScreenSaverActive(Within(locks, minute));
            if (!Within(away, minute))
                desktop.Input();
            QVERIFY(CheckAt(minute));
        }
        QCOMPARE(seen.join(QLatin1Char(',')), reminded);
    }

    // Each button of each reminder does what a click in the window does, as one step of undo.
    void actions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Start Mail") << "start";
        QTest::newRow("Show Tallymar") << "show";
        QTest::newRow("Keep timing") << "keep";
        QTest::newRow("Stop timing") << "stop";
    }

    void actions()
    {
        QFETCH(QString, action);
        FakeDesktop desktop;
        QVERIFY(Start(desktop, FakeDesktop::IdleMonitor | FakeDesktop::Notifications));
        const bool longRun = action == QLatin1String("keep") || action == QLatin1String("stop");
        // Mail is timed from 9:00 for one tick; for a long run it goes on.
        ClickRow(RowOf("Mail"));
        WindowTimer("tmrBusy")->Fire();
        if (!longRun)
            ClickRow(RowOf("Mail"));
        QCOMPARE(RecordSeconds(TestToday, "K1"), 610.0);
        const int steps = WindowUndoStack()->count();
        const double remindAt = longRun ? 240 : 16;
        PinMinute(remindAt);
        desktop.Input();
        QVERIFY(CheckAt(remindAt));
        QVERIFY(Sent(desktop, 1));
        const FakeNotifications::Sent shown = desktop.notifications.sent.last();
        QCOMPARE(shown.body,
                 longRun ? QStringLiteral("Mail has run for 4:00:00.") : QStringLiteral("Nothing is being timed."));
        QCOMPARE(shown.actions, longRun ? LongRunActions : NothingTimedActions);
        if (action == QLatin1String("show"))
            mainWindow->hide();

        // The button is pressed five minutes later.
        PinMinute(remindAt + 5);
        QSignalSpy acted(mainWindow->findChild<DesktopNotifier*>(), &DesktopNotifier::ActionInvoked);
        desktop.notifications.Invoke(action);
        QVERIFY(acted.wait(10000));
        if (action == QLatin1String("start")) {
            QVERIFY(IsRowRunning(RowOf("Mail")));
            QCOMPARE(WindowUndoStack()->count(), steps + 1);
            WindowTimer("tmrBusy")->Fire();
            WindowTimer("tmrSaveData")->Fire();
            QCOMPARE(FileSeconds(*env, "K1"), 620.0);
            WindowUndoStack()->undo();
            QVERIFY(!IsRowRunning(RowOf("Mail")));
            QCOMPARE(RecordSeconds(TestToday, "K1"), 610.0);
        } else if (action == QLatin1String("stop")) {
            QVERIFY(!IsRowRunning(RowOf("Mail")));
            QCOMPARE(WindowUndoStack()->count(), steps + 1);
            WindowTimer("tmrSaveData")->Fire();
            QCOMPARE(FileSeconds(*env, "K1"), 610.0);
            WindowUndoStack()->undo();
            QVERIFY(IsRowRunning(RowOf("Mail")));
        } else if (action == QLatin1String("show")) {
            QVERIFY(mainWindow->isVisible());
            QCOMPARE(WindowUndoStack()->count(), steps);
        } else {
            // Kept at 4:05: asked again four hours after that, not at 8:00, and the notification replaces the last.
            QVERIFY(IsRowRunning(RowOf("Mail")));
            QCOMPARE(WindowUndoStack()->count(), steps);
            QSignalSpy reminded(WindowReminders(), &Reminders::Reminded);
            QVERIFY(CheckAt(480));
            QCOMPARE(reminded.count(), 0);
            QVERIFY(CheckAt(485));
            QCOMPARE(reminded.count(), 1);
            QVERIFY(Sent(desktop, 2));
            QCOMPARE(desktop.notifications.sent.last().replaces, shown.id);
            QCOMPARE(desktop.notifications.sent.last().body, QStringLiteral("Mail has run for 8:05:00."));
        }
    }

    // No reminder while the question about the time away is open; the due one comes once it is answered.
    void noneWhileTheAwayQuestionIsOpen()
    {
        FakeDesktop desktop;
        QVERIFY(Start(desktop, FakeDesktop::IdleMonitor | FakeDesktop::Notifications));
        WindowReminders()->SetLongRunHours(1);
        QSignalSpy looked(Away(), &AwayMonitor::Looked);
        ClickRow(RowOf("Mail"));
        QVERIFY(looked.count() > 0 || looked.wait(10000));
        QSignalSpy reminded(WindowReminders(), &Reminders::Reminded);
        int remindedWhileAsking = -1;
        ModalHelper helper([&](QWidget* dialog) {
            QVERIFY(CheckAt(70));
            remindedWhileAsking = reminded.count();
            dialog->findChild<QPushButton*>(QStringLiteral("btnKeepTime"))->click();
        });
        // Away from 9:00, looked at every five minutes, and back at 9:30.
        for (int minute = 1; minute <= 30; ++minute) {
            PinMinute(minute);
            WindowTimer("tmrBusy")->Fire();
            if (minute == 30)
                desktop.Input();
            if (minute % 5 == 0) {
                looked.clear();
                Away()->Poll();
                QVERIFY(looked.count() > 0 || looked.wait(10000));
            }
        }
        QVERIFY(helper.Ran());
        QCOMPARE(remindedWhileAsking, 0);
        QVERIFY(CheckAt(71));
        QCOMPARE(reminded.count(), 1);
    }

    // Without a notification service the reminder goes to a balloon by the panel icon.
    void balloonWithoutNotificationService()
    {
        FakeDesktop desktop;
        QVERIFY(Start(desktop, FakeDesktop::IdleMonitor));
        Tray()->SetHostAvailable(true);
        Tray()->Show();
        PinMinute(15);
        desktop.Input();
        QVERIFY(CheckAt(15));
        QTRY_COMPARE(Tray()->LastMessage(), QStringLiteral("Nothing is being timed."));
        // Without a panel of the platform's own, the balloon is a window of the toolkit's.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QBalloonTip"))
                window->close();
    }
};

QTEST_MAIN(TestReminders)
#include "tst_reminders.moc"
