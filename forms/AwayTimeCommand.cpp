/*
 * Undo step that takes credited time away back out of day records. Redo subtracts each credit
 * through Shift and stores the negation of what actually changed, so undo adds back exactly that.
 * Shift works in whole milliseconds, floors results at zero and skips missing records. It also
 * puts the earlier times back if saving fails.
 */
#include "forms/AwayTimeCommand.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/TextContexts.h"
#include "platform/AsciiText.h"
#include "store/DiskMerge.h"

namespace {
int64_t Milliseconds(TDateTime days)
{
    return std::llround(days * static_cast<double>(MsPerDay));
}
} // namespace

AwayTimeCommand::AwayTimeCommand(UndoableData& data, std::vector<AwayCredit> credits)
    : DataCommand(data, UndoText::tr("discarding the time away")), credits_(std::move(credits))
{}

void AwayTimeCommand::redo()
{
    if (Dropped())
        return;
    std::vector<TDateTime> changes;
    for (const AwayCredit& credit : credits_)
        changes.push_back(-credit.amount);
    // The amounts actually taken may be less than the credits: crediting 10 min against a record
    // now at 6 min brings it to 0, so undo adds back 6 min, not 10.
    std::vector<TDateTime> made = Shift(changes);
    for (TDateTime& change : made)
        change = -change;
    taken_ = std::move(made);
}

void AwayTimeCommand::undo()
{
    if (Dropped())
        return;
    Shift(taken_);
}

std::vector<TDateTime> AwayTimeCommand::Shift(const std::vector<TDateTime>& changes)
{
    // Only pairs present in both lists are shifted, so a shorter list limits the work.
    const std::size_t n = std::min(credits_.size(), changes.size());
    std::vector<TDateTime> before;
    // Times captured before the change, for the restore lambda.
    for (std::size_t i = 0; i < n; ++i)
        before.push_back(RecordTime(credits_[i].day, credits_[i].actNum));
    std::vector<TDateTime> made(n, 0);
    ChangeThenSave(
        [&] {
            for (std::size_t i = 0; i < n; ++i) {
                const AwayCredit& credit = credits_[i];
                if (!data_.Record(credit.day, credit.actNum))
                    continue;
                // Never below zero, should the time have been corrected by hand meanwhile.
                const TDateTime was = RecordTime(credit.day, credit.actNum);
                // The sum is done in milliseconds so rounding cannot leave a small negative
                // remainder.
                const TDateTime after =
                    static_cast<double>(std::max<int64_t>(Milliseconds(was) + Milliseconds(changes[i]), 0)) /
                    static_cast<double>(MsPerDay);
                SetRecordTime(credit.day, credit.actNum, after);
                made[i] = after - was;
            }
        },
        [this] { data_.SaveRecords(); },
        [&] {
            // Restores in reverse order, skipping records that no longer exist.
            for (std::size_t i = n; i-- > 0;)
                if (data_.Record(credits_[i].day, credits_[i].actNum))
                    SetRecordTime(credits_[i].day, credits_[i].actNum, before[i]);
        });
    return made;
}

bool AwayTimeCommand::TouchedBy(const MergeReport& report) const
{
    // Any credited day and key touched by the merge makes this step affected.
    return std::any_of(credits_.begin(), credits_.end(),
                       [&report](const AwayCredit& credit) { return report.TouchesRecord(credit.day, credit.actNum); });
}
