#include "store/TYUtilsU.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unordered_set>

#include "platform/AsciiText.h"
#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TDateTime.h"

std::vector<AActDesc> ActDescList;
TInfoList InfoList;
std::vector<AInfo> ExpiredList;
const char* const UnknownActivityText = "<Unknown (probably deleted) activity>";

namespace {
constexpr char FieldSeparator = '|';
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view BrokenBar = "\xC2\xA6";
const std::string DescFileName = "TYDESC.DAT";
const std::string InfoFileName = "TYUSER.DAT";
const std::string ArchiveFileName = "TYArchive.dat";

// What a failed load could not take into its list. The lines it did not read are written back after the list at
// the next save, so that the save loses none of them. A file that could not be read at all is renamed to a dated
// copy before it is next replaced.
struct UnreadPart
{
    std::string lines;
    bool setFileAside = false;
};
UnreadPart unreadInfo;
UnreadPart unreadDescs;

// The first `wanted` fields of a line, as views into it. Returns how many the line has, at most `wanted`.
template <std::size_t N> std::size_t SplitFieldViews(std::string_view line, std::array<std::string_view, N>& fields)
{
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size() && count < N; ++i) {
        if (line[i] == FieldSeparator) {
            fields[count++] = line.substr(start, i - start);
            start = i + 1;
        }
    }
    return count;
}

bool NeedsSanitizing(std::string_view text)
{
    for (const char c : text)
        if (c == '|' || c == '\r' || c == '\n' || c == '\x1A')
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

void AppendInfoLine(std::string& out, const AInfo& info, char decimalSeparator)
{
    char day[24];
    const auto written = std::to_chars(day, day + sizeof day, static_cast<int64_t>(std::trunc(info.Date)));
    out.append(day, written.ptr);
    out += FieldSeparator;
    AppendField(out, info.ActNum);
    out += FloatToStr(info.TimeSpend, decimalSeparator);
    out += FieldSeparator;
    AppendField(out, info.Note);
    out += LineEnd;
}

// Lines go to the file in blocks as they are made, so that a save needs little memory at any list size.
class LineWriter
{
public:
    explicit LineWriter(AtomicFileWriter& file) : file_(file) { block_.reserve(BlockSize + 4096); }
    std::string& Block() { return block_; }
    void LineDone()
    {
        if (block_.size() >= BlockSize)
            Flush();
    }
    void Flush()
    {
        file_.Write(block_);
        block_.clear();
    }

private:
    static constexpr std::size_t BlockSize = 1 << 20;
    AtomicFileWriter& file_;
    std::string block_;
};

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

// Replaces a data file by the lines that writeLines gives, followed by the lines a failed load left unread.
template <typename WriteLines>
void WriteDataFile(const std::string& fileName, UnreadPart& unread, WriteLines writeLines)
{
    const std::string path = Paths::DataFile(fileName);
    AtomicFileWriter file(path);
    LineWriter lines(file);
    writeLines(lines);
    lines.Block() += unread.lines;
    lines.Flush();
    if (unread.setFileAside) {
        struct stat status;
        if (::lstat(path.c_str(), &status) == 0)
            RenameFile(path, DatedCopyName(path));
        unread.setFileAside = false;
    }
    file.Commit();
}

void WriteInfoLines(LineWriter& lines, const TInfoList& records)
{
    const char decimalSeparator = UserFormats().DecimalSeparator;
    for (const AInfo& info : records) {
        AppendInfoLine(lines.Block(), info, decimalSeparator);
        lines.LineDone();
    }
}

// The content of a data file, created empty when missing. A file that exists but cannot be read is set aside
// before the next save replaces it.
FileContent ReadDataFile(const std::string& fileName, UnreadPart& unread)
{
    const std::string path = Paths::DataFile(fileName);
    CreateFileIfMissing(path);
    FileContent content;
    try {
        content = ReadFileContent(path);
    } catch (const EInOutError&) {
        unread.lines.clear();
        unread.setFileAside = true;
        throw;
    }
    // What the file holds is read now, and a failing line keeps the rest by itself.
    unread.lines.clear();
    unread.setFileAside = false;
    return content;
}

std::string LinePosition(const std::string& fileName, std::size_t lineNumber)
{
    return " in " + fileName + ", line " + std::to_string(lineNumber);
}

[[noreturn]] void ThrowMissingField(std::size_t index, const std::string& fileName, std::size_t lineNumber)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")" + LinePosition(fileName, lineNumber));
}

// Runs a field's conversion and says where the text that failed stands.
template <typename Conversion>
auto ConvertField(const std::string& fileName, std::size_t lineNumber, Conversion convert)
{
    try {
        return convert();
    } catch (const EConvertError& error) {
        throw EConvertError(error.what() + LinePosition(fileName, lineNumber));
    }
}

bool IsPlainInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A whole number. Plain digits, as the program writes them, are read directly; anything else goes through the
// integer text rule with its blanks, signs and message.
int32_t ReadWholeNumber(std::string_view text)
{
    if (IsPlainInteger(text)) {
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    return StrToInt(text);
}

bool IsPlainDecimal(std::string_view text)
{
    if (text.empty() || text.size() > 40)
        return false;
    for (const char c : text)
        if ((c < '0' || c > '9') && c != '-' && c != '.' && c != ',' && c != 'E' && c != 'e')
            return false;
    return true;
}

// A time spent. A time has no thousands separator, so a point and a comma both read unambiguously as the decimal
// separator: a file written under another separator still loads.
double ReadTimeSpend(std::string_view text)
{
    double value = 0;
    if (IsPlainDecimal(text)) {
        char buffer[40];
        for (std::size_t i = 0; i < text.size(); ++i)
            buffer[i] = text[i] == ',' ? '.' : text[i];
        const auto [end, error] = std::from_chars(buffer, buffer + text.size(), value);
        if (error == std::errc() && end == buffer + text.size())
            return value;
    }
    if (TryStrToFloatEitherSeparator(text, value))
        return value;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The lines from the failing one on, kept for the next save. A blank line holds nothing and is left out, so a
// stray empty line at the end does not make every later load fail.
void KeepUnreadLines(UnreadPart& unread, std::string_view rest)
{
    DataLineReader reader(rest);
    for (std::string_view line; reader.Next(line);) {
        if (line.empty())
            continue;
        unread.lines.append(line);
        unread.lines.append(LineEnd);
    }
}

std::size_t CountLineEnds(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
}

void SeedDay(int32_t day, std::size_t recordsOfDay)
{
    if (recordsOfDay == 0) {
        for (const AActDesc& desc : ActDescList)
            if (!desc.ActNum.empty())
                InfoList.Add(AInfo{static_cast<double>(day), desc.ActNum, 0, {}});
        return;
    }
    // Equal keys share one text, so the keys present are told apart by where their text lies.
    InfoList.Reserve(InfoList.size() + ActDescList.size());
    std::unordered_set<const std::string*> keysPresent;
    for (const AInfo& info : InfoList)
        keysPresent.insert(&info.ActNum.str());
    for (const AActDesc& desc : ActDescList) {
        const TActivityKey key(desc.ActNum);
        if (keysPresent.insert(&key.str()).second)
            InfoList.Add(AInfo{static_cast<double>(day), key, 0, {}});
    }
}
} // namespace

std::string ActivityKeyText(std::string text)
{
    return AsciiUpperCase(std::move(text));
}

void SplitFields(std::string_view text, char separator, std::vector<std::string>& fields)
{
    std::vector<std::string> result;
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        result.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    fields = std::move(result);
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

void UpdateInfo(int32_t day, const std::string& actNum, const std::string& note, double timeSpend)
{
    for (const std::size_t index : InfoList.IndicesOfDay(day))
        if (InfoList[index].ActNum == actNum)
            InfoList.SetTimeAndNote(index, timeSpend, note);
}

void SaveInfo()
{
    WriteDataFile(InfoFileName, unreadInfo, [](LineWriter& lines) { WriteInfoLines(lines, InfoList); });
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
    WriteDataFile(DescFileName, unreadDescs, [](LineWriter& lines) {
        for (const AActDesc& desc : ActDescList) {
            AppendField(lines.Block(), desc.ActNum);
            AppendField(lines.Block(), desc.Description);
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
    const FileContent content = ReadDataFile(DescFileName, unreadDescs);
    DataLineReader reader(content.Text());
    std::array<std::string_view, 2> fields;
    std::string_view line;
    for (std::size_t lineNumber = 1;; ++lineNumber) {
        const std::string_view rest = reader.Rest();
        if (!reader.Next(line))
            break;
        const std::size_t count = SplitFieldViews(line, fields);
        if (count < 2) {
            KeepUnreadLines(unreadDescs, rest);
            ThrowMissingField(count, DescFileName, lineNumber);
        }
        AActDesc desc{std::string(fields[0]), std::string(fields[1])};
        desc.ActNum = ActivityKeyText(std::move(desc.ActNum));
        ActDescList.push_back(std::move(desc));
    }
}

void LoadInfo(int32_t day, const std::string& autoDeleteDaysText, bool archive)
{
    const FileContent content = ReadDataFile(InfoFileName, unreadInfo);
    const char decimalSeparator = UserFormats().DecimalSeparator;

    // Every record in file order, with the positions of those that are too old. A failed archive keeps the old
    // ones among the others, so the next save keeps them.
    // The old list goes now, as the load replaces it anyway; its storage takes the new records, which spares
    // the system handing out fresh memory for every reload.
    std::vector<AInfo> records = InfoList.Release();
    records.clear();
    const std::size_t capacity = CountLineEnds(content.Text()) + 1 + ActDescList.size();
    records.reserve(capacity);
    PrefaultMemory(records.data(), capacity * sizeof(AInfo));
    std::vector<std::size_t> expired;
    std::size_t recordsOfDay = 0;
    bool haveLimit = false;
    int32_t limit = 0;

    const auto keepRecords = [&](bool withExpired) {
        if (!withExpired && !expired.empty()) {
            std::size_t kept = 0;
            std::size_t nextExpired = 0;
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (nextExpired < expired.size() && expired[nextExpired] == i) {
                    ++nextExpired;
                    continue;
                }
                if (kept != i)
                    records[kept] = std::move(records[i]);
                ++kept;
            }
            records.resize(kept);
        }
        InfoList.Assign(std::move(records));
    };

    DataLineReader reader(content.Text());
    std::array<std::string_view, 4> fields;
    std::string_view line;
    for (std::size_t lineNumber = 1;; ++lineNumber) {
        const std::string_view rest = reader.Rest();
        if (!reader.Next(line))
            break;
        try {
            const std::size_t count = SplitFieldViews(line, fields);
            if (count < 1)
                ThrowMissingField(0, InfoFileName, lineNumber);
            const int32_t date = ConvertField(InfoFileName, lineNumber, [&] { return ReadWholeNumber(fields[0]); });
            if (count < 3)
                ThrowMissingField(count, InfoFileName, lineNumber);
            const double timeSpend = ConvertField(InfoFileName, lineNumber, [&] { return ReadTimeSpend(fields[2]); });
            if (count < 4)
                ThrowMissingField(3, InfoFileName, lineNumber);
            // The limit is the settings' text, not the file's, so its error names no line.
            if (!haveLimit) {
                limit = StrToInt(autoDeleteDaysText);
                haveLimit = true;
            }
            if (limit > 0 && int64_t{day} > int64_t{date} + limit)
                expired.push_back(records.size());
            if (date == day)
                ++recordsOfDay;
            records.push_back(
                AInfo{static_cast<double>(date), TActivityKey(fields[1]), timeSpend, std::string(fields[3])});
        } catch (...) {
            // The records read so far stay loaded; the old ones among them and every line from here on are kept
            // for the next save.
            for (const std::size_t index : expired)
                AppendInfoLine(unreadInfo.lines, records[index], decimalSeparator);
            KeepUnreadLines(unreadInfo, rest);
            keepRecords(false);
            ExpiredList.clear();
            throw;
        }
    }
    ExpiredList.clear();
    if (archive && !expired.empty()) {
        ExpiredList.reserve(expired.size());
        for (const std::size_t index : expired)
            ExpiredList.push_back(records[index]);
        try {
            ArchiveInfo();
        } catch (...) {
            ExpiredList.clear();
            keepRecords(true);
            throw;
        }
        ExpiredList.clear();
        keepRecords(false);
        SeedDay(day, recordsOfDay);
        // The archived records leave the day record file at once, so that they can never be archived twice.
        SaveInfo();
        return;
    }
    keepRecords(false);
    SeedDay(day, recordsOfDay);
}

void ReadDataFilesOnly()
{
    const auto contentOf = [](const std::string& fileName) {
        const std::string path = Paths::DataFile(fileName);
        struct stat status;
        if (::stat(path.c_str(), &status) != 0 && errno == ENOENT)
            return FileContent();
        return ReadFileContent(path);
    };
    std::array<std::string_view, 4> fields;
    std::string_view line;

    ActDescList.clear();
    const FileContent descs = contentOf(DescFileName);
    DataLineReader descLines(descs.Text());
    for (std::size_t lineNumber = 1; descLines.Next(line); ++lineNumber) {
        const std::size_t count = SplitFieldViews(line, fields);
        if (count < 2)
            ThrowMissingField(count, DescFileName, lineNumber);
        AActDesc desc{std::string(fields[0]), std::string(fields[1])};
        desc.ActNum = ActivityKeyText(std::move(desc.ActNum));
        ActDescList.push_back(std::move(desc));
    }

    const FileContent infos = contentOf(InfoFileName);
    std::vector<AInfo> records = InfoList.Release();
    records.clear();
    records.reserve(CountLineEnds(infos.Text()) + 1);
    DataLineReader infoLines(infos.Text());
    for (std::size_t lineNumber = 1; infoLines.Next(line); ++lineNumber) {
        const std::size_t count = SplitFieldViews(line, fields);
        if (count < 1)
            ThrowMissingField(0, InfoFileName, lineNumber);
        const int32_t date = ConvertField(InfoFileName, lineNumber, [&] { return ReadWholeNumber(fields[0]); });
        if (count < 3)
            ThrowMissingField(count, InfoFileName, lineNumber);
        const double timeSpend = ConvertField(InfoFileName, lineNumber, [&] { return ReadTimeSpend(fields[2]); });
        if (count < 4)
            ThrowMissingField(3, InfoFileName, lineNumber);
        records.push_back(AInfo{static_cast<double>(date), TActivityKey(fields[1]), timeSpend, std::string(fields[3])});
    }
    InfoList.Assign(std::move(records));
}

void SeedNewActivity(int32_t day, const std::string& actNum)
{
    const auto& ofDay = InfoList.IndicesOfDay(day);
    if (ofDay.empty()) {
        SeedDay(day, 0);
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
    unreadInfo = {};
    unreadDescs = {};
}

std::string SanitizeField(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == FieldSeparator) {
            result += BrokenBar;
        } else if (c == '\r' || c == '\n' || c == '\x1A') {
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
