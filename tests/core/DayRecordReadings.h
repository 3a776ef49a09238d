#pragma once
// Two readings of the same day record content, to compare: line by line with the one-line parser, and with the
// record reader, which finds line ends and separators several bytes at a time and reads usual lines on a path of
// their own. Both give each record as "day|key|time|note|tail", then the error that ended the reading, if any.
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataFile.h"
#include "platform/NumberText.h"
#include "store/DayRecordParser.h"

inline std::string ShownRecord(const DayRecordFields& fields, std::string_view key)
{
    return std::to_string(fields.date) + "|" + std::string(key) + "|" + FloatToStr(fields.timeSpend, '.') + "|" +
           std::string(fields.note) + "|" + std::string(fields.tail);
}

inline std::vector<std::string> ReadLineByLine(std::string_view content)
{
    std::vector<std::string> records;
    DataLineReader lines(content);
    std::string_view line;
    for (std::size_t number = 1; lines.Next(line); ++number) {
        DayRecordFields fields;
        try {
            ParseDayRecordLine(line, number, fields);
        } catch (const std::exception& error) {
            records.push_back(error.what());
            break;
        }
        records.push_back(ShownRecord(fields, fields.key));
    }
    return records;
}

// The key shown is the record's, so that a key the reader took as already known is checked too.
inline std::vector<std::string> ReadWithReader(std::string_view content)
{
    std::vector<std::string> records;
    DayRecordReader reader(content);
    try {
        for (DayRecordFields fields; reader.Next(fields);)
            records.push_back(ShownRecord(fields, reader.Record(fields).ActNum.str()));
    } catch (const std::exception& error) {
        records.push_back(error.what());
    }
    return records;
}
