#include "store/DayRecordFile.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "store/ArchiveJournal.h"
#include "store/DataFileReplacement.h"
#include "store/DataFileState.h"
#include "store/DayRecordParser.h"
#include "store/DaySeeding.h"
#include "store/DiskState.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

namespace {

// The expired records of a reading as day record lines, with whatever followed their fields.
std::string ExpiredLines(const DayRecordsRead& read)
{
    const char decimalSeparator = UserFormats().DecimalSeparator;
    std::string lines;
    auto tail = read.tails.begin();
    for (const std::size_t index : read.expired) {
        while (tail != read.tails.end() && tail->first < index)
            ++tail;
        AppendInfoFields(lines, read.records[index], decimalSeparator);
        if (tail != read.tails.end() && tail->first == index)
            lines += tail->second;
        lines += LineEnd;
    }
    return lines;
}

// Drops the expired records of a reading; the tails of the others follow them to their new positions.
void TakeOutExpired(DayRecordsRead& read)
{
    if (read.expired.empty())
        return;
    std::vector<AInfo>& records = read.records;
    std::vector<std::pair<std::size_t, std::string>> keptTails;
    std::size_t kept = 0;
    auto expired = read.expired.begin();
    auto tail = read.tails.begin();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool hasTail = tail != read.tails.end() && tail->first == i;
        if (expired != read.expired.end() && *expired == i) {
            ++expired;
            tail += hasTail;
            continue;
        }
        if (hasTail)
            keptTails.emplace_back(kept, std::move((tail++)->second));
        if (kept != i)
            records[kept] = std::move(records[i]);
        ++kept;
    }
    records.resize(kept);
    read.tails = std::move(keptTails);
    read.expired.clear();
    read.dayRuns.clear();
}

// The records of a reading become InfoList.
void Install(DayRecordsRead& read)
{
    if (read.dayRuns.empty()) {
        JoinLaterRecords(read);
        InfoList.Assign(std::move(read.records));
    } else {
        InfoList.Assign(std::move(read.records), read.dayRuns, std::move(read.laterRecords));
    }
    DayRecordFileState.recordTails = std::move(read.tails);
}

} // namespace

void SaveInfo()
{
    // Another program may have changed the file since it was read or written: its records are merged in first.
    // Nor is a version written over that another program puts in place while this one is being written: it is
    // merged as well, and the save goes again.
    const MergeNotices notices;
    const auto writeLines = [](LineWriter& lines) { WriteInfoLines(lines, InfoList, DayRecordFileState.recordTails); };
    const KnownDataFile file{MergeDayRecordsBeforeSave, KnownDayRecordFile, DayRecordFileLeftAlone};
    if (const auto written = SaveOverKnownFile(DayRecordFileName, DayRecordFileState, file, writeLines))
        RememberDayRecordsWritten(Paths::DataFile(DayRecordFileName), *written);
}

void LoadInfo(int32_t day, const std::string& autoDeleteDaysText, bool archive)
{
    // 1. The records, read a block at a time without changing any file or list. An empty list lends its storage,
    // which spares the system handing out fresh memory for every reload; a list with records stays whole until
    // the reading has succeeded. The room is a guess from the file's size (lines are rarely shorter), with the
    // day's seeded records too, so that seeding does not move the whole list; the list grows past it if needed.
    const MergeNotices notices;
    ForgetDayRecordFile();
    FileIdentity dayFile;
    DayRecordsRead read = ReadDataFileBy(DayRecordFileName, DayRecordFileState, [&](const std::string& path) {
        DataFileReader file(path);
        dayFile = file.Identity();
        std::vector<AInfo> storage = InfoList.empty() ? InfoList.Release() : std::vector<AInfo>();
        storage.reserve(DayRecordRoomFor(dayFile.size) + ActDescList.size());
        return ReadDayRecords(file, day, autoDeleteDaysText, std::move(storage));
    });
    KeepTextAfterEnd(DayRecordFileState, read.afterEnd, read.endMarkLine);
    // What the file held, expiring records and all, is what a later merge measures both sides' changes from.
    RememberDayRecordsRead(Paths::DataFile(DayRecordFileName), dayFile, read.records, read.laterRecords);
    ExpiredList.clear();
    // Expired records are taken out by moving the others up, which needs them in one block.
    if (!read.expired.empty())
        JoinLaterRecords(read);

    // An archiving that an earlier run left unfinished is finished first. While it cannot be, this load archives
    // nothing: the expired records stay in the day record file.
    std::string archiveError;
    try {
        FinishPendingArchive(dayFile);
    } catch (const std::exception& error) {
        archiveError = error.what();
    }

    if (read.firstLineWithTail != 0)
        NoteUnreadLine(DayRecordFileState, read.firstLineWithTail);
    if (read.error) {
        // The records read so far stay loaded; the old ones among them and every line from the failing one on
        // are kept for the next save. Nothing is archived or seeded.
        DayRecordFileState.unreadLines = ExpiredLines(read);
        TakeOutExpired(read);
        KeepUnreadLines(DayRecordFileState, read.unread);
        Install(read);
        std::rethrow_exception(read.error);
    }

    // 2. Archiving, when asked for and possible: the expired lines go into the journal first. When the journal
    // cannot be written nothing is archived: every record of the reading stays, and nothing is seeded.
    const bool archiving = archive && !read.expired.empty();
    if (archiving && !archiveError.empty()) {
        read.expired.clear();
        Install(read);
        throw EInOutError(archiveError);
    }
    PendingArchive pending;
    if (archiving) {
        try {
            pending = BeginArchive(dayFile, ExpiredLines(read));
        } catch (...) {
            read.expired.clear();
            Install(read);
            throw;
        }
    }

    // 3. The kept records become the list, and the day gets its seeded records.
    TakeOutExpired(read);
    Install(read);
    SeedDay(day, read.recordsOfDay, read.keptKeys);

    if (archiving) {
        // The day record file is rewritten without the expired records, so that they can never be archived twice,
        // then the journal is played into the archive.
        try {
            SaveInfo();
        } catch (...) {
            // The day record file still holds them; the journal goes, and the next save writes them back.
            DropPendingArchive();
            DayRecordFileState.unreadLines = std::move(pending.lines);
            throw;
        }
        EndArchive(pending);
    }
    if (!archiveError.empty())
        throw EInOutError(archiveError);
}
