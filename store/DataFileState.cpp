/*
 * Holds the carried text of the two data files in two globals and gives helpers that record text
 * the reading rules did not take and the first line it stood on, plus a notice given once per
 * file.
 */
#include "store/DataFileState.h"

#include "store/CatalogueFile.h"
#include "store/DayRecordParser.h"
#include "store/RecordLines.h"

DataFileState DayRecordFileState;
DataFileState CatalogueFileState;

void KeepTextAfterEnd(DataFileState& state, std::string_view afterEnd, std::size_t line)
{
    if (afterEnd.empty())
        return;
    state.afterEnd.assign(afterEnd);
    // 0 means none; otherwise the smallest line noted wins.
    if (state.firstUnreadLine == 0 || line < state.firstUnreadLine)
        state.firstUnreadLine = line;
}

void KeepTextAfterEnd(DataFileState& state, const FileContent& content)
{
    KeepTextAfterEnd(state, content.Text().substr(content.ReadableText().size()), content.ReadableLineEnds() + 1);
}

void NoteUnreadLine(DataFileState& state, std::size_t lineNumber)
{
    if (state.firstUnreadLine == 0 || lineNumber < state.firstUnreadLine)
        state.firstUnreadLine = lineNumber;
}

void KeepUnreadLines(DataFileState& state, std::string_view rest)
{
    DataLineReader reader(rest);
    for (std::string_view line; reader.Next(line);) {
        if (line.empty())
            continue;
        // Each kept line gets its CR LF back.
        state.unreadLines.append(line);
        state.unreadLines.append(LineEnd);
    }
}

namespace {
std::string UnreadTextNotice(const std::string& fileName, DataFileState& state)
{
    if (state.firstUnreadLine == 0 || state.told)
        return {};
    // ReadDataFileBy carries told over, so each file's notice is given once.
    state.told = true;
    return "Some text in " + fileName + " is not read as records, the first on line " +
           std::to_string(state.firstUnreadLine) + ". It is kept in the file as it is.";
}
} // namespace

std::string TakeUnreadTextNotice()
{
    std::string notice = UnreadTextNotice(CatalogueFileName, CatalogueFileState);
    const std::string dayRecordNotice = UnreadTextNotice(DayRecordFileName, DayRecordFileState);
    // The catalogue notice comes first, with a newline only between two notices.
    if (!notice.empty() && !dayRecordNotice.empty())
        notice += "\n";
    return notice + dayRecordNotice;
}
