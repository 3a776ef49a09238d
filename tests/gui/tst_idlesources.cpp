// Where the time away is read from: the desktop's services on a bus of the test's own, the order they are chosen
// in, what the settings page says, and the question on coming back under each.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "forms/AwayMonitor.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/Clock.h"
#include "support/FakeDesktop.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/WindowParts.h"

namespace {
const QString IdleMonitorText = QStringLiteral("Time away is read from GNOME's idle monitor and the screen lock.");
const QString ScreenSaverText =
    QStringLiteral("Time away is read from the desktop's screen saver service and the screen lock.");
const QString LogindText = QStringLiteral("Time away is read from the login manager (logind) and the screen lock.");
const QString NoneText = QStringLiteral("This desktop offers no idle time: only the screen lock is watched.");

void PinSecond(int second)
{
    Clock::Pin(TestToday + 10.0 / 24 + second / 86400.0);
}
} // namespace

class TestIdleSources : public GuiTest
{
    Q_OBJECT
    // Starts the window with Mail and Phone, and waits until it has chosen where the idle time comes from.
    bool StartAndChoose()
    {
        PinSecond(0);
        WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 0}});
        if (!StartRegisterPage())
            return false;
        QLabel* text = SettingsTab()->lblIdleSource;
        return QTest::qWaitFor([text] { return !text->text().startsWith(QStringLiteral("Looking")); }, 10000);
    }

    // One look at the user, waiting for the idle time to come over the bus.
    bool Look()
    {
        QSignalSpy looked(Away(), &AwayMonitor::Looked);
        Away()->Poll();
        return looked.count() > 0 || looked.wait(10000);
    }

private slots:
    void choice_data()
    {
        QTest::addColumn<int>("services");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle monitor") << int(FakeDesktop::IdleMonitor) << IdleMonitorText;
        QTest::newRow("screen saver") << int(FakeDesktop::ScreenSaver) << ScreenSaverText;
        QTest::newRow("both: the idle monitor first")
            << int(FakeDesktop::IdleMonitor | FakeDesktop::ScreenSaver) << IdleMonitorText;
        QTest::newRow("logind") << int(FakeDesktop::Logind) << LogindText;
        QTest::newRow("screen saver and logind: the screen saver first")
            << int(FakeDesktop::ScreenSaver | FakeDesktop::Logind) << ScreenSaverText;
        QTest::newRow("none") << 0 << NoneText;
    }

    void choice()
    {
        QFETCH(int, services);
        QFETCH(QString, text);
        FakeDesktop desktop;
        QVERIFY(desktop.Offer(services));
        QVERIFY(StartAndChoose());
        QCOMPARE(SettingsTab()->lblIdleSource->text(), text);
        // Nothing is timed: the idle time was asked for only to find the service, once.
        QCOMPARE(desktop.idle.asked, services == 0 ? 0 : 1);
    }

    // Mail is timed from 10:00 by 10-second ticks, the user is looked at every minute. They type until 10:05, are
    // away and come back at 10:25; the last look that saw nobody was at 10:24.
    void comingBack_data()
    {
        QTest::addColumn<int>("services");
        QTest::newRow("idle monitor") << int(FakeDesktop::IdleMonitor);
        QTest::newRow("screen saver") << int(FakeDesktop::ScreenSaver);
        QTest::newRow("logind") << int(FakeDesktop::Logind);
    }

    void comingBack()
    {
        QFETCH(int, services);
        FakeDesktop desktop;
        QVERIFY(desktop.Offer(services));
        QVERIFY(StartAndChoose());
        WindowTimer("tmrBusy")->SetEnabled(false);
        ClickRow(RowOf("Mail"));
        QVERIFY(IsRowRunning(RowOf("Mail")));
        QVERIFY(Look());

        QString question;
        int before = -1;
        ModalHelper helper([&](QWidget* dialog) {
            question = dialog->findChild<QLabel*>(QStringLiteral("lblAway"))->text();
            before = static_cast<int>(std::lround(RecordSeconds(TestToday, "K1")));
            dialog->findChild<QPushButton*>(QStringLiteral("btnDiscardAway"))->click();
        });
        for (int second = 10; second <= 1500; second += 10) {
            PinSecond(second);
            WindowTimer("tmrBusy")->Fire();
            if (second <= 300 || second == 1500)
                desktop.Input();
            if (second % 60 == 0)
                QVERIFY2(Look(), qPrintable(QStringLiteral("no look at %1 s").arg(second)));
        }
        QVERIFY(helper.Ran());
        QVERIFY2(question.startsWith(QStringLiteral("You were away from 10:05 to 10:24 (0:19:00) while \"Mail\"")),
                 qPrintable(question));
        QCOMPARE(before, 600 + 1500);
        QCOMPARE(RecordSeconds(TestToday, "K1"), 600.0 + 1500 - 1140);

        // Once nothing is timed, a look takes the lock alone, at once, without asking the bus.
        ClickRow(RowOf("Mail"));
        QVERIFY(!IsRowRunning(RowOf("Mail")));
        const int asked = desktop.idle.asked;
        QSignalSpy looked(Away(), &AwayMonitor::Looked);
        Away()->Poll();
        QCOMPARE(looked.count(), 1);
        QCOMPARE(desktop.idle.asked, asked);
    }
};

QTEST_MAIN(TestIdleSources)
#include "tst_idlesources.moc"
