#include "store/RecentWrites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "store/DayRecordMerge.h"

namespace {

// Which of its day's records with its key a record is: 0 for the first.
uint32_t NthOfKey(const TInfoList& records, std::size_t index)
{
    const AInfo& record = records[index];
    uint32_t nth = 0;
    for (const std::size_t at : records.IndicesOfDay(static_cast<int32_t>(record.Date))) {
        if (at == index)
            break;
        if (records[at].ActNum == record.ActNum)
            ++nth;
    }
    return nth;
}

// The position of the nth record of a day and key, or records.size().
std::size_t FindNth(const TInfoList& records, int32_t day, const TActivityKey& actNum, uint32_t nth)
{
    uint32_t seen = 0;
    for (const std::size_t at : records.IndicesOfDay(day))
        if (records[at].ActNum == actNum && seen++ == nth)
            return at;
    return records.size();
}

// Times that the clock and the corrections made are whole milliseconds: a sum of them is too, to the last digit.
double WholeMilliseconds(double time)
{
    constexpr double MillisecondsPerDay = 86400000.0;
    const double milliseconds = std::round(time * MillisecondsPerDay);
    return std::fabs(time * MillisecondsPerDay - milliseconds) < 1e-3 ? milliseconds / MillisecondsPerDay : time;
}

RecordChange ChangeOf(const TInfoList& records, std::size_t index)
{
    const AInfo& record = records[index];
    RecordChange change;
    change.day = static_cast<int32_t>(record.Date);
    change.actNum = record.ActNum;
    change.nth = NthOfKey(records, index);
    change.time = record.TimeSpend;
    change.note = record.Note.str();
    return change;
}

bool Differs(const AInfo& record, const DayRecordBase& base, std::size_t at)
{
    return !SameTime(record.TimeSpend, base.Time(at)) || HashNoteText(record.Note) != base.NoteHash(at);
}

void AddBaseSide(RecordChange& change, const DayRecordBase& base, std::size_t at)
{
    change.inBase = true;
    change.baseTime = base.Time(at);
    change.baseNoteHash = base.NoteHash(at);
}

// The lists hold the base's records in its order, as they do after a read or a write, perhaps with new ones after.
bool SameOrder(const DayRecordBase& base, const TInfoList& records)
{
    if (records.size() < base.size())
        return false;
    std::size_t at = 0;
    for (const DayRecordBase::Run& run : base.Runs())
        for (uint32_t i = 0; i < run.count; ++i, ++at)
            if (static_cast<int32_t>(records[at].Date) != run.day || &records[at].ActNum.str() != base.KeyText(at))
                return false;
    return true;
}

} // namespace

ChangesSinceBase FindChangesSinceBase(const DayRecordBase& base, const TInfoList& records)
{
    ChangesSinceBase result;
    if (SameOrder(base, records)) {
        for (std::size_t at = 0; at < base.size(); ++at) {
            if (!Differs(records[at], base, at))
                continue;
            RecordChange change = ChangeOf(records, at);
            AddBaseSide(change, base, at);
            result.changed.push_back(std::move(change));
        }
        for (std::size_t at = base.size(); at < records.size(); ++at)
            result.changed.push_back(ChangeOf(records, at));
        return result;
    }
    // Records moved or left: matched by day, key and which of that day's records with that key they are.
    using Identity = std::tuple<int32_t, const std::string*, uint32_t>;
    std::map<Identity, std::size_t> inBase;
    std::map<std::pair<int32_t, const std::string*>, uint32_t> seen;
    std::size_t at = 0;
    for (const DayRecordBase::Run& run : base.Runs())
        for (uint32_t i = 0; i < run.count; ++i, ++at)
            inBase.emplace(Identity{run.day, base.KeyText(at), seen[{run.day, base.KeyText(at)}]++}, at);
    seen.clear();
    for (std::size_t index = 0; index < records.size(); ++index) {
        const AInfo& record = records[index];
        const auto day = static_cast<int32_t>(record.Date);
        const std::string* key = &record.ActNum.str();
        const auto found = inBase.find(Identity{day, key, seen[{day, key}]++});
        if (found == inBase.end()) {
            result.changed.push_back(ChangeOf(records, index));
            continue;
        }
        const std::size_t basePosition = found->second;
        inBase.erase(found);
        if (!Differs(record, base, basePosition))
            continue;
        RecordChange change = ChangeOf(records, index);
        AddBaseSide(change, base, basePosition);
        result.changed.push_back(std::move(change));
    }
    result.removed = !inBase.empty();
    return result;
}

std::vector<RecordKey> AddChangesBack(const std::vector<RecordChange>& changes, TInfoList& records)
{
    std::vector<RecordKey> touched;
    for (const RecordChange& change : changes) {
        const std::size_t at = FindNth(records, change.day, change.actNum, change.nth);
        if (at == records.size()) {
            AInfo record;
            record.Date = change.day;
            record.ActNum = change.actNum;
            record.TimeSpend = change.time;
            record.Note = change.note;
            records.Add(std::move(record));
            touched.push_back(RecordKey{change.day, change.actNum.str()});
            continue;
        }
        const AInfo& record = records[at];
        const double added = change.time - (change.inBase ? change.baseTime : 0.0);
        const double time = WholeMilliseconds(std::max(0.0, record.TimeSpend + added));
        std::string note = record.Note.str();
        const uint32_t writtenNote = HashNoteText(change.note);
        if (writtenNote != change.baseNoteHash && change.note != note) {
            // The write changed the note: it stands, unless the record has since got a note of its own.
            note = HashNoteText(note) == change.baseNoteHash ? change.note : JoinNotes(change.note, note);
        }
        if (SameTime(time, record.TimeSpend) && note == record.Note.str())
            continue;
        records.SetTimeAndNote(at, time, note);
        touched.push_back(RecordKey{change.day, change.actNum.str()});
    }
    return touched;
}

void RecentWrites::Remember(const FileIdentity& written, std::vector<RecordChange> changes)
{
    if (writes_.size() == Kept)
        writes_.pop_front();
    writes_.push_back(Write{written, std::move(changes)});
}

const std::vector<RecordChange>* RecentWrites::Find(const FileIdentity& file) const
{
    for (const Write& write : writes_)
        if (write.identity == file)
            return &write.changes;
    return nullptr;
}

void RecentWrites::Forget(const FileIdentity& file)
{
    std::erase_if(writes_, [&file](const Write& write) { return write.identity == file; });
}
