#include "platform/AwayWatch.h"

#include <algorithm>
#include <cmath>

#include "platform/AsciiText.h"

namespace {

int64_t Milliseconds(double days)
{
    return std::llround(days * static_cast<double>(MsPerDay));
}
} // namespace

void AwayWatch::SetThresholdMinutes(int32_t minutes)
{
    thresholdMinutes_ = minutes;
}

void AwayWatch::Credited(TDateTime now, int32_t day, const std::string& actNum, double amount)
{
    if (amount > 0)
        ticks_.push_back({now, day, actNum, amount});
}

std::optional<AwayStretch> AwayWatch::Observe(TDateTime now, std::optional<int64_t> idleMilliseconds, bool locked)
{
    // The last input as the display server reports it; without an idle time only the lock tells.
    std::optional<TDateTime> input;
    if (idleMilliseconds)
        input = now - static_cast<double>(std::max<int64_t>(*idleMilliseconds, 0)) / static_cast<double>(MsPerDay);

    if (locked) {
        if (!locked_) {
            // Locking by a timeout comes after the user has long gone: the absence began with the last input.
            locked_ = true;
            lockedFrom_ = std::min(now, input.value_or(now));
        }
        return std::nullopt;
    }
    if (locked_) {
        // Input on the lock screen resets the idle time: the unlock itself is the return.
        locked_ = false;
        lastInput_ = now;
        lastLook_ = now;
        return Ended(lockedFrom_, now);
    }
    if (!input)
        return std::nullopt;
    std::optional<AwayStretch> stretch;
    if (lastInput_ && *input > *lastInput_) {
        // The user came back somewhere after the previous look, which still saw nobody. Counting the absence up
        // to that look never takes back time the user was there.
        const TDateTime returned = std::clamp(lastLook_.value_or(*input), *lastInput_, *input);
        stretch = Ended(*lastInput_, returned);
    }
    lastInput_ = lastInput_ ? std::max(*input, *lastInput_) : *input;
    lastLook_ = now;
    // Ticks before the last input were timed while the user was there; they are never taken back.
    ForgetTicksBefore(pending_ ? std::min(pending_->left, *lastInput_) : *lastInput_);
    return stretch;
}

std::optional<AwayStretch> AwayWatch::Ended(TDateTime left, TDateTime returned)
{
    if (pending_ || thresholdMinutes_ <= 0)
        return std::nullopt;
    if (Milliseconds(returned - left) < int64_t{thresholdMinutes_} * 60000)
        return std::nullopt;
    const std::vector<AwayCredit> credits = CreditsWithin(left, returned);
    if (credits.empty())
        return std::nullopt; // nothing was timed meanwhile: nothing to ask
    pending_ = AwayStretch{left, returned, credits.back().day, credits.back().actNum};
    return pending_;
}

std::vector<AwayCredit> AwayWatch::Settle()
{
    if (!pending_)
        return {};
    std::vector<AwayCredit> credits = CreditsWithin(pending_->left, pending_->returned);
    ForgetTicksBefore(pending_->returned);
    pending_.reset();
    return credits;
}

std::vector<AwayCredit> AwayWatch::CreditsWithin(TDateTime from, TDateTime to) const
{
    struct Sum
    {
        int32_t day;
        const std::string* actNum;
        int64_t milliseconds;
    };
    std::vector<Sum> sums;
    for (const Tick& tick : ticks_) {
        // The tick stands for the time just before it; only its overlap with the absence counts.
        const int64_t overlap =
            std::min(Milliseconds(std::min(tick.at, to)) - Milliseconds(std::max(tick.at - tick.amount, from)),
                     Milliseconds(tick.amount));
        if (overlap <= 0)
            continue;
        auto same = std::find_if(sums.begin(), sums.end(),
                                 [&tick](const Sum& sum) { return sum.day == tick.day && *sum.actNum == tick.actNum; });
        if (same == sums.end())
            sums.push_back({tick.day, &tick.actNum, overlap});
        else
            same->milliseconds += overlap;
    }
    // Records hold whole seconds; a part of a second is left rather than take back more than the absence.
    std::vector<AwayCredit> credits;
    for (const Sum& sum : sums)
        if (sum.milliseconds >= 1000)
            credits.push_back({sum.day, *sum.actNum,
                               static_cast<double>(sum.milliseconds / 1000 * 1000) / static_cast<double>(MsPerDay)});
    return credits;
}

void AwayWatch::ForgetTicksBefore(TDateTime moment)
{
    while (!ticks_.empty() && ticks_.front().at <= moment)
        ticks_.pop_front();
}
