#include "store/DayRecordFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <unordered_set>
#include <utility>

#include "platform/AsciiText.h"
#include "platform/BlockLines.h"
#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TDateTime.h"
#include "store/DayRecordParser.h"
#include "store/LineWriter.h"

std::vector<AActDesc> ActDescList;
TInfoList InfoList;
std::vector<AInfo> ExpiredList;
const char* const UnknownActivityText = "<Unknown (probably deleted) activity>";

namespace {
constexpr char FieldSeparator = '|';
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view BrokenBar = "\xC2\xA6";
const std::string DescFileName = "TYDESC.DAT";
const std::string InfoFileName = DayRecordFileName;
const std::string ArchiveFileName = "TYArchive.dat";

const std::string PendingArchiveName = ".TYArchive.pending";

// What the store holds of a data file besides its list. A file is only ever replaced by what a complete reading
// of it gave: the records in the list, and every byte the reading rules did not take, carried back as it stood.
struct FileState
{
    // Read, found missing or written by this program: a save may replace it. A file that was never read (the load
    // never ran, or the program is only starting) is left alone unless it is empty.
    bool read = false;
    // The file could not be read at all: it is renamed to a dated copy before a new one takes its name.
    bool setAside = false;
    // The lines from one that failed to load on.
    std::string unreadLines;
    // The text from an end-of-file mark (byte 26) on, which the reading rules ignore.
    std::string afterEnd;
    // Text after a record's own fields (more fields, or text after the last separator): day records by their
    // position in InfoList, which only ever grows between loads; catalogue entries by key, as the activities page
    // rebuilds that list.
    std::vector<std::pair<std::size_t, std::string>> recordTails;
    std::vector<std::pair<std::string, std::string>> keyTails;
    // The first line whose text is not all read as records, or 0; and whether the user has been told.
    std::size_t firstUnreadLine = 0;
    bool told = false;
};
FileState infoState;
FileState descState;

// Whether a field would break its line. A line feed on its own is text inside a line, so a field read with one
// is written back with it. Sixteen bytes at a time: a save asks it of every key and note.
bool NeedsSanitizing(std::string_view text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
#ifdef __SSE2__
    if (end - at >= 16) {
        const __m128i bar = _mm_set1_epi8(FieldSeparator);
        const __m128i carriageReturn = _mm_set1_epi8('\r');
        const __m128i mark = _mm_set1_epi8(EndOfFileMark);
        const auto anyIn = [&](const char* from) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i found =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, bar), _mm_cmpeq_epi8(bytes, carriageReturn)),
                             _mm_cmpeq_epi8(bytes, mark));
            return _mm_movemask_epi8(found) != 0;
        };
        for (; end - at > 16; at += 16)
            if (anyIn(at))
                return true;
        // The last sixteen bytes, which may overlap those already seen.
        return anyIn(end - 16);
    }
#endif
    for (; at != end; ++at)
        if (*at == FieldSeparator || *at == '\r' || *at == EndOfFileMark)
            return true;
    return false;
}

void AppendField(std::string& out, std::string_view text)
{
    if (!NeedsSanitizing(text))
        out.append(text);
    else
        out += SanitizeField(text);
    out += FieldSeparator;
}

char* PutField(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    at += text.size();
    *at++ = FieldSeparator;
    return at;
}

// A day record line, with its line end when asked. A line is made in a buffer of its own and added in one step;
// only a field that must be sanitized, or one too long for the buffer, takes the slower way.
void AppendInfoFields(std::string& out, const AInfo& info, char decimalSeparator, bool withLineEnd = false)
{
    const std::string_view key = info.ActNum;
    const std::string_view note = info.Note;
    char line[512];
    constexpr std::size_t Numbers = 24 + 1 + FloatTextSize + 1 + 2;
    if (key.size() + note.size() + Numbers <= sizeof line && !NeedsSanitizing(key) && !NeedsSanitizing(note)) {
        char* at = std::to_chars(line, line + 24, static_cast<int64_t>(std::trunc(info.Date))).ptr;
        *at++ = FieldSeparator;
        at = PutField(at, key);
        at = WriteFloatText(at, info.TimeSpend, decimalSeparator);
        *at++ = FieldSeparator;
        at = PutField(at, note);
        if (withLineEnd) {
            *at++ = '\r';
            *at++ = '\n';
        }
        out.append(line, static_cast<std::size_t>(at - line));
        return;
    }
    char* at = std::to_chars(line, line + 24, static_cast<int64_t>(std::trunc(info.Date))).ptr;
    *at++ = FieldSeparator;
    out.append(line, at);
    AppendField(out, key);
    at = WriteFloatText(line, info.TimeSpend, decimalSeparator);
    *at++ = FieldSeparator;
    out.append(line, at);
    AppendField(out, note);
    if (withLineEnd)
        out += LineEnd;
}

void AppendInfoLine(std::string& out, const AInfo& info, char decimalSeparator)
{
    AppendInfoFields(out, info, decimalSeparator, true);
}

std::string DatedCopyName(const std::string& path)
{
    const TDateTime now = Clock::Now();
    const DateParts date = DecodeDate(now);
    const TimeParts time = DecodeTime(now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", date.year, date.month, date.day, time.hour,
                  time.minute, time.second);
    std::string name = path + ".unread-" + stamp;
    struct stat status;
    for (int suffix = 2; ::lstat(name.c_str(), &status) == 0; ++suffix)
        name = path + ".unread-" + stamp + "-" + std::to_string(suffix);
    return name;
}

// Refuses to replace a file with content that this program never read.
void CheckMayReplace(const std::string& path, const std::string& fileName, const FileState& state)
{
    if (state.read || state.setAside)
        return;
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && (status.st_size > 0 || !S_ISREG(status.st_mode)))
        throw EInOutError(fileName + " was not saved: it has not been read, and saving it would replace what it "
                                     "holds");
}

// Replaces a data file by the lines that writeLines gives, followed by whatever its last reading did not take.
template <typename WriteLines> void WriteDataFile(const std::string& fileName, FileState& state, WriteLines writeLines)
{
    const std::string path = Paths::DataFile(fileName);
    CheckMayReplace(path, fileName, state);
    if (state.setAside) {
        // The unreadable file itself moves aside, a link as the link: what it points to is never touched.
        struct stat status;
        if (::lstat(path.c_str(), &status) == 0)
            RenameFile(path, DatedCopyName(path));
        state.setAside = false;
        state.read = true;
    }
    AtomicFileWriter file(path);
    LineWriter lines(file);
    writeLines(lines);
    lines.Block() += state.unreadLines;
    lines.Block() += state.afterEnd;
    lines.Flush();
    file.Commit();
    state.read = true;
}

void WriteInfoLines(LineWriter& lines, const TInfoList& records, const FileState& state)
{
    const char decimalSeparator = UserFormats().DecimalSeparator;
    auto tail = state.recordTails.begin();
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (tail != state.recordTails.end() && tail->first == index) {
            AppendInfoFields(lines.Block(), records[index], decimalSeparator);
            lines.Block() += tail->second;
            lines.Block() += LineEnd;
            ++tail;
        } else {
            AppendInfoFields(lines.Block(), records[index], decimalSeparator, true);
        }
        lines.LineDone();
    }
}

// Runs `read` on a data file, created empty when missing. A file that exists but cannot be read is set aside
// before the next save replaces it. What an earlier reading carried is forgotten: this reading replaces it.
template <typename Read> auto ReadDataFileBy(const std::string& fileName, FileState& state, Read read)
{
    const std::string path = Paths::DataFile(fileName);
    RemoveStaleTemporaries(path);
    const bool told = state.told;
    try {
        CreateFileIfMissing(path);
        auto result = read(path);
        state = FileState{};
        state.read = true;
        state.told = told;
        return result;
    } catch (const EInOutError&) {
        state = FileState{};
        state.setAside = true;
        state.told = told;
        throw;
    }
}

// The whole content of a data file, as ReadDataFileBy reads it.
FileContent ReadDataFile(const std::string& fileName, FileState& state)
{
    return ReadDataFileBy(fileName, state, [](const std::string& path) { return ReadFileContent(path); });
}

// Keeps the text from an end-of-file mark on, on `line`, so that a save writes it back after the records.
void KeepTextAfterEnd(FileState& state, std::string_view afterEnd, std::size_t line)
{
    if (afterEnd.empty())
        return;
    state.afterEnd.assign(afterEnd);
    if (state.firstUnreadLine == 0 || line < state.firstUnreadLine)
        state.firstUnreadLine = line;
}

void KeepTextAfterEnd(FileState& state, const FileContent& content)
{
    KeepTextAfterEnd(state, content.Text().substr(content.ReadableText().size()), content.ReadableLineEnds() + 1);
}

void NoteUnreadLine(FileState& state, std::size_t lineNumber)
{
    if (state.firstUnreadLine == 0 || lineNumber < state.firstUnreadLine)
        state.firstUnreadLine = lineNumber;
}

std::string LinePosition(const std::string& fileName, std::size_t lineNumber)
{
    return " in " + fileName + ", line " + std::to_string(lineNumber);
}

[[noreturn]] void ThrowMissingField(std::size_t index, const std::string& fileName, std::size_t lineNumber)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")" + LinePosition(fileName, lineNumber));
}

// The lines from the failing one on, kept for the next save. A blank line holds nothing and is left out, so a
// stray empty line at the end does not make every later load fail.
void KeepUnreadLines(FileState& state, std::string_view rest)
{
    DataLineReader reader(rest);
    for (std::string_view line; reader.Next(line);) {
        if (line.empty())
            continue;
        state.unreadLines.append(line);
        state.unreadLines.append(LineEnd);
    }
}

// Gives day D its records: every catalogue entry when the day has none; otherwise each entry whose key no record
// has yet (keysPresent: each key of the list's records, once).
void SeedDay(int32_t day, std::size_t recordsOfDay, const std::vector<TActivityKey>& keysPresent)
{
    if (recordsOfDay == 0) {
        for (const AActDesc& desc : ActDescList)
            if (!desc.ActNum.empty())
                InfoList.Add(AInfo{static_cast<double>(day), desc.ActNum, 0, {}});
        return;
    }
    // Equal keys share one text, so the keys present are told apart by where their text lies.
    InfoList.Reserve(InfoList.size() + ActDescList.size());
    std::unordered_set<const std::string*> present;
    for (const TActivityKey& key : keysPresent)
        present.insert(&key.str());
    for (const AActDesc& desc : ActDescList) {
        const TActivityKey key(desc.ActNum);
        if (present.insert(&key.str()).second)
            InfoList.Add(AInfo{static_cast<double>(day), key, 0, {}});
    }
}

// Archiving takes two files: the expired records go into the archive and leave the day record file. So that a
// process ending between the two neither loses them nor archives them twice, the lines first go into a journal
// with the archive's length and the identity of the day record file they were read from. Once the day record file
// is replaced without them, the journal is played into the archive from that length on, which gives the same
// archive however often it is played; then it is removed.
std::string PendingArchivePath()
{
    return Paths::DataFile(PendingArchiveName);
}

void WritePendingArchive(const FileIdentity& dayFile, long long archiveLength, std::string_view lines)
{
    std::string journal = std::to_string(dayFile.device) + " " + std::to_string(dayFile.inode) + " " +
                          std::to_string(dayFile.size) + " " + std::to_string(dayFile.modifiedNanoseconds) + " " +
                          std::to_string(archiveLength) + "\n";
    journal += lines;
    WriteFileAtomically(PendingArchivePath(), journal);
}

template <typename Number> bool ReadNumber(std::string_view& text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && (text.front() == ' ' || text.front() == '\n'))
        text.remove_prefix(1);
    return true;
}

// Finishes an archiving that an earlier run began. The day record file just read tells whether it still holds the
// journal's records: then the archiving never happened and the journal goes; otherwise its lines go into the
// archive. Throws EInOutError when the archive cannot be written; the journal then stays for the next attempt.
void FinishPendingArchive(const FileIdentity& dayFileNow)
{
    const std::string path = PendingArchivePath();
    RemoveStaleTemporaries(path);
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return;
    const FileContent journal = ReadFileContent(path);
    std::string_view text = journal.Text();
    FileIdentity dayFile;
    long long archiveLength = 0;
    if (!ReadNumber(text, dayFile.device) || !ReadNumber(text, dayFile.inode) || !ReadNumber(text, dayFile.size) ||
        !ReadNumber(text, dayFile.modifiedNanoseconds) || !ReadNumber(text, archiveLength))
        throw EInOutError("The unfinished archiving in \"" + path + "\" cannot be read");
    if (!(dayFile == dayFileNow))
        WriteFileFrom(Paths::DataFile(ArchiveFileName), archiveLength, text);
    RemoveFile(path);
}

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
    infoState.recordTails = std::move(read.tails);
}

struct PendingArchive
{
    std::string lines;
    long long archiveLength = 0;
};

// Writes the journal of the expired records. When that fails nothing is archived: every record of the reading
// becomes InfoList, nothing is seeded, and the error is told as the archive's, the journal being part of it.
PendingArchive BeginArchive(DayRecordsRead& read, const FileIdentity& dayFile)
{
    const std::string archivePath = Paths::DataFile(ArchiveFileName);
    PendingArchive pending;
    try {
        pending.lines = ExpiredLines(read);
        pending.archiveLength = AppendPosition(archivePath);
        WritePendingArchive(dayFile, pending.archiveLength, pending.lines);
    } catch (const std::exception& error) {
        read.expired.clear();
        Install(read);
        std::string message = error.what();
        const std::string journal = PendingArchivePath();
        if (const auto at = message.find(journal); at != std::string::npos)
            message.replace(at, journal.size(), archivePath);
        throw EInOutError(message);
    }
    return pending;
}

// Rewrites the day record file without the expired records, so that they can never be archived twice, then plays
// the journal into the archive.
void EndArchive(PendingArchive& pending)
{
    try {
        SaveInfo();
    } catch (...) {
        // The day record file still holds them; the journal goes, and the next save writes them back.
        ::unlink(PendingArchivePath().c_str());
        infoState.unreadLines = std::move(pending.lines);
        throw;
    }
    try {
        WriteFileFrom(Paths::DataFile(ArchiveFileName), pending.archiveLength, pending.lines);
        RemoveFile(PendingArchivePath());
    } catch (const std::exception& error) {
        throw EInOutError(std::string(error.what()) +
                          ". The expired records are kept and go into the archive at the next start");
    }
}

std::string UnreadTextNotice(const std::string& fileName, FileState& state)
{
    if (state.firstUnreadLine == 0 || state.told)
        return {};
    state.told = true;
    return "Some text in " + fileName + " is not read as records, the first on line " +
           std::to_string(state.firstUnreadLine) + ". It is kept in the file as it is.";
}
} // namespace

std::string ActivityKeyText(std::string text)
{
    return AsciiUpperCase(std::move(text));
}

std::string GetActDescription(const std::string& actNum)
{
    for (const AActDesc& desc : ActDescList)
        if (desc.ActNum == actNum)
            return desc.Description;
    return UnknownActivityText;
}

const AInfo* FindInfo(int32_t day, const std::string& actNum)
{
    for (const std::size_t index : InfoList.IndicesOfDay(day))
        if (InfoList[index].ActNum == actNum)
            return &InfoList[index];
    return nullptr;
}

bool RemoveUnusedInfo(int32_t day, const std::string& actNum)
{
    std::vector<std::size_t> ofDay;
    for (const std::size_t index : InfoList.IndicesOfDay(day))
        ofDay.push_back(index);
    for (auto index = ofDay.rbegin(); index != ofDay.rend(); ++index) {
        const AInfo& info = InfoList[*index];
        if (info.ActNum != actNum)
            continue;
        if (info.TimeSpend != 0 || !info.Note.empty())
            return false;
        const std::size_t at = *index;
        std::vector<AInfo> records = InfoList.Release();
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
        InfoList.Assign(std::move(records));
        return true;
    }
    return false;
}

void UpdateInfo(int32_t day, const std::string& actNum, const std::string& note, double timeSpend)
{
    for (const std::size_t index : InfoList.IndicesOfDay(day))
        if (InfoList[index].ActNum == actNum)
            InfoList.SetTimeAndNote(index, timeSpend, note);
}

void SaveInfo()
{
    WriteDataFile(InfoFileName, infoState, [](LineWriter& lines) { WriteInfoLines(lines, InfoList, infoState); });
}

void ArchiveInfo()
{
    const char decimalSeparator = UserFormats().DecimalSeparator;
    std::string content;
    for (const AInfo& info : ExpiredList)
        AppendInfoLine(content, info, decimalSeparator);
    AppendToFileSynced(Paths::DataFile(ArchiveFileName), content);
}

void SaveActDescs()
{
    WriteDataFile(DescFileName, descState, [](LineWriter& lines) {
        std::vector<bool> tailUsed(descState.keyTails.size(), false);
        for (const AActDesc& desc : ActDescList) {
            AppendField(lines.Block(), desc.ActNum);
            AppendField(lines.Block(), desc.Description);
            for (std::size_t i = 0; i < descState.keyTails.size(); ++i) {
                if (!tailUsed[i] && descState.keyTails[i].first == desc.ActNum) {
                    lines.Block() += descState.keyTails[i].second;
                    tailUsed[i] = true;
                    break;
                }
            }
            lines.Block() += LineEnd;
            lines.LineDone();
        }
    });
}

void SaveAll()
{
    SaveInfo();
    SaveActDescs();
}

void LoadActDescs()
{
    ActDescList.clear();
    const FileContent content = ReadDataFile(DescFileName, descState);
    KeepTextAfterEnd(descState, content);
    DataLineReader reader(content.Text());
    std::string_view fields[2];
    std::string_view line;
    std::string_view tail;
    for (std::size_t lineNumber = 1;; ++lineNumber) {
        const std::string_view rest = reader.Rest();
        if (!reader.Next(line))
            break;
        const std::size_t count = SplitFields(line, FieldSeparator, fields, tail);
        if (count < 2) {
            KeepUnreadLines(descState, rest);
            ThrowMissingField(count, DescFileName, lineNumber);
        }
        AActDesc desc{std::string(fields[0]), std::string(fields[1])};
        desc.ActNum = ActivityKeyText(std::move(desc.ActNum));
        if (!tail.empty()) {
            descState.keyTails.emplace_back(desc.ActNum, std::string(tail));
            NoteUnreadLine(descState, lineNumber);
        }
        ActDescList.push_back(std::move(desc));
    }
}

void LoadInfo(int32_t day, const std::string& autoDeleteDaysText, bool archive)
{
    // 1. The records, read a block at a time without changing any file or list. An empty list lends its storage,
    // which spares the system handing out fresh memory for every reload; a list with records stays whole until
    // the reading has succeeded. The room is a guess from the file's size (lines are rarely shorter), with the
    // day's seeded records too, so that seeding does not move the whole list; the list grows past it if needed.
    constexpr long long ShortLine = 32;
    FileIdentity dayFile;
    DayRecordsRead read = ReadDataFileBy(InfoFileName, infoState, [&](const std::string& path) {
        DataFileReader file(path);
        dayFile = file.Identity();
        std::vector<AInfo> storage = InfoList.empty() ? InfoList.Release() : std::vector<AInfo>();
        storage.reserve(static_cast<std::size_t>(std::max(dayFile.size, 0LL) / ShortLine) + 1 + ActDescList.size());
        return ReadDayRecords(file, day, autoDeleteDaysText, std::move(storage));
    });
    KeepTextAfterEnd(infoState, read.afterEnd, read.endMarkLine);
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
        NoteUnreadLine(infoState, read.firstLineWithTail);
    if (read.error) {
        // The records read so far stay loaded; the old ones among them and every line from the failing one on
        // are kept for the next save. Nothing is archived or seeded.
        infoState.unreadLines = ExpiredLines(read);
        TakeOutExpired(read);
        KeepUnreadLines(infoState, read.unread);
        Install(read);
        std::rethrow_exception(read.error);
    }

    // 2. Archiving, when asked for and possible: the expired lines go into the journal first.
    const bool archiving = archive && !read.expired.empty();
    if (archiving && !archiveError.empty()) {
        // Not archived now, so not dropped either: every record stays, and nothing is seeded.
        read.expired.clear();
        Install(read);
        throw EInOutError(archiveError);
    }
    PendingArchive pending;
    if (archiving)
        pending = BeginArchive(read, dayFile);

    // 3. The kept records become the list, and the day gets its seeded records.
    TakeOutExpired(read);
    Install(read);
    SeedDay(day, read.recordsOfDay, read.keptKeys);

    if (archiving)
        EndArchive(pending);
    if (!archiveError.empty())
        throw EInOutError(archiveError);
}

namespace {

// Whether a data file of the read-only readings exists; one that does but cannot be looked at is left to the
// reading to report.
bool DataFileExists(const std::string& path)
{
    struct stat status;
    return !(::stat(path.c_str(), &status) != 0 && errno == ENOENT);
}

// Reads the catalogue into ActDescList, for the read-only readings.
void ReadCatalogueOnly()
{
    ActDescList.clear();
    const std::string path = Paths::DataFile(DescFileName);
    if (!DataFileExists(path))
        return;
    const FileContent descs = ReadFileContent(path);
    std::string_view fields[2];
    std::string_view line;
    std::string_view tail;
    DataLineReader descLines(descs.Text());
    for (std::size_t lineNumber = 1; descLines.Next(line); ++lineNumber) {
        const std::size_t count = SplitFields(line, FieldSeparator, fields, tail);
        if (count < 2)
            ThrowMissingField(count, DescFileName, lineNumber);
        AActDesc desc{std::string(fields[0]), std::string(fields[1])};
        desc.ActNum = ActivityKeyText(std::move(desc.ActNum));
        ActDescList.push_back(std::move(desc));
    }
}

// Hands every record of the day record file to onRecord(reader, fields) in file order, reading the file a block
// at a time so that each block's lines are read while it is still in the cache, without ever holding the whole
// file. A missing file has no records; the end-of-file mark ends them. The fields' texts live only during the
// call. A line that cannot be read throws as DayRecordReader::Next, with its line number in the whole file.
template <typename OnRecord> void ForEachDayRecordOfFile(OnRecord&& onRecord)
{
    const std::string path = Paths::DataFile(InfoFileName);
    if (!DataFileExists(path))
        return;
    DataFileReader file(path);
    DayRecordReader reader{std::string_view()};
    BlockLines blocks(file);
    for (std::string_view lines; blocks.Next(lines);) {
        reader.Continue(lines);
        for (DayRecordFields record; reader.Next(record);)
            onRecord(reader, record);
    }
    // The text after the mark is not read as records, but the file is still read to its end, so that it fails to
    // read exactly where a reading of the whole file would.
    if (blocks.MarkFound())
        blocks.ReadRest([](std::string_view) {});
}

} // namespace

void ReadDataFilesOnly(const std::function<void(const DayRecordFields&)>& onRecord)
{
    ReadCatalogueOnly();
    ForEachDayRecordOfFile([&onRecord](DayRecordReader&, const DayRecordFields& record) { onRecord(record); });
}

std::vector<AInfo> ReadDataFilesOnly()
{
    ReadCatalogueOnly();
    std::vector<AInfo> records;
    ForEachDayRecordOfFile([&records](DayRecordReader& reader, const DayRecordFields& record) {
        records.push_back(reader.Record(record));
    });
    return records;
}

void SeedNewActivity(int32_t day, const std::string& actNum)
{
    const TDayIndices ofDay = InfoList.IndicesOfDay(day);
    if (ofDay.empty()) {
        SeedDay(day, 0, {});
        return;
    }
    for (const std::size_t index : ofDay)
        if (InfoList[index].ActNum == actNum)
            return;
    InfoList.Add(AInfo{static_cast<double>(day), actNum, 0, {}});
}

void ResetStore()
{
    ActDescList.clear();
    InfoList.Clear();
    ExpiredList.clear();
    infoState = {};
    descState = {};
}

std::string TakeUnreadTextNotice()
{
    std::string notice = UnreadTextNotice(DescFileName, descState);
    const std::string infoNotice = UnreadTextNotice(InfoFileName, infoState);
    if (!notice.empty() && !infoNotice.empty())
        notice += "\n";
    return notice + infoNotice;
}

std::string SanitizeField(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == FieldSeparator) {
            result += BrokenBar;
        } else if (c == '\r' || c == '\n' || c == EndOfFileMark) {
            // A line end, or the end-of-file mark, which would hide everything after it.
            result += ' ';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}
