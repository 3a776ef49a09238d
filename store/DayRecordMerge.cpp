/*
 * Merges the day record list with the file's version on disk: three-way against the base read
 * earlier (MergeDayRecords), or two-way against a copy that has no base (MergeDayRecordCopy). Both
 * pair each day's records through DayRecordMatching, settle each pair or lone record, and collect
 * the edits in a Result built on the primary side's records. Finish then compacts the removals and
 * appends the other side's new records. changed and taken count each record whose outcome differs
 * from this program's list.
 */
#include "store/DayRecordMerge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "store/DayRecordMatching.h"

using namespace DayRecordMatching;

namespace {

// Builds the result: the primary side's records changed in place, some removed, and the other side's records that
// the primary lacks appended in the other side's order.
class Result
{
public:
    // The primary records and tails belong to the result from here on, and Finish hands them back.
    Result(std::vector<AInfo> primary, RecordTails primaryTails)
    {
        merged_.records = std::move(primary);
        merged_.tails = std::move(primaryTails);
    }

    MergedDayRecords& Merged() { return merged_; }

    // equalsDisk is cleared only when a field really changes, and a time within SameTime's
    // tolerance counts as unchanged.
    void Set(uint32_t at, double time, const TNoteText& note)
    {
        AInfo& record = merged_.records[at];
        if (!SameTime(record.TimeSpend, time)) {
            record.TimeSpend = time;
            merged_.equalsDisk = false;
        }
        if (!(record.Note == note)) {
            record.Note = note;
            merged_.equalsDisk = false;
        }
    }
    void Remove(uint32_t at)
    {
        // The removed flags are made on the first removal, so a merge that removes nothing never
        // allocates them.
        if (removed_.empty())
            removed_.assign(merged_.records.size(), false);
        removed_[at] = true;
        merged_.equalsDisk = false;
    }
    // Only the other side's position is kept; the record itself is copied in Finish.
    void Append(uint32_t otherPosition) { appended_.push_back(otherPosition); }

    // Takes out what was removed and adds what was appended, with their tails.
    MergedDayRecords Finish(const Side& other, const RecordTails& otherTails)
    {
        std::vector<AInfo>& records = merged_.records;
        if (!removed_.empty()) {
            RecordTails kept;
            auto tail = merged_.tails.begin();
            std::size_t to = 0;
            for (std::size_t from = 0; from < records.size(); ++from) {
                // Tails must be in ascending position, because one iterator walks them with the
                // records. A removed record's tail is passed over and dropped, and a kept one
                // moves with its record to its new position.
                while (tail != merged_.tails.end() && tail->first < from)
                    ++tail;
                if (removed_[from])
                    continue;
                if (tail != merged_.tails.end() && tail->first == from)
                    kept.emplace_back(to, std::move(tail->second));
                if (to != from)
                    records[to] = std::move(records[from]);
                ++to;
            }
            records.resize(to);
            merged_.tails = std::move(kept);
        }
        if (!appended_.empty()) {
            merged_.equalsDisk = false;
            // Sorting restores the other side's order, whatever order the days came in, and lets
            // the tail scan move only forward. Those tails are copied, not moved.
            std::sort(appended_.begin(), appended_.end());
            auto tail = otherTails.begin();
            for (const uint32_t at : appended_) {
                while (tail != otherTails.end() && tail->first < at)
                    ++tail;
                if (tail != otherTails.end() && tail->first == at)
                    merged_.tails.emplace_back(records.size(), tail->second);
                records.push_back(other.Record(at));
            }
        }
        // merged_ is moved out, so Finish serves once.
        return std::move(merged_);
    }

private:
    MergedDayRecords merged_;
    std::vector<bool> removed_;
    std::vector<uint32_t> appended_;
};

RecordKey KeyOf(const AInfo& record)
{
    return RecordKey{static_cast<int32_t>(record.Date), record.ActNum.str()};
}

// The merge of one record present in both versions of a three-way merge, given what changed on each side.
void MergeBoth(const AInfo& disk, const AInfo& mine, const DayRecordBase* base, uint32_t basePosition,
               uint32_t diskPosition, Result& result)
{
    // disk is the record at diskPosition inside result itself, so a note taken from disk leaves
    // that record as it is.
    double time;
    const TNoteText* note = &disk.Note;
    std::string joined;
    bool collided = false;
    if (basePosition != None) {
        const double was = base->Time(basePosition);
        const bool diskTime = !SameTime(disk.TimeSpend, was);
        const bool mineTime = !SameTime(mine.TimeSpend, was);
        const bool sameNotes = mine.Note == disk.Note;
        // Nearly every record: left alone on both sides.
        if (!diskTime && !mineTime && sameNotes)
            return;
        // When both sides changed the time, both deltas are added to the base, never below zero:
        // base 60, mine 90 and disk 75 give 60 + 30 + 15 = 105. When one side changed it, that
        // side's time wins; otherwise disk's time stays, and it matches the base.
        time = diskTime && mineTime ? std::max(0.0, was + (mine.TimeSpend - was) + (disk.TimeSpend - was))
               : mineTime           ? mine.TimeSpend
                                    : disk.TimeSpend;
        const uint32_t wasNote = base->NoteHash(basePosition);
        // Only differing notes are hashed. Disk keeps its note unless only mine changed it, and
        // when both did, the notes are joined.
        const bool diskNote = !sameNotes && HashNoteText(disk.Note) != wasNote;
        const bool mineNote = !sameNotes && HashNoteText(mine.Note) != wasNote;
        if (mineNote && !diskNote)
            note = &mine.Note;
        else if (mineNote && diskNote)
            collided = true;
    } else {
        // New on both sides: both computers seeded the day and timed it.
        time = mine.TimeSpend + disk.TimeSpend;
        // With no base the times were added above, so 30 and 45 give 75. An empty disk note gives
        // way to mine, and two different non-empty notes collide.
        if (disk.Note.empty())
            note = &mine.Note;
        else if (!mine.Note.empty() && !(mine.Note == disk.Note))
            collided = true;
    }
    if (collided) {
        // The joined text puts mine first, and the collision keeps both original texts with the
        // record's day and key.
        joined = JoinNotes(mine.Note, disk.Note);
        result.Merged().noteCollisions.push_back(
            NoteCollision{static_cast<int32_t>(disk.Date), disk.ActNum.str(), mine.Note.str(), disk.Note.str()});
    }
    const TNoteText joinedNote = collided ? TNoteText(joined) : TNoteText();
    const TNoteText& merged = collided ? joinedNote : *note;
    result.Set(diskPosition, time, merged);
    // The record counts as taken only when the outcome differs from this program's own record.
    if (!SameTime(time, mine.TimeSpend) || !(merged == mine.Note)) {
        result.Merged().changed.push_back(KeyOf(disk));
        ++result.Merged().taken;
    }
}

bool ChangedSinceBase(const AInfo& record, const DayRecordBase& base, uint32_t position)
{
    // Notes are compared through hashes, since the base keeps no note text.
    return !SameTime(record.TimeSpend, base.Time(position)) || HashNoteText(record.Note) != base.NoteHash(position);
}

} // namespace

bool SameTime(double a, double b)
{
    if (a == b)
        return true;
    // The tolerance is relative, with 1 as the least scale: 3600 and 3600 + 1e-10 differ by less
    // than 3600 × 1e-13 = 3.6e-10, so they count as the same.
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= scale * 1e-13;
}

std::string JoinNotes(const std::string& first, const std::string& second)
{
    // An empty or equal second note adds nothing, and an empty first note yields the second.
    if (second.empty() || first == second)
        return first;
    if (first.empty())
        return second;
    // A note that an earlier merge already joined in comes back as one of the parts.
    const std::string_view joint = NoteJoint;
    const auto holdsPart = [&joint](std::string_view whole, std::string_view part) {
        for (std::size_t at = whole.find(part); at != std::string_view::npos; at = whole.find(part, at + 1)) {
            // A find counts only as a whole part, with a text end or NoteJoint on each side. So x
            // joined with the earlier result "x, NoteJoint, y" gives that result unchanged, while
            // x inside a longer word does not count.
            const bool starts = at == 0 || whole.substr(0, at).ends_with(joint);
            const bool ends = at + part.size() == whole.size() || whole.substr(at + part.size()).starts_with(joint);
            if (starts && ends)
                return true;
        }
        return false;
    };
    if (holdsPart(first, second))
        return first;
    if (holdsPart(second, first))
        return second;
    return first + NoteJoint + second;
}

MergedDayRecords MergeDayRecords(const DayRecordBase& base, const TInfoList& mine, const RecordTails& mineTails,
                                 std::vector<AInfo> disk, RecordTails diskTails)
{
    // Disk is the primary side: its records change in place, and records from this list are added
    // only where disk lacks them.
    Result result(std::move(disk), std::move(diskTails));
    const std::vector<AInfo>& diskRecords = result.Merged().records;
    const Side diskSide(diskRecords);
    const Side mineSide(mine);
    const Side baseSide(base);
    const DayRuns diskDays(diskSide);
    const DayRuns mineDays(mineSide);
    const DayRuns baseDays(base);
    std::vector<uint32_t> d, m, b;
    std::vector<Match> matches;
    // Days are walked in disk order, then the days only this list has. A day missing from a side
    // gathers nothing there.
    ForEachDay(diskDays, mineDays, [&](int32_t day) {
        diskDays.Gather(day, d);
        mineDays.Gather(day, m);
        baseDays.Gather(day, b);
        MatchDay(diskSide, d, mineSide, m, &baseSide, b, matches);
        // A match with only a base position was removed on both sides and needs nothing.
        for (const Match& match : matches) {
            if (match.primary != None && match.other != None) {
                MergeBoth(diskRecords[match.primary], mine[match.other], &base, match.base, match.primary, result);
            } else if (match.primary != None) {
                // Not in the lists: new on disk, or removed here.
                const AInfo& record = diskRecords[match.primary];
                // The record is on disk but not here. If it is unchanged since the base, it was
                // removed here and goes. Otherwise it is new on disk or changed there, so it stays
                // and differs from this list.
                if (match.base != None && !ChangedSinceBase(record, base, match.base)) {
                    result.Remove(match.primary);
                } else {
                    result.Merged().changed.push_back(KeyOf(record));
                    ++result.Merged().taken;
                }
            } else if (match.other != None) {
                // Not on disk: new here, or removed there.
                const AInfo& record = mine[match.other];
                // The record is here but not on disk. If it is unchanged since the base, disk
                // removed it, so it is left out and counted as taken. Otherwise it is new here or
                // changed here, and it is appended.
                if (match.base != None && !ChangedSinceBase(record, base, match.base)) {
                    result.Merged().changed.push_back(KeyOf(record));
                    ++result.Merged().taken;
                } else {
                    result.Append(match.other);
                }
            }
        }
    });
    // Appended records come from this list, with their tails.
    return result.Finish(mineSide, mineTails);
}

MergedDayRecords MergeDayRecordCopy(const TInfoList& mine, const RecordTails& mineTails, const std::vector<AInfo>& copy)
{
    // The list is copied into a vector so that it can be the Result's primary side and change in
    // place.
    std::vector<AInfo> records;
    records.reserve(mine.size());
    for (const AInfo& record : mine)
        records.push_back(record);
    Result result(std::move(records), mineTails);
    const std::vector<AInfo>& mineRecords = result.Merged().records;
    const Side mineSide(mineRecords);
    const Side copySide(copy);
    const DayRuns mineDays(mineSide);
    const DayRuns copyDays(copySide);
    std::vector<uint32_t> m, c;
    const std::vector<uint32_t> noBase;
    std::vector<Match> matches;
    ForEachDay(mineDays, copyDays, [&](int32_t day) {
        mineDays.Gather(day, m);
        copyDays.Gather(day, c);
        // With no base, MatchDay gets nullptr and an empty base list.
        MatchDay(mineSide, m, copySide, c, nullptr, noBase, matches);
        for (const Match& match : matches) {
            if (match.primary != None && match.other != None) {
                const AInfo& kept = mineRecords[match.primary];
                const AInfo& other = copy[match.other];
                // Paired records keep the larger time and both notes, so 40 and 55 give 55. A
                // record is touched only when this changes it.
                const double time = std::max(kept.TimeSpend, other.TimeSpend);
                const TNoteText note(JoinNotes(kept.Note, other.Note));
                if (!SameTime(time, kept.TimeSpend) || !(note == kept.Note)) {
                    result.Merged().changed.push_back(KeyOf(kept));
                    ++result.Merged().taken;
                    result.Set(match.primary, time, note);
                }
            } else if (match.other != None) {
                result.Merged().changed.push_back(KeyOf(copy[match.other]));
                ++result.Merged().taken;
                result.Append(match.other);
            }
        }
    });
    // Appended copy records carry no tails.
    return result.Finish(copySide, {});
}
