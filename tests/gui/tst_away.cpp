// Away from the desk while an activity runs: the question on coming back and what each answer does to the record,
// driven second by second with a pinned clock, a fake idle time and the real main window.
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <cmath>
#include <memory>

#include "forms/AwayMonitor.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/ScreenLockWatch.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/Clock.h"
#include "platform/IdleSource.h"
#include "platform/NumberText.h"
#include "store/SplitFields.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// The idle time as the display server would report it: the time since the last input the test made.
class FakeIdleSource : public IdleSource
{
public:
    explicit FakeIdleSource(TDateTime lastInput) : lastInput_(lastInput) {}
    void Input() { lastInput_ = Clock::Now(); }
    std::optional<int64_t> IdleMilliseconds() override { return std::llround((Clock::Now() - lastInput_) * 86400000); }

private:
    TDateTime lastInput_;
};

// Seconds since 10:00 on the test day, when the test starts timing "Mail".
class Desk
{
public:
    Desk()
    {
        Pin();
        auto source = std::make_unique<FakeIdleSource>(Clock::Now());
        idle_ = source.get();
        Away()->SetIdleSource(std::move(source));
        // The test makes every tick itself.
        WindowTimer("tmrBusy")->SetEnabled(false);
        WindowTimer("tmrSaveData")->SetEnabled(false);
    }

    int Second() const { return second_; }

    // Lets time pass up to `until`: a busy tick every 10 s, a look at the user every 2 s, and while the user is at
    // the desk an input every second, just after the look.
    void Pass(int until, bool present)
    {
        while (second_ < until) {
            ++second_;
            Pin();
            if (second_ % 10 == 0)
                WindowTimer("tmrBusy")->Fire();
            if (second_ == saveAt)
                WindowTimer("tmrSaveData")->Fire();
            if (second_ % 2 == 0)
                Away()->Poll();
            if (present)
                idle_->Input();
        }
    }

    void Lock(bool locked) { Away()->LockWatch()->SetScreenSaverActive(locked); }
    void Input() { idle_->Input(); }

    int saveAt = -1;

private:
    void Pin() { Clock::Pin(TestToday + 10.0 / 24 + second_ / 86400.0); }

    FakeIdleSource* idle_ = nullptr;
    int second_ = 0;
};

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

} // namespace

class TestAway : public GuiTest
{
    Q_OBJECT
    bool StartTimingMail()
    {
        WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 0}});
        if (!StartRegisterPage())
            return false;
        Away()->Start();
        ClickRow(RowOf("Mail"));
        return IsRowRunning(RowOf("Mail"));
    }

private slots:
    // Mail starts at 0:10:00 at 10:00:00 and is timed by 10-second ticks. The user types until 10:05:00, is away
    // (idle, or with the screen locked) and comes back; the question stays open for 20 s of ticks before the
    // answer. The record's time is shown before and after the answer.
    void comingBack_data()
    {
        QTest::addColumn<int>("away");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("answer"); // the button pressed; empty when no question is expected
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("runsAfter");
        QTest::newRow("away 14:59, less than 15 minutes") << 899 << false << "" << 1810 << 1810 << true;
        QTest::newRow("away exactly 15 minutes, discard") << 900 << false << "btnDiscardAway" << 1820 << 920 << true;
        QTest::newRow("away 20 minutes, keep") << 1200 << false << "btnKeepTime" << 2120 << 2120 << true;
        QTest::newRow("away 20 minutes, discard") << 1200 << false << "btnDiscardAway" << 2120 << 920 << true;
        QTest::newRow("away 20 minutes, discard and stop")
            << 1200 << false << "btnDiscardAndStop" << 2120 << 920 << false;
        QTest::newRow("locked 20 minutes, discard") << 1200 << true << "btnDiscardAway" << 2120 << 920 << true;
        QTest::newRow("locked 20 minutes, closed with the close box")
            << 1200 << true << "close" << 2120 << 2120 << true;
    }

    void comingBack()
    {
        QFETCH(int, away);
        QFETCH(bool, locked);
        QFETCH(QString, answer);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, runsAfter);
        QVERIFY(StartTimingMail());
        Desk desk;
        const std::string mail = "K1";
        const int left = 300;
        const int back = left + away;
        // The save tick in the middle of the absence writes the time away to the file.
        desk.saveAt = left + away / 2;

        desk.Pass(left, true);
        if (locked) {
            desk.Pass(left + 2, false);
            desk.Lock(true);
        }
        desk.Pass(back - 1, false);
        QCOMPARE(FileSeconds(*env, mail), 600.0 + desk.saveAt / 10 * 10);

        int seenBefore = -1;
        QString question;
        ModalHelper helper([&](QWidget* dialog) {
            question = dialog->findChild<QLabel*>(QStringLiteral("lblAway"))->text();
            // Nothing is taken while the question is open, and the clock goes on.
            desk.Pass(desk.Second() + 20, true);
            seenBefore = static_cast<int>(std::lround(RecordSeconds(TestToday, mail)));
            if (answer == QLatin1String("close"))
                CloseModal(dialog);
            else
                dialog->findChild<QPushButton*>(answer)->click();
        });
        desk.Pass(back, false);
        if (locked)
            desk.Lock(false);
        desk.Input();
        desk.Pass(back + 20, true);

        QCOMPARE(helper.Ran(), !answer.isEmpty());
        if (answer.isEmpty())
            seenBefore = static_cast<int>(std::lround(RecordSeconds(TestToday, mail)));
        else
            QVERIFY2(question.startsWith(QStringLiteral("You were away from 10:05 to %1 (0:%2:00) while \"Mail\"")
                                             .arg(back == 1200 ? "10:20" : "10:25")
                                             .arg(away / 60)),
                     qPrintable(question));
        const int seenAfter = static_cast<int>(std::lround(RecordSeconds(TestToday, mail)));
        qInfo("%s: record %d s before the answer, %d s after", QTest::currentDataTag(), seenBefore, seenAfter);
        QCOMPARE(seenBefore, before);
        QCOMPARE(seenAfter, after);
        // The row, the day total and the file follow the record; Phone has 0 s.
        const QString afterText = QStringLiteral("%1:%2:%3")
                                      .arg(after / 3600)
                                      .arg(after / 60 % 60, 2, 10, QLatin1Char('0'))
                                      .arg(after % 60, 2, 10, QLatin1Char('0'));
        QCOMPARE(RowOf("Mail")->text(1), afterText);
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QLatin1Char('0') + afterText);
        if (answer.startsWith(QLatin1String("btnDiscard")))
            QCOMPARE(FileSeconds(*env, mail), double(after));
        QCOMPARE(IsRowRunning(RowOf("Mail")), runsAfter);

        // Timing goes on from there, or not at all once stopped; the same absence is never asked about twice.
        desk.Pass(desk.Second() + 10, true);
        QCOMPARE(RecordSeconds(TestToday, mail), double(after + (runsAfter ? 10 : 0)));
        QVERIFY(!QApplication::activeModalWidget());

        // Giving the time back is one step of undo, which keeps the ticks that came since.
        QCOMPARE(WindowUndoStack()->count(), after != before ? 1 : 0);
        if (after != before) {
            WindowUndoStack()->undo();
            QCOMPARE(RecordSeconds(TestToday, mail), double(before + (runsAfter ? 10 : 0)));
            QCOMPARE(FileSeconds(*env, mail), double(before + (runsAfter ? 10 : 0)));
        }
    }

    void noQuestionWhenNothingRanOrTheQuestionIsOff()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        Away()->Start();
        Desk desk;
        desk.Pass(300, true);
        desk.Pass(2000, false); // nothing runs
        desk.Pass(2010, true);
        ClickRow(RowOf("Mail"));
        Away()->SetThresholdMinutes(0);
        desk.Pass(4000, false);
        desk.Pass(4010, true);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(RecordSeconds(TestToday, "K1"), 600.0 + 2000);
    }
};

QTEST_MAIN(TestAway)
#include "tst_away.moc"
