/*
 * Gives the local date and time from the system clock, unless Pin has fixed a moment, which Now
 * returns until Unpin clears it.
 */
#include "platform/Clock.h"

#include <ctime>
#include <optional>

#include "platform/TDateTime.h"

namespace {
std::optional<TDateTime> pinnedNow;
}

TDateTime Clock::Now()
{
    if (pinnedNow)
        return *pinnedNow;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    // tm counts years from 1900 and months from 0; nanoseconds are cut to whole milliseconds.
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

void Clock::Pin(TDateTime now)
{
    pinnedNow = now;
}

void Clock::Unpin()
{
    pinnedNow.reset();
}
