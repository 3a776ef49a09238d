#include "store/DayRecordMerge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace {

constexpr uint32_t None = std::numeric_limits<uint32_t>::max();

// One side's records as the merge reads them: a list, a vector, or the base.
class Side
{
public:
    explicit Side(const TInfoList& list) : list_(&list) {}
    explicit Side(const std::vector<AInfo>& records) : records_(&records) {}
    explicit Side(const DayRecordBase& base) : base_(&base) {}

    std::size_t size() const { return list_ ? list_->size() : records_ ? records_->size() : base_->size(); }
    const AInfo& Record(std::size_t index) const { return list_ ? (*list_)[index] : (*records_)[index]; }
    const std::string* Key(std::size_t index) const
    {
        return base_ ? base_->KeyText(index) : &Record(index).ActNum.str();
    }

private:
    const TInfoList* list_ = nullptr;
    const std::vector<AInfo>* records_ = nullptr;
    const DayRecordBase* base_ = nullptr;
};

// A side's records by day: the runs of one day in the side's order. A file holds its days one after the other, so
// a day is one run or a few, and finding a day's records costs one look-up per run rather than per record.
class DayRuns
{
public:
    explicit DayRuns(const Side& side)
    {
        const std::size_t count = side.size();
        for (std::size_t i = 0; i < count; ++i)
            Add(static_cast<int32_t>(side.Record(i).Date), static_cast<uint32_t>(i), 1);
    }
    explicit DayRuns(const DayRecordBase& base)
    {
        uint32_t first = 0;
        for (const DayRecordBase::Run& run : base.Runs()) {
            Add(run.day, first, run.count);
            first += run.count;
        }
    }

    const std::vector<int32_t>& Days() const { return days_; }
    bool Has(int32_t day) const { return byDay_.count(day) != 0; }
    // The positions of the day's records, in order.
    void Gather(int32_t day, std::vector<uint32_t>& into) const
    {
        into.clear();
        const auto found = byDay_.find(day);
        if (found == byDay_.end())
            return;
        for (const Run& run : found->second)
            for (uint32_t i = 0; i < run.count; ++i)
                into.push_back(run.first + i);
    }

private:
    struct Run
    {
        uint32_t first;
        uint32_t count;
    };

    void Add(int32_t day, uint32_t first, uint32_t count)
    {
        if (last_ && day == lastDay_ && last_->back().first + last_->back().count == first) {
            last_->back().count += count;
            return;
        }
        const auto [found, added] = byDay_.try_emplace(day);
        if (added)
            days_.push_back(day);
        last_ = &found->second;
        lastDay_ = day;
        last_->push_back(Run{first, count});
    }

    std::unordered_map<int32_t, std::vector<Run>> byDay_;
    std::vector<int32_t> days_;
    std::vector<Run>* last_ = nullptr;
    int32_t lastDay_ = 0;
};

// One record as the sides hold it: its position on each side, or None.
struct Match
{
    uint32_t primary = None;
    uint32_t other = None;
    uint32_t base = None;
};

// Matches the records of one day: the n-th record of a key on one side with the n-th of that key on another.
// Sides that list the same keys in the same order, as nearly every day does, match by position.
void MatchDay(const Side& primary, const std::vector<uint32_t>& p, const Side& other, const std::vector<uint32_t>& o,
              const Side* base, const std::vector<uint32_t>& b, std::vector<Match>& matches)
{
    matches.clear();
    const auto sameKeys = [](const Side& x, const std::vector<uint32_t>& xs, const Side& y,
                             const std::vector<uint32_t>& ys) {
        if (xs.empty() || ys.empty())
            return true;
        if (xs.size() != ys.size())
            return false;
        for (std::size_t i = 0; i < xs.size(); ++i)
            if (x.Key(xs[i]) != y.Key(ys[i]))
                return false;
        return true;
    };
    if (sameKeys(primary, p, other, o) && (!base || (sameKeys(primary, p, *base, b) && sameKeys(other, o, *base, b)))) {
        const std::size_t count = std::max({p.size(), o.size(), b.size()});
        for (std::size_t i = 0; i < count; ++i)
            matches.push_back(Match{p.empty() ? None : p[i], o.empty() ? None : o[i], b.empty() ? None : b[i]});
        return;
    }
    // The n-th record of a key, found by key and n.
    struct Identity
    {
        const std::string* key;
        uint32_t nth;
        bool operator==(const Identity&) const = default;
    };
    struct IdentityHash
    {
        std::size_t operator()(const Identity& id) const { return std::hash<const void*>()(id.key) * 31u + id.nth; }
    };
    const auto identities = [](const Side& side, const std::vector<uint32_t>& positions) {
        std::unordered_map<const std::string*, uint32_t> seen;
        std::vector<Identity> result;
        result.reserve(positions.size());
        for (const uint32_t at : positions) {
            const std::string* key = side.Key(at);
            result.push_back(Identity{key, seen[key]++});
        }
        return result;
    };
    const std::vector<Identity> primaryIds = identities(primary, p);
    const std::vector<Identity> otherIds = identities(other, o);
    std::unordered_map<Identity, std::size_t, IdentityHash> index;
    for (std::size_t i = 0; i < p.size(); ++i) {
        index.emplace(primaryIds[i], matches.size());
        matches.push_back(Match{p[i], None, None});
    }
    for (std::size_t i = 0; i < o.size(); ++i) {
        const auto [found, added] = index.try_emplace(otherIds[i], matches.size());
        if (added)
            matches.push_back(Match{None, o[i], None});
        else
            matches[found->second].other = o[i];
    }
    if (!base)
        return;
    const std::vector<Identity> baseIds = identities(*base, b);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto [found, added] = index.try_emplace(baseIds[i], matches.size());
        if (added)
            matches.push_back(Match{None, None, b[i]});
        else
            matches[found->second].base = b[i];
    }
}

// Builds the result: the primary side's records changed in place, some removed, and the other side's records that
// the primary lacks appended in the other side's order.
class Result
{
public:
    Result(std::vector<AInfo> primary, RecordTails primaryTails)
    {
        merged_.records = std::move(primary);
        merged_.tails = std::move(primaryTails);
    }

    MergedDayRecords& Merged() { return merged_; }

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
        if (removed_.empty())
            removed_.assign(merged_.records.size(), false);
        removed_[at] = true;
        merged_.equalsDisk = false;
    }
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
        time = diskTime && mineTime ? std::max(0.0, was + (mine.TimeSpend - was) + (disk.TimeSpend - was))
               : mineTime           ? mine.TimeSpend
                                    : disk.TimeSpend;
        const uint32_t wasNote = base->NoteHash(basePosition);
        const bool diskNote = !sameNotes && HashNoteText(disk.Note) != wasNote;
        const bool mineNote = !sameNotes && HashNoteText(mine.Note) != wasNote;
        if (mineNote && !diskNote)
            note = &mine.Note;
        else if (mineNote && diskNote)
            collided = true;
    } else {
        // New on both sides: both computers seeded the day and timed it.
        time = mine.TimeSpend + disk.TimeSpend;
        if (disk.Note.empty())
            note = &mine.Note;
        else if (!mine.Note.empty() && !(mine.Note == disk.Note))
            collided = true;
    }
    if (collided) {
        joined = JoinNotes(mine.Note, disk.Note);
        result.Merged().noteCollisions.push_back(
            NoteCollision{static_cast<int32_t>(disk.Date), disk.ActNum.str(), mine.Note.str(), disk.Note.str()});
    }
    const TNoteText joinedNote = collided ? TNoteText(joined) : TNoteText();
    const TNoteText& merged = collided ? joinedNote : *note;
    result.Set(diskPosition, time, merged);
    if (!SameTime(time, mine.TimeSpend) || !(merged == mine.Note)) {
        result.Merged().changed.push_back(KeyOf(disk));
        ++result.Merged().taken;
    }
}

bool ChangedSinceBase(const AInfo& record, const DayRecordBase& base, uint32_t position)
{
    return !SameTime(record.TimeSpend, base.Time(position)) || HashNoteText(record.Note) != base.NoteHash(position);
}

// Walks the days of the primary side, then those only the other side has.
template <typename OnDay> void ForEachDay(const DayRuns& primary, const DayRuns& other, OnDay onDay)
{
    for (const int32_t day : primary.Days())
        onDay(day);
    for (const int32_t day : other.Days())
        if (!primary.Has(day))
            onDay(day);
}

} // namespace

bool SameTime(double a, double b)
{
    if (a == b)
        return true;
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= scale * 1e-13;
}

std::string JoinNotes(const std::string& first, const std::string& second)
{
    if (second.empty() || first == second)
        return first;
    if (first.empty())
        return second;
    // A note that an earlier merge already joined in comes back as one of the parts.
    const std::string_view joint = NoteJoint;
    const auto holdsPart = [&joint](std::string_view whole, std::string_view part) {
        for (std::size_t at = whole.find(part); at != std::string_view::npos; at = whole.find(part, at + 1)) {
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
    ForEachDay(diskDays, mineDays, [&](int32_t day) {
        diskDays.Gather(day, d);
        mineDays.Gather(day, m);
        baseDays.Gather(day, b);
        MatchDay(diskSide, d, mineSide, m, &baseSide, b, matches);
        for (const Match& match : matches) {
            if (match.primary != None && match.other != None) {
                MergeBoth(diskRecords[match.primary], mine[match.other], &base, match.base, match.primary, result);
            } else if (match.primary != None) {
                // Not in the lists: new on disk, or removed here.
                const AInfo& record = diskRecords[match.primary];
                if (match.base != None && !ChangedSinceBase(record, base, match.base)) {
                    result.Remove(match.primary);
                } else {
                    result.Merged().changed.push_back(KeyOf(record));
                    ++result.Merged().taken;
                }
            } else if (match.other != None) {
                // Not on disk: new here, or removed there.
                const AInfo& record = mine[match.other];
                if (match.base != None && !ChangedSinceBase(record, base, match.base)) {
                    result.Merged().changed.push_back(KeyOf(record));
                    ++result.Merged().taken;
                } else {
                    result.Append(match.other);
                }
            }
        }
    });
    return result.Finish(mineSide, mineTails);
}

MergedDayRecords MergeDayRecordCopy(const TInfoList& mine, const RecordTails& mineTails, const std::vector<AInfo>& copy)
{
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
        MatchDay(mineSide, m, copySide, c, nullptr, noBase, matches);
        for (const Match& match : matches) {
            if (match.primary != None && match.other != None) {
                const AInfo& kept = mineRecords[match.primary];
                const AInfo& other = copy[match.other];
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
    return result.Finish(copySide, {});
}
