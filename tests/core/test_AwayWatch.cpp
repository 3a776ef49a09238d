#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/AwayWatch.h"

namespace {
constexpr TDateTime Nine = 38000 + 9.0 / 24;

TDateTime At(double seconds)
{
    return Nine + seconds / 86400;
}

double Seconds(double days)
{
    return std::round(days * 86400 * 1000) / 1000;
}

// A morning at the desk, second by second: an activity timed by 10-second ticks from 0 s, the idle time looked at
// every 2 s, inputs at the given seconds (just after a look in the same second) and the screen locked in the given
// range.
struct Desk
{
    std::vector<double> inputs;
    double lockFrom = -1;
    double lockTo = -1;
    double until = 3600;
    int32_t thresholdMinutes = 15;
};

struct Outcome
{
    std::optional<AwayStretch> asked;
    double askedAt = -1;
    std::vector<AwayCredit> settled;
};

Outcome Live(const Desk& morning)
{
    AwayWatch watch;
    watch.SetThresholdMinutes(morning.thresholdMinutes);
    Outcome outcome;
    double lastInput = 0;
    for (double second = 0; second <= morning.until; second += 1) {
        if (second > 0 && std::fmod(second, 10) == 0)
            watch.Credited(At(second), 38000, "K1", 10.0 / 86400);
        const bool locked = second >= morning.lockFrom && second < morning.lockTo;
        if (std::fmod(second, 2) == 0) {
            const auto idle = static_cast<int64_t>((second - lastInput) * 1000);
            if (auto stretch = watch.Observe(At(second), idle, locked); stretch && !outcome.asked) {
                outcome.asked = stretch;
                outcome.askedAt = second;
            }
        }
        // An input in this second comes just after the look.
        for (double input : morning.inputs)
            if (input == second)
                lastInput = second;
    }
    outcome.settled = watch.Settle();
    return outcome;
}
} // namespace

TEST(AwayWatch, AsksOnlyAfterThresholdAndTakesBackTheTimedAbsence)
{
    struct Case
    {
        const char* name;
        Desk morning;
        double left; // -1: not asked
        double returned;
        double taken; // seconds the record gives back
    };
    const std::vector<Case> cases = {
        {"away less than 15 minutes", {{0, 100, 100 + 899}}, -1, 0, 0},
        {"away exactly 15 minutes", {{0, 100, 100 + 900}}, 100, 1000, 900},
        {"away 40 minutes, back between looks and ticks", {{0, 103, 103 + 2400}}, 103, 2502, 2399},
        {"threshold 0 never asks", {{0, 100, 3000}, -1, -1, 3600, 0}, -1, 0, 0},
        {"locked 20 minutes right after typing", {{0, 500}, 502, 1702}, 500, 1702, 1202},
        {"locked by the screen saver after 10 idle minutes", {{0, 300}, 900, 1500}, 300, 1500, 1200},
        {"typing on the lock screen is not a return", {{0, 300, 800, 801}, 302, 1500}, 300, 1500, 1200},
        {"locked 5 minutes only", {{0, 300}, 302, 602}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Live(c.morning);
        if (c.left < 0) {
            EXPECT_FALSE(outcome.asked);
            EXPECT_TRUE(outcome.settled.empty());
            continue;
        }
        ASSERT_TRUE(outcome.asked);
        EXPECT_DOUBLE_EQ(Seconds(outcome.asked->left - Nine), c.left);
        EXPECT_DOUBLE_EQ(Seconds(outcome.asked->returned - Nine), c.returned);
        ASSERT_EQ(outcome.settled.size(), 1u);
        EXPECT_EQ(outcome.settled[0].actNum, "K1");
        EXPECT_DOUBLE_EQ(Seconds(outcome.settled[0].amount), c.taken);
    }
}

TEST(AwayWatch, NothingTimedMeansNothingToAsk)
{
    AwayWatch watch;
    EXPECT_FALSE(watch.Observe(At(0), 0, false));
    EXPECT_FALSE(watch.Observe(At(3600), 0, false));
    EXPECT_TRUE(watch.Settle().empty());
}

TEST(AwayWatch, OneQuestionAtATimeAndTicksAfterTheReturnStay)
{
    AwayWatch watch;
    watch.Observe(At(0), 0, false);
    for (int second = 10; second <= 1200; second += 10)
        watch.Credited(At(second), 38000, "K1", 10.0 / 86400);
    EXPECT_FALSE(watch.Observe(At(1204), 1204000, false)); // still nobody there
    ASSERT_TRUE(watch.Observe(At(1205), 0, false));        // left at 0, back after 1204
    // While the question is open the clock ticks on and another absence ends: neither is taken nor asked.
    watch.Credited(At(1210), 38000, "K1", 10.0 / 86400);
    EXPECT_FALSE(watch.Observe(At(1212), 0, true));
    EXPECT_FALSE(watch.Observe(At(3000), 0, false));
    ASSERT_TRUE(watch.Pending());
    const std::vector<AwayCredit> credits = watch.Settle();
    ASSERT_EQ(credits.size(), 1u);
    // 120 whole ticks and 4 of the 10 seconds of the tick at 1210.
    EXPECT_DOUBLE_EQ(Seconds(credits[0].amount), 1204);
    EXPECT_FALSE(watch.Pending());
}

TEST(AwayWatch, CreditsOfEachRecordAreKeptApart)
{
    AwayWatch watch;
    watch.Observe(At(0), 0, false);
    watch.Credited(At(600), 38000, "K1", 600.0 / 86400);
    watch.Credited(At(1200), 38001, "K1", 600.0 / 86400); // past midnight the record of the next day
    watch.Credited(At(1800), 38000, "K2", 600.0 / 86400);
    watch.Observe(At(1800), 1800000, false);
    ASSERT_TRUE(watch.Observe(At(1801), 0, false));
    const std::vector<AwayCredit> credits = watch.Settle();
    ASSERT_EQ(credits.size(), 3u);
    EXPECT_EQ(credits[1].day, 38001);
    EXPECT_EQ(credits[2].actNum, "K2");
    EXPECT_DOUBLE_EQ(Seconds(credits[2].amount), 600);
}
