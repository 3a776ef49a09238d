/*
 * Keeps the last idle answer and adds the time elapsed since it arrived.
 */
#include "forms/AskedIdleSource.h"

#include <cmath>

#include "platform/AsciiText.h"
#include "platform/Clock.h"

std::optional<int64_t> AskedIdleSource::IdleMilliseconds()
{
    if (!idle_)
        return std::nullopt;
    // Elapsed milliseconds, floored at zero; an answer of 5000 read 2 s later gives 7000.
    const int64_t since = std::llround((Clock::Now() - answeredAt_) * static_cast<double>(MsPerDay));
    return *idle_ + std::max<int64_t>(since, 0);
}

void AskedIdleSource::Answer(std::optional<int64_t> idleMilliseconds)
{
    asking_ = false;
    idle_ = idleMilliseconds;
    answeredAt_ = Clock::Now();
    // The signal carries only whether a value came, not the value itself.
    emit Answered(idleMilliseconds.has_value());
}
