#include "store/RecentWrites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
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
    change.position = static_cast<uint32_t>(index);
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
        result.inOrder = true;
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
    // Records moved or left (after expiry, or a merge): matched day by day, the nth record of a key on one side
    // with the nth of that key on the other. Only one day's records are looked up at a time.
    struct Span
    {
        std::size_t first;
        uint32_t count;
    };
    std::unordered_map<int32_t, std::vector<Span>> baseDays;
    std::size_t at = 0;
    for (const DayRecordBase::Run& run : base.Runs()) {
        baseDays[run.day].push_back(Span{at, run.count});
        at += run.count;
    }
    std::size_t matched = 0;
    std::unordered_set<int32_t> daysDone;
    std::unordered_map<const std::string*, std::deque<std::size_t>> baseOfKey;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const auto day = static_cast<int32_t>(records[index].Date);
        if (!daysDone.insert(day).second)
            continue;
        baseOfKey.clear();
        if (const auto found = baseDays.find(day); found != baseDays.end())
            for (const Span& span : found->second)
                for (std::size_t position = span.first; position < span.first + span.count; ++position)
                    baseOfKey[base.KeyText(position)].push_back(position);
        for (const std::size_t listAt : records.IndicesOfDay(day)) {
            const AInfo& record = records[listAt];
            const auto found = baseOfKey.find(&record.ActNum.str());
            if (found == baseOfKey.end() || found->second.empty()) {
                result.changed.push_back(ChangeOf(records, listAt));
                continue;
            }
            const std::size_t basePosition = found->second.front();
            found->second.pop_front();
            ++matched;
            if (!Differs(record, base, basePosition))
                continue;
            RecordChange change = ChangeOf(records, listAt);
            AddBaseSide(change, base, basePosition);
            result.changed.push_back(std::move(change));
        }
    }
    result.removed = matched < base.size();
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

void RecentWrites::Remember(const FileIdentity& written, std::vector<RecordChange> changes, bool startsChain)
{
    if (writes_.size() == Kept)
        writes_.pop_front();
    writes_.push_back(Write{written, std::move(changes), startsChain, {}, false});
}

const std::vector<RecordChange>* RecentWrites::Find(const FileIdentity& file) const
{
    for (const Write& write : writes_)
        if (write.identity == file)
            return write.replaced ? &write.displaced : &write.changes;
    return nullptr;
}

void RecentWrites::OtherVersionArrived(const FileIdentity& replaced, const std::vector<AInfo>& theirs)
{
    std::size_t last = writes_.size();
    for (std::size_t i = 0; i < writes_.size(); ++i)
        if (writes_[i].identity == replaced)
            last = i;
    if (last == writes_.size())
        return;
    std::size_t first = last;
    while (first > 0 && !writes_[first].startsChain)
        --first;
    Write& displacedWrite = writes_[last];
    displacedWrite.replaced = true;
    displacedWrite.displaced = writes_[last].changes;
    if (first == last)
        return;

    // Every record the chain changed, with its value after each write of the chain (index 0: before the chain).
    struct Track
    {
        int32_t day;
        TActivityKey actNum;
        uint32_t nth;
        std::vector<std::optional<double>> times;
        std::vector<uint32_t> noteHashes;
        std::vector<std::string> notes; // as written, where a write changed it
        std::vector<bool> changedBy;
    };
    const std::size_t count = last - first + 1;
    std::vector<Track> tracks;
    std::map<std::tuple<int32_t, const std::string*, uint32_t>, std::size_t> trackOf;
    for (std::size_t w = 0; w < count; ++w) {
        for (const RecordChange& change : writes_[first + w].changes) {
            const auto key = std::make_tuple(change.day, &change.actNum.str(), change.nth);
            auto [found, added] = trackOf.try_emplace(key, tracks.size());
            if (added) {
                Track track{change.day, change.actNum, change.nth, {}, {}, {}, {}};
                track.times.assign(count + 1, std::nullopt);
                track.noteHashes.assign(count + 1, 0);
                track.notes.assign(count + 1, {});
                track.changedBy.assign(count + 1, false);
                // Before this write, the record was as its base held it, back to the chain's start.
                for (std::size_t before = 0; before <= w; ++before) {
                    if (change.inBase)
                        track.times[before] = change.baseTime;
                    track.noteHashes[before] = change.baseNoteHash;
                }
                tracks.push_back(std::move(track));
            }
            Track& track = tracks[found->second];
            for (std::size_t after = w + 1; after <= count; ++after) {
                track.times[after] = change.time;
                track.noteHashes[after] = HashNoteText(change.note);
                track.notes[after] = change.note;
            }
            track.changedBy[w + 1] = true;
        }
    }
    // Their value of each such record.
    std::vector<std::optional<double>> theirTimes(tracks.size());
    std::map<std::pair<int32_t, const std::string*>, uint32_t> seen;
    for (const AInfo& record : theirs) {
        const auto day = static_cast<int32_t>(record.Date);
        const std::string* key = &record.ActNum.str();
        const uint32_t nth = seen[{day, key}]++;
        const auto found = trackOf.find(std::make_tuple(day, key, nth));
        if (found != trackOf.end())
            theirTimes[found->second] = record.TimeSpend;
    }
    // How many of the chain's writes their version holds: the count whose values it shows most often. Records both
    // sides changed match none; on a tie the most writes count as held, so that nothing is added twice.
    std::size_t held = 0;
    std::size_t bestMatches = 0;
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t matches = 0;
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            const std::optional<double>& ours = tracks[t].times[k];
            const std::optional<double>& theirsTime = theirTimes[t];
            if (ours.has_value() == theirsTime.has_value() && (!ours || SameTime(*ours, *theirsTime)))
                ++matches;
        }
        if (matches >= bestMatches) {
            bestMatches = matches;
            held = k;
        }
    }
    // What the writes after those changed, from the values after the last one held.
    std::vector<RecordChange> missing;
    for (const Track& track : tracks) {
        bool changedAfter = false;
        std::string note;
        bool noteChanged = false;
        for (std::size_t w = held + 1; w <= count; ++w) {
            if (!track.changedBy[w])
                continue;
            changedAfter = true;
            if (track.noteHashes[w] != track.noteHashes[w - 1]) {
                note = track.notes[w];
                noteChanged = true;
            }
        }
        if (!changedAfter)
            continue;
        RecordChange change;
        change.day = track.day;
        change.actNum = track.actNum;
        change.nth = track.nth;
        change.inBase = track.times[held].has_value();
        change.baseTime = track.times[held].value_or(0.0);
        change.baseNoteHash = track.noteHashes[held];
        change.time = track.times[count].value_or(0.0);
        change.note = noteChanged ? note : std::string();
        if (!noteChanged)
            change.baseNoteHash = HashNoteText(change.note);
        missing.push_back(std::move(change));
    }
    displacedWrite.displaced = std::move(missing);
}

void RecentWrites::Forget(const FileIdentity& file)
{
    std::erase_if(writes_, [&file](const Write& write) { return write.identity == file; });
}
