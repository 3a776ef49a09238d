#pragma once
// Notices that the user was away from the desk while an activity was being timed, and works out how much of the
// timed time fell into the absence.
//
// The user is away between the last input before a pause and the return (from the idle time the display server
// reports, the return being placed at the last look that still saw no input), or between locking the screen and
// unlocking it. A pause counts when it lasts at least
// the threshold and some of it was timed. The watch keeps a short log of what each tick credited, so that the
// time of an absence can be taken back exactly: only the part of each tick that lies within the absence.
//
// All times are TDateTime values from the program's clock; the caller passes "now", so tests pin it.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/TDateTime.h"

// One stretch of absence that the user is asked about.
struct AwayStretch
{
    TDateTime left = 0;     // the last input before the absence, or the moment the screen was locked
    TDateTime returned = 0; // the first input after it, or the moment the screen was unlocked
    int32_t day = 0;        // the record timed last during the absence
    std::string actNum;
};

// What a record received during an absence, as a fraction of a day.
struct AwayCredit
{
    int32_t day = 0;
    std::string actNum;
    double amount = 0;
};

class AwayWatch
{
public:
    // Minutes away before the user is asked; 0 or less switches the question off.
    void SetThresholdMinutes(int32_t minutes);
    int32_t ThresholdMinutes() const { return thresholdMinutes_; }

    // A tick at `now` added `amount` (a fraction of a day) to the record of this day and key; the tick stands for
    // the `amount` just before `now`.
    void Credited(TDateTime now, int32_t day, const std::string& actNum, double amount);

    // What is known of the user at `now`: milliseconds since the last input (nothing when no idle time can be
    // read) and whether the screen is locked. Returns the absence that just ended when the user should be asked
    // about it; while that question is open no other absence is reported.
    std::optional<AwayStretch> Observe(TDateTime now, std::optional<int64_t> idleMilliseconds, bool locked);

    // The open question, if any.
    const std::optional<AwayStretch>& Pending() const { return pending_; }
    // Closes the open question and returns what each record received within the absence, ticks after the return
    // (while the question was open) included only for their part before it.
    std::vector<AwayCredit> Settle();

private:
    struct Tick
    {
        TDateTime at;
        int32_t day;
        std::string actNum;
        double amount;
    };

    std::optional<AwayStretch> Ended(TDateTime left, TDateTime returned);
    std::vector<AwayCredit> CreditsWithin(TDateTime from, TDateTime to) const;
    void ForgetTicksBefore(TDateTime moment);

    int32_t thresholdMinutes_ = 15;
    std::optional<TDateTime> lastInput_;
    std::optional<TDateTime> lastLook_;
    bool locked_ = false;
    TDateTime lockedFrom_ = 0;
    std::optional<AwayStretch> pending_;
    std::deque<Tick> ticks_;
};
