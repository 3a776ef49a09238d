#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ReminderSchedule.h"

namespace {
constexpr TDateTime Nine = 38000 + 9.0 / 24;

TDateTime At(int minutes)
{
    return Nine + minutes / 1440.0;
}

// One morning with a 15-minute "nothing timed" and a 4-hour "long run" reminder, minute by minute from 9:00 with
// nothing running. Each reminder that falls due is shown at once (and so postponed).
struct Morning
{
    const char* name;
    std::vector<std::pair<int, int>> runs;  // [from, to) minutes timed
    std::vector<std::pair<int, int>> locks; // [from, to) minutes locked
    int until;
    std::vector<std::string> expected; // "minute kind"
};

std::vector<std::string> Live(const Morning& morning)
{
    ReminderSchedule schedule;
    schedule.TimingChanged(At(0), false);
    std::vector<std::string> shown;
    const auto within = [](const std::vector<std::pair<int, int>>& spans, int minute) {
        for (const auto& [from, to] : spans)
            if (minute >= from && minute < to)
                return true;
        return false;
    };
    for (int minute = 0; minute <= morning.until; ++minute) {
        const bool running = within(morning.runs, minute);
        if (running != schedule.Running())
            schedule.TimingChanged(At(minute), running);
        schedule.LockChanged(At(minute), within(morning.locks, minute));
        const Reminder due = schedule.Due(At(minute));
        if (due == Reminder::None)
            continue;
        shown.push_back(std::to_string(minute) + (due == Reminder::LongRun ? " long" : " nothing"));
        schedule.Postpone(At(minute));
    }
    return shown;
}

class ReminderTiming : public testing::TestWithParam<Morning>
{};

TEST_P(ReminderTiming, RemindsWhenDue)
{
    EXPECT_EQ(Live(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Mornings, ReminderTiming,
    testing::Values(Morning{"FirstAndRepeats", {}, {}, 46, {"15 nothing", "30 nothing", "45 nothing"}},
                    // Stopping at 40 starts the count again: the next reminder comes at 55, not at 45.
                    Morning{"RestartsWhenTimingStops", {{10, 40}}, {}, 70, {"55 nothing", "70 nothing"}},
                    Morning{"NoneWhileTiming", {{5, 200}}, {}, 200, {}},
                    // Locked from 10 to 30: ten minutes were counted before, five more after.
                    Morning{"PausesWhileLocked", {}, {{10, 30}}, 50, {"35 nothing", "50 nothing"}},
                    // Due at 15 while locked: it waits for the unlock and the rest of the count.
                    Morning{"LockedWhenDue", {}, {{12, 60}}, 64, {"63 nothing"}},
                    Morning{"LongRunAndAgain", {{0, 600}}, {}, 600, {"240 long", "480 long"}},
                    // A break at 100 starts the long run's count again.
                    Morning{"LongRunRestartsAfterABreak", {{0, 100}, {101, 400}}, {}, 400, {"341 long"}},
                    Morning{"LongRunWaitsForTheUnlock", {{0, 300}}, {{230, 250}}, 299, {"250 long"}}),
    [](const testing::TestParamInfo<Morning>& param) { return std::string(param.param.name); });

TEST(ReminderSchedule, OffAtZeroAndFollowsAChangedPeriod)
{
    ReminderSchedule schedule;
    schedule.SetNothingTimedMinutes(0);
    schedule.TimingChanged(At(0), false);
    EXPECT_EQ(schedule.Due(At(600)), Reminder::None);
    EXPECT_FALSE(schedule.NextDue());
    schedule.SetNothingTimedMinutes(30);
    EXPECT_EQ(schedule.Due(At(29)), Reminder::None);
    EXPECT_EQ(schedule.Due(At(30)), Reminder::NothingTimed);
    ASSERT_TRUE(schedule.NextDue());
    EXPECT_DOUBLE_EQ(*schedule.NextDue(), At(30));
    schedule.TimingChanged(At(31), true);
    schedule.SetLongRunHours(0);
    EXPECT_EQ(schedule.Due(At(10000)), Reminder::None);
}
} // namespace
