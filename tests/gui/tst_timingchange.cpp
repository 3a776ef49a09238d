// A start or stop from outside the window as one step of undo: undoing it puts back what was timed before, with the
// time the change took away, and moves no time once other starts and stops have followed.
#include <QTest>
#include <QUndoStack>
#include <cmath>

#include "forms/RunningActivity.h"
#include "forms/TimingChangeCommand.h"
#include "platform/Clock.h"
#include "platform/TDateTime.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"

namespace {

const int32_t Day = static_cast<int32_t>(EncodeDate(2026, 12, 17));

double Seconds(int seconds)
{
    return seconds / 86400.0;
}

long SecondsOf(const std::string& actNum)
{
    return std::lround(FindInfo(Day, actNum)->TimeSpend * 86400.0);
}

} // namespace

class TestTimingChange : public GuiTest
{
    Q_OBJECT
    RunningActivity* running = nullptr;
    QUndoStack* stack = nullptr;
    double now = 0;

    void InitTest() override
    {
        InfoList.Add({static_cast<double>(Day), "A", Seconds(600), ""});
        InfoList.Add({static_cast<double>(Day), "X", Seconds(100), ""});
        running = new RunningActivity(this);
        stack = new QUndoStack(this);
        now = Day + EncodeTime(9, 0, 0, 0);
        Clock::Pin(now);
    }

    TimingSteps Steps()
    {
        return {[this](int32_t day, const std::string& actNum) { running->Start(day, actNum, actNum, Clock::Now()); },
                [this] { running->Stop(Clock::Now()); }};
    }

    // The clock moves on, and the running activity is credited as the busy timer would.
    void Pass(int seconds)
    {
        now += Seconds(seconds);
        Clock::Pin(now);
        running->Tick(Seconds(seconds));
    }

    // Makes a change through the steps and records it as the window's service does.
    void Change(bool start, const std::string& actNum)
    {
        const TimingState before = TimingState::Of(*running);
        if (start)
            Steps().start(Day, actNum);
        else
            Steps().stop();
        stack->push(new TimingChangeCommand(running, Steps(), before, QStringLiteral("change")));
    }

private slots:
    void undoOfAStartGivesItsTimeToWhatRanBefore()
    {
        running->Start(Day, "A", "A", Clock::Now());
        Change(true, "X");
        Pass(30);
        QCOMPARE(SecondsOf("X"), 130L);
        stack->undo();
        QVERIFY(running->IsRunning() && running->Is(Day, "A"));
        QCOMPARE(SecondsOf("X"), 100L);
        QCOMPARE(SecondsOf("A"), 630L);
        // Redo starts the activity again from now; no time moves.
        stack->redo();
        QVERIFY(running->IsRunning() && running->Is(Day, "X"));
        QCOMPARE(SecondsOf("X"), 100L);
        QCOMPARE(SecondsOf("A"), 630L);
    }

    void undoOfAStartWithNothingBeforeTakesItsTimeBack()
    {
        Change(true, "X");
        Pass(20);
        stack->undo();
        QVERIFY(!running->IsRunning());
        QCOMPARE(SecondsOf("X"), 100L);
    }

    void undoOfAStopCreditsTheTimeStoodStill()
    {
        running->Start(Day, "A", "A", Clock::Now());
        Change(false, std::string());
        now += Seconds(45); // stopped: the clock moves, nothing is credited
        Clock::Pin(now);
        QCOMPARE(SecondsOf("A"), 600L);
        stack->undo();
        QVERIFY(running->IsRunning() && running->Is(Day, "A"));
        QCOMPARE(SecondsOf("A"), 645L);
    }

    void noTimeMovesOnceAnotherChangeFollowed()
    {
        running->Start(Day, "A", "A", Clock::Now());
        Change(true, "X");
        Pass(30);
        running->Stop(Clock::Now()); // a click in the window, not a step of undo
        stack->undo();
        QVERIFY(running->IsRunning() && running->Is(Day, "A"));
        QCOMPARE(SecondsOf("X"), 130L);
        QCOMPARE(SecondsOf("A"), 600L);
    }
};

QTEST_MAIN(TestTimingChange)
#include "tst_timingchange.moc"
