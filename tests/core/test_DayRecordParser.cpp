#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DayRecordReadings.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "store/DayRecordParser.h"

// The reader finds line ends and separators several bytes at a time; whatever the byte positions, it must read
// what the one-line parser reads.
TEST(DayRecordReader, ReadsEveryLineAsTheOneLineParserDoes)
{
    std::string content;
    for (std::size_t keyLength = 0; keyLength < 20; ++keyLength)
        for (std::size_t noteLength = 0; noteLength < 20; noteLength += 3)
            content += "4000" + std::to_string(keyLength % 10) + "|" + std::string(keyLength, 'K') + "|0.25|" +
                       std::string(noteLength, 'n') + (noteLength % 2 ? "|tail|more" : "|") +
                       (keyLength % 3 == 0 ? "\r" : "\r\n");
    const std::string variants[] = {
        content,
        content + "40000|last without a line end|1|n|",
        content + "40000|a note with a\nline feed inside|1|n\n|\r\n",
        content + "40000|key|1|note|\x1A\r\n40001|after the end|1||\r\n",
        content + "40000|key|1|note|\r\n40001|key|one|note|\r\n40002|key|1|note|\r\n",
        content + "40000|key|1|note|\r\n40001|key|1\r\n",
        content + "\r\n",
        // Lines that look usual until a byte that is not.
        content + "40000|K|0,5||\r\n40001|K|.5||\r\n40002|K|5.||\r\n40003|K|-0.5||\r\n40004|K|.||\r\n",
        content + "40000|K|1234567890123456789||\r\n40001|K|12345678901234567890||\r\n",
        content + "40000|K|9007199254740993||\r\n40001|K|1000000||\r\n40002|K|1000001||\r\n",
        content + "123456789|K|1||\r\n1234567890|K|1||\r\n",
        content + "-40000|K|1||\r\n 40001|K|1||\r\n",
        content + "40000|KK|1||\r\n40000|K|1||\r\n40000|KKK|1||\r\n40000||1||\r\n40000|K|1|n|\r",
        content + "40000|K|1|n|\n|\r\n40001|K|1|n|t\r\n40002|K|1|n\r\n",
    };
    for (const std::string& text : variants) {
        const auto expected = ReadLineByLine(text);
        EXPECT_EQ(ReadWithReader(text), expected) << text.substr(content.size());
    }
    EXPECT_EQ(ReadWithReader(variants[4]).back(), "'one' is not a valid floating point value in TYUSER.DAT, line 142");
}

TEST(DayRecordReader, AFailedLineStaysWhereTheRestOfTheContentBegins)
{
    const std::string content = "40000|A|0||\r\n40001|A|x||\r\n40002|A|0||\r\n";
    DayRecordReader reader(content);
    DayRecordFields fields;
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_THROW(reader.Next(fields), EConvertError);
    EXPECT_EQ(reader.Rest(), "40001|A|x||\r\n40002|A|0||\r\n");
    EXPECT_FALSE(reader.Next(fields));
}

TEST(ReadDayRecords, SeparatesTheRecordsThatExpireAndCountsTheDay)
{
    const int32_t day = 40100;
    const std::string content = "40039|OLD|0.5||\r\n"         // 61 days before: expires
                                "40040|KEPT|0|note|extra\r\n" // 60 days before: stays
                                "40100|OLD|0||\r\n"
                                "40100|NEW|0||\r\n"
                                "40101|NEW|0.25||\r\n";
    DayRecordsRead read = ReadDayRecords(content, day, " 60");
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.records.size(), 5u);
    EXPECT_EQ(read.expired, (std::vector<std::size_t>{0}));
    EXPECT_EQ(read.recordsOfDay, 2u);
    EXPECT_EQ(read.dayRuns,
              (std::vector<std::pair<int32_t, uint32_t>>{{40039, 1}, {40040, 1}, {40100, 2}, {40101, 1}}));
    ASSERT_EQ(read.keptKeys.size(), 3u);
    EXPECT_EQ(read.keptKeys[0], "KEPT");
    EXPECT_EQ(read.keptKeys[1], "OLD");
    EXPECT_EQ(read.keptKeys[2], "NEW");
    EXPECT_EQ(read.tails, (std::vector<std::pair<std::size_t, std::string>>{{1, "extra"}}));
    EXPECT_EQ(read.firstLineWithTail, 2u);
    EXPECT_EQ(read.records[1].Note, "note");
    EXPECT_EQ(read.records[4].TimeSpend, 0.25);

    // Without a limit nothing expires, and a key met only on expired records is not kept.
    EXPECT_TRUE(ReadDayRecords(content, day, "0").expired.empty());
    EXPECT_EQ(ReadDayRecords("40039|OLD|0||\r\n", day, "60").keptKeys.size(), 0u);
}

TEST(ReadDayRecords, StopsAtTheFirstLineThatCannotBeRead)
{
    const std::string content = "40000|A|0||\r\n40001|A|0|\r\n40002|A|0||\r\n";
    DayRecordsRead read = ReadDayRecords(content, 40000, "0");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.unread, "40001|A|0|\r\n40002|A|0||\r\n");
    EXPECT_THROW(std::rethrow_exception(read.error), EListError);

    // The limit is read with the first line; when it cannot be, no line is taken.
    read = ReadDayRecords(content, 40000, "sixty");
    ASSERT_TRUE(read.error);
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(read.unread, content);
    // An empty file reads no limit at all.
    EXPECT_FALSE(ReadDayRecords("", 40000, "sixty").error);
}

namespace {
// What a reading gave, as text, to compare a reading from a file block by block with one of the whole content.
std::vector<std::string> Show(const DayRecordsRead& read)
{
    std::vector<std::string> shown;
    for (const auto* part : {&read.records, &read.laterRecords})
        for (const AInfo& record : *part)
            shown.push_back(std::to_string(record.Date) + "|" + record.ActNum.str() + "|" +
                            std::to_string(record.TimeSpend) + "|" + record.Note.str());
    for (const std::size_t index : read.expired)
        shown.push_back("expired " + std::to_string(index));
    for (const auto& [index, tail] : read.tails)
        shown.push_back("tail " + std::to_string(index) + " " + tail);
    for (const TActivityKey& key : read.keptKeys)
        shown.push_back("kept " + key.str());
    shown.push_back("day " + std::to_string(read.recordsOfDay) + ", first tail on " +
                    std::to_string(read.firstLineWithTail));
    for (const auto& [day, count] : read.dayRuns)
        shown.push_back("run " + std::to_string(day) + " " + std::to_string(count));
    if (read.error) {
        try {
            std::rethrow_exception(read.error);
        } catch (const std::exception& error) {
            shown.push_back(error.what());
        }
    }
    shown.push_back("unread " + read.unread);
    return shown;
}

// Lines of `count` records whose days run down from 40100 and whose keys repeat every seven lines.
std::string Lines(std::size_t count, std::size_t noteLength = 9)
{
    std::string lines;
    for (std::size_t i = 0; i < count; ++i)
        lines += std::to_string(40100 - i % 90) + "|K" + std::to_string(i % 7) + "|0.125|" +
                 std::string(noteLength, 'n') + "|\r\n";
    return lines;
}
} // namespace

// A file is read a block at a time, and a large one in two parts at once: a line end split between two blocks, a
// line longer than a block, a failing line or an end-of-file mark in a later block or in either part must all give
// what a reading of the whole content gives, with the unread text and the text after the mark kept byte for byte
// and errors naming the line of the whole file.
TEST(ReadDayRecords, AFileReadBlockByBlockGivesWhatTheWholeContentGives)
{
    constexpr std::size_t Block = 256 * 1024;
    // A carriage return as the last byte of the first block, its line feed the first of the second.
    std::string splitLineEnd = Lines(7000);
    splitLineEnd.resize(splitLineEnd.rfind('\r', Block - 40) + 2);
    splitLineEnd += "40100|K1|0.5|" + std::string(Block - 1 - splitLineEnd.size() - 14, 'x') + "|\r\n";
    ASSERT_EQ(splitLineEnd[Block - 1], '\r');
    splitLineEnd += Lines(50);

    const struct
    {
        const char* name;
        std::string content;
    } cases[] = {
        {"line end split between blocks", splitLineEnd},
        {"a line longer than two blocks", Lines(10) + Lines(1, 3 * Block) + Lines(10, 0)},
        {"a failing line in a later block, a mark after it",
         Lines(9000) + "40100|K1|0|\r\n" + Lines(9000) + "\x1A" + std::string(Block, 'a') + "\r\nend"},
        {"a mark in the first block and a long text after it", Lines(20) + "\x1A" + Lines(20000)},
        {"a mark in the middle of a line", Lines(9000) + "40100|K1|0|no\x1A" + "te|\r\n"},
        {"a last line without its end", Lines(9000) + "40100|K9|0||"},
        {"a carriage return alone as the last byte", Lines(9000) + "\r"},
        {"an empty file", ""},
        {"a mark first", "\x1A" + Lines(3)},
        {"a failing line near the end", Lines(18000) + "40100|K1|x||\r\n" + Lines(5)},
        {"text after the fields in the last part only", Lines(9000) + "40100|K8|0|n|more\r\n" + Lines(5)},
        {"a mark near the end", Lines(9000) + "40100|K1|0||\r\n\x1A" + "rest"},
    };
    const std::string path = (std::filesystem::temp_directory_path() / "tallymar-blocks.DAT").string();
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        const FileContent whole = ReadFileContent(path);
        const DayRecordsRead expected = ReadDayRecords(whole.Text(), 40050, "30");

        for (const std::size_t partsFrom : {DayRecordPartsFrom, std::size_t{1}}) {
            SCOPED_TRACE(partsFrom == 1 ? "in two parts" : "in one part");
            DataFileReader file(path);
            EXPECT_EQ(file.Identity(), whole.Identity());
            const DayRecordsRead read = ReadDayRecords(file, 40050, "30", {}, partsFrom);
            EXPECT_EQ(Show(read), Show(expected));
            const std::size_t mark = whole.ReadableText().size();
            EXPECT_EQ(read.afterEnd, content.substr(mark));
            EXPECT_EQ(read.endMarkLine, mark == content.size() ? 0 : whole.ReadableLineEnds() + 1);
        }
    }
    std::remove(path.c_str());
}
