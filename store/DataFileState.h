#pragma once
// What the store holds of a data file besides its list. A file is only ever replaced by what a complete reading of
// it gave: the records in the list, and every byte the reading rules did not take, carried back as it stood.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DataFile.h"

struct DataFileState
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

extern DataFileState DayRecordFileState;
extern DataFileState CatalogueFileState;

// Keeps the text from an end-of-file mark on, on `line`, so that a save writes it back after the records.
void KeepTextAfterEnd(DataFileState& state, std::string_view afterEnd, std::size_t line);
void KeepTextAfterEnd(DataFileState& state, const FileContent& content);

// Notes a line whose text is not all read as records, for the notice.
void NoteUnreadLine(DataFileState& state, std::size_t lineNumber);

// The lines from the failing one on, kept for the next save. A blank line holds nothing and is left out, so a
// stray empty line at the end does not make every later load fail.
void KeepUnreadLines(DataFileState& state, std::string_view rest);

// Once for each data file, a message saying that part of it is not read as records and is kept as it is; empty
// when there is nothing (new) to say.
std::string TakeUnreadTextNotice();
