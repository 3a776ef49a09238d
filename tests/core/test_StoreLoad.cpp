/*
 * Tests how the catalogue file and the day record file are loaded into ActDescList and InfoList.
 * They cover the rules for splitting lines and fields, the upper-casing of keys, the seeding of
 * activities that have no records, and expiry by a day limit with optional archiving. They also
 * cover errors that name the file and line, and a large file read in two halves. The last test
 * checks the block-wise read-only reading against a DayRecordReader given the whole content.
 * Records and Rec turn the loaded list and the expectations into the same "day key note" text so
 * whole vectors can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StoreTestFolder.h"
#include "platform/Errors.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/DayRecordParser.h"
#include "store/ReadOnlyReading.h"

namespace {
// The day passed to LoadInfo; hand-written lines such as "40000|A|0.5||" use this same value, and
// expiry limits are counted back from it.
constexpr int32_t D = 40000;

// Writes no file, so the first load meets a folder without the data files.
class StoreLoadFromNothing : public StoreTestFolder
{};

class StoreLoad : public StoreTestFolder
{
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        // Both files exist and are empty before each test, so a test that writes only one of them
        // loads the other as an empty list.
        WriteBytes("TYDESC.DAT", "");
        WriteBytes("TYUSER.DAT", "");
    }
};

// The day records as "day key note", one text per record, for readable comparisons.
std::vector<std::string> Records()
{
    // Date is cast to a whole number so a day prints as "40000", matching what Rec builds from an
    // int32_t day.
    std::vector<std::string> texts;
    for (const AInfo& info : InfoList)
        texts.push_back(std::to_string(static_cast<int64_t>(info.Date)) + " " + info.ActNum + " " + info.Note);
    return texts;
}

std::string Rec(int32_t day, const std::string& key, const std::string& note = "")
{
    // An empty note still leaves the trailing space, e.g. Rec(D, "A") is "40000 A ", the same text
    // Records gives for a record with no note.
    return std::to_string(day) + " " + key + " " + note;
}
} // namespace

TEST_F(StoreLoadFromNothing, MissingFilesAreCreatedEmptyAndNothingIsSeeded)
{
    // With neither file present, both loads succeed and create the files empty; there is no record
    // to expire, so no archive is made.
    LoadActDescs();
    LoadInfo(D, "60", true);
    EXPECT_TRUE(ActDescList.empty());
    EXPECT_TRUE(InfoList.empty());
    for (const char* name : {"TYDESC.DAT", "TYUSER.DAT"})
        EXPECT_EQ(std::filesystem::file_size(PathOf(name)), 0u) << name;
    EXPECT_FALSE(Exists("TYArchive.dat"));
}

TEST_F(StoreLoad, CatalogueLinesFollowTheReadingRules)
{
    // CR LF and a lone CR both end a line, but a lone LF does not: "A|First|\nB|Second|\n" is one
    // line whose text after its two fields is ignored. The \x1A mark ends the reading. A
    // description keeps its blanks, and fields beyond the second are dropped.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"A|First|\r\nB|Second|\r\n", {"A First", "B Second"}},
        {"A|First|\rB|Second|", {"A First", "B Second"}},
        {"A|First|\nB|Second|\n", {"A First"}},
        {"A|First|\r\n\x1A"
         "B|Second|\r\n",
         {"A First"}},
        {"A|First|B|\r\n", {"A First"}},
        {"A| padded |extra|\r\n", {"A  padded "}},
    };
    for (const auto& [content, expected] : cases) {
        WriteBytes("TYDESC.DAT", content);
        LoadActDescs();
        std::vector<std::string> entries;
        for (const AActDesc& desc : ActDescList)
            entries.push_back(desc.ActNum + " " + desc.Description);
        EXPECT_EQ(entries, expected) << content;
    }
}

TEST_F(StoreLoad, OnlyCatalogueKeysAreUpperCasedAndOnlyTheirAsciiLetters)
{
    // Only ASCII letters change case; the UTF-8 bytes of the accented letters stay as written, so
    // "am \xC3\xA9t\xC3\xA9" becomes "AM \xC3\xA9T\xC3\xA9".
    WriteBytes("TYDESC.DAT", "1/2/2004 9:00:00 am \xC3\xA9t\xC3\xA9|Lower case description|\r\n");
    WriteBytes("TYUSER.DAT", Line(D, "1/2/2004 9:00:00 am \xC3\xA9t\xC3\xA9"));
    LoadActDescs();
    LoadInfo(D, "0", false);
    ASSERT_EQ(ActDescList.size(), 1u);
    EXPECT_EQ(ActDescList[0].ActNum, "1/2/2004 9:00:00 AM \xC3\xA9T\xC3\xA9");
    EXPECT_EQ(ActDescList[0].Description, "Lower case description");
    // The day's record keeps its key as written, so the activity counts as one without records and is seeded.
    EXPECT_EQ(Records(), (std::vector<std::string>{Rec(D, "1/2/2004 9:00:00 am \xC3\xA9t\xC3\xA9"),
                                                   Rec(D, "1/2/2004 9:00:00 AM \xC3\xA9T\xC3\xA9")}));
    // The record's lower-case key matches no catalogue key, so its description lookup falls back
    // to UnknownActivityText.
    EXPECT_EQ(GetActDescription(InfoList[0].ActNum), UnknownActivityText);
}

TEST_F(StoreLoad, SeedingAndExpiry)
{
    struct Case
    {
        const char* name;
        std::string catalogue;
        std::string records;
        const char* limit;
        std::vector<std::string> expected;
    };
    const std::string abc = "A|a|\r\nB|b|\r\nC|c|\r\n";
    // Seeding adds each catalogue key that has no record on day D, after all loaded records. A day
    // with no records at all gets every entry, duplicates included. A day that already has records
    // gets each missing key only once. An empty key is skipped on a day without records. Expiry
    // drops days older than D minus the limit: with "60", D-60 stays and D-61 goes.
    const Case cases[] = {
        {"a day without records gets every activity", abc, "", "0", {Rec(D, "A"), Rec(D, "B"), Rec(D, "C")}},
        {"an activity with records on other days only is not added to a day with records",
         abc,
         Line(D, "A") + Line(D, "B") + Line(D - 1, "C"),
         "0",
         {Rec(D, "A"), Rec(D, "B"), Rec(D - 1, "C")}},
        {"an activity without any record is added after all records",
         abc,
         Line(D, "A") + Line(D - 1, "B"),
         "0",
         {Rec(D, "A"), Rec(D - 1, "B"), Rec(D, "C")}},
        {"the last line needs no line end", abc, "40000|A|0|n|", "0", {Rec(D, "A", "n"), Rec(D, "B"), Rec(D, "C")}},
        {"an empty key is skipped on a day without records", "|none|\r\nA|a|\r\n", "", "0", {Rec(D, "A")}},
        {"an empty key is seeded once on a day with records",
         "|none|\r\n|again|\r\n",
         Line(D, "A"),
         "0",
         {Rec(D, "A"), Rec(D, "")}},
        {"an empty key that has a record is not seeded",
         "|none|\r\n",
         Line(D - 5, "") + Line(D, "A"),
         "0",
         {Rec(D - 5, ""), Rec(D, "A")}},
        {"a duplicate key gives two records on a day without records",
         "A|a|\r\nA|again|\r\n",
         Line(D - 1, "X"),
         "0",
         {Rec(D - 1, "X"), Rec(D, "A"), Rec(D, "A")}},
        {"a duplicate key gives one record on a day with records",
         "A|a|\r\nA|again|\r\n",
         Line(D, "X"),
         "0",
         {Rec(D, "X"), Rec(D, "A")}},
        {"day D-60 stays, D-61 expires, later days stay",
         "",
         Line(D - 61, "X") + Line(D - 60, "X") + Line(D + 400, "X"),
         "60",
         {Rec(D - 60, "X"), Rec(D + 400, "X")}},
        {"blanks and a sign are accepted in the limit",
         "",
         Line(D - 61, "X") + Line(D - 60, "X"),
         "  +60",
         {Rec(D - 60, "X")}},
        {"a limit of 0 keeps everything", "", Line(D - 5000, "X"), "0", {Rec(D - 5000, "X")}},
        {"a negative limit keeps everything", "", Line(D - 5000, "X"), "-1", {Rec(D - 5000, "X")}},
        {"a bad limit does not matter without records", "", "", "many", {}},
    };
    for (const Case& c : cases) {
        WriteBytes("TYDESC.DAT", c.catalogue);
        WriteBytes("TYUSER.DAT", c.records);
        LoadActDescs();
        // The third argument is false, so expired records leave the list without being archived.
        LoadInfo(D, c.limit, false);
        EXPECT_EQ(Records(), c.expected) << c.name;
        // Without archiving, ExpiredList stays empty too; no case here collects expired records
        // there.
        EXPECT_TRUE(ExpiredList.empty()) << c.name;
    }
}

TEST_F(StoreLoad, ALineThatCannotBeReadEndsTheLoadWithAMessageNamingFileAndLine)
{
    enum class Kind
    {
        List,
        Convert
    };
    struct Case
    {
        const char* file;
        std::string content;
        const char* limit;
        Kind kind;
        const char* message;
    };
    // A field counts only when a '|' closes it, and the number in the message is the first missing
    // field. For example, "40000|A|\r\n" has closed fields 0 and 1 only, so the time, field 2, is
    // reported. Numbers must fit their type: 2147483648 is beyond int32 range, "40000.5" is no
    // integer, and "1:30" or "1,000.5" are no time. A bad limit is reported without a file and
    // line.
    const Case cases[] = {
        {"TYDESC.DAT", "A|a|\r\nonly key|\r\n", "0", Kind::List, "List index out of bounds (1) in TYDESC.DAT, line 2"},
        {"TYDESC.DAT", "A|a|\r\n\r\n", "0", Kind::List, "List index out of bounds (0) in TYDESC.DAT, line 2"},
        {"TYDESC.DAT", "\r\nA|a|\r\n", "0", Kind::List, "List index out of bounds (0) in TYDESC.DAT, line 1"},
        {"TYUSER.DAT", Line(D, "A") + "\r\n", "0", Kind::List, "List index out of bounds (0) in TYUSER.DAT, line 2"},
        {"TYUSER.DAT", "40000|\r\n", "0", Kind::List, "List index out of bounds (1) in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", "40000|A|\r\n", "0", Kind::List, "List index out of bounds (2) in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", "40000|A|0|note", "0", Kind::List, "List index out of bounds (3) in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", "day|", "0", Kind::Convert, "'day' is not a valid integer value in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", "2147483648|A|0||", "0", Kind::Convert,
         "'2147483648' is not a valid integer value in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", "40000.5|A|0||", "0", Kind::Convert,
         "'40000.5' is not a valid integer value in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", "40000|A|1:30|", "0", Kind::Convert,
         "'1:30' is not a valid floating point value in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", "40000|A|1,000.5||", "0", Kind::Convert,
         "'1,000.5' is not a valid floating point value in TYUSER.DAT, line 1"},
        {"TYUSER.DAT", Line(D, "A"), "sixty", Kind::Convert, "'sixty' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        // Each case starts from empty lists, so a case that failed leaves nothing behind for the
        // next.
        ResetStore();
        WriteBytes("TYDESC.DAT", "A|a|\r\n");
        WriteBytes("TYUSER.DAT", "");
        WriteBytes(c.file, c.content);
        // A case passes only if it throws and the kind of exception caught matches its Kind; a
        // load that throws nothing adds a failure.
        try {
            LoadActDescs();
            LoadInfo(D, c.limit, false);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const EListError& error) {
            EXPECT_EQ(c.kind, Kind::List) << c.message;
            EXPECT_STREQ(error.what(), c.message);
        } catch (const EConvertError& error) {
            EXPECT_EQ(c.kind, Kind::Convert) << c.message;
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(StoreLoad, AFailedLoadKeepsTheRecordsBeforeTheBadLineAndSeedsNothing)
{
    // Both loads stop at the line "bad". The catalogue keeps A and B, and the day list keeps the
    // records read before it except the D-100 one, which is over the limit. Because the load
    // failed, that record is not archived, and C is not seeded.
    WriteBytes("TYDESC.DAT", "A|a|\r\nB|b|\r\nbad\r\nC|c|\r\n");
    WriteBytes("TYUSER.DAT", Line(D - 1, "A") + Line(D - 100, "B") + Line(D, "A") + "bad\r\n" + Line(D, "C"));
    EXPECT_THROW(LoadActDescs(), EListError);
    ASSERT_EQ(ActDescList.size(), 2u);
    EXPECT_THROW(LoadInfo(D, "60", true), EListError);
    EXPECT_EQ(Records(), (std::vector<std::string>{Rec(D - 1, "A"), Rec(D, "A")}));
    EXPECT_TRUE(ExpiredList.empty());
    EXPECT_FALSE(Exists("TYArchive.dat"));
}

TEST_F(StoreLoad, TimesWrittenWithEitherDecimalSeparatorLoad)
{
    // Times load with either '.' or ',' whatever the user's decimal separator is set to, and
    // blanks and an exponent are accepted. The save afterwards writes with the separator set last,
    // ','.
    for (const char separator : {'.', ','}) {
        UserFormats().DecimalSeparator = separator;
        WriteBytes("TYUSER.DAT", "40000|A|0.5||\r\n40000|B|0,25||\r\n40000|C| -1,5E-3 ||\r\n");
        LoadInfo(D, "0", false);
        ASSERT_EQ(InfoList.size(), 3u);
        EXPECT_EQ(InfoList[0].TimeSpend, 0.5) << separator;
        EXPECT_EQ(InfoList[1].TimeSpend, 0.25) << separator;
        EXPECT_EQ(InfoList[2].TimeSpend, -0.0015) << separator;
    }
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), "40000|A|0,5||\r\n40000|B|0,25||\r\n40000|C|-0,0015||\r\n");
}

TEST_F(StoreLoad, ExpiredRecordsAreArchivedInFileOrderAndLeaveTheDayFileAtOnce)
{
    // The archive ends in an end-of-file mark; after archiving it holds the old line followed by
    // the expired ones, with no mark left between them.
    WriteBytes("TYArchive.dat", std::string("1|old|0||\r\n\x1A"));
    WriteBytes("TYUSER.DAT", "39000|X|0.5|first|\r\n" + Line(D, "A") + "39001|Y|0.25||\r\n" + Line(D - 60, "Z"));
    // With limit 60, X (day 39000) and Y (39001) are far older than D-60, while Z on D-60 stays.
    // The two expired lines go to the archive as written, note included, and the day file is
    // rewritten without them during the load itself.
    LoadInfo(D, "60", true);
    EXPECT_EQ(ReadBytes("TYArchive.dat"), "1|old|0||\r\n39000|X|0.5|first|\r\n39001|Y|0.25||\r\n");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Line(D, "A") + Line(D - 60, "Z"));
    EXPECT_EQ(Records(), (std::vector<std::string>{Rec(D, "A"), Rec(D - 60, "Z")}));
    EXPECT_TRUE(ExpiredList.empty());

    // A second load finds nothing more to archive.
    LoadInfo(D, "60", true);
    EXPECT_EQ(ReadBytes("TYArchive.dat"), "1|old|0||\r\n39000|X|0.5|first|\r\n39001|Y|0.25||\r\n");
}

TEST_F(StoreLoad, WithoutArchivingExpiredRecordsLeaveTheDayFileAtTheNextSave)
{
    // With archiving off, the load drops the D-61 record from the list but leaves the file
    // untouched; the record only disappears from the file once SaveInfo writes the list.
    const std::string content = Line(D - 61, "X") + Line(D, "A");
    WriteBytes("TYUSER.DAT", content);
    LoadInfo(D, "60", false);
    EXPECT_FALSE(Exists("TYArchive.dat"));
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), content);
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Line(D, "A"));
}

// A file of a few megabytes is read in two halves at once. What lies in the second half must load, archive, fail
// and save exactly as if the file had been read in one go.
TEST_F(StoreLoad, AFileReadInTwoHalvesLoadsArchivesAndSavesAsOne)
{
    std::string firstHalf;
    std::string secondHalf;
    std::vector<std::string> expected;
    // Each half grows to about 1.5 MB of whole lines. Every expired line lies in the second half,
    // between records of day D.
    while (firstHalf.size() < 1500 * 1024) {
        firstHalf += Line(D - 1, "A", "first");
        expected.push_back(Rec(D - 1, "A", "first"));
    }
    const std::string expired = Line(D - 61, "X", "old");
    while (secondHalf.size() < 1500 * 1024) {
        secondHalf += Line(D, "B") + expired;
        expected.push_back(Rec(D, "B"));
    }
    // A last record with text after its fields; it loads with note "n", and the save must keep "
    // more" after it.
    secondHalf += "40000|C|0.5|n|more\r\n";
    expected.push_back(Rec(D, "C", "n"));
    std::string archived;
    // Collects one copy of the expired line for each time it occurs in the second half, in file
    // order, which is what the archive must then hold.
    for (std::size_t at = 0; (at = secondHalf.find(expired, at)) != std::string::npos; at += expired.size())
        archived += expired;

    WriteBytes("TYUSER.DAT", firstHalf + secondHalf);
    LoadInfo(D, "60", true);
    EXPECT_EQ(Records(), expected);
    EXPECT_EQ(ReadBytes("TYArchive.dat"), archived);
    std::string kept = secondHalf;
    for (std::size_t at; (at = kept.find(expired)) != std::string::npos;)
        kept.erase(at, expired.size());
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), firstHalf + kept);

    // A line that cannot be read in the second half is named by its line in the whole file, and a save keeps it
    // and everything after it.
    const std::size_t badLine = 1 + static_cast<std::size_t>(std::count(firstHalf.begin(), firstHalf.end(), '\r')) +
                                static_cast<std::size_t>(std::count(kept.begin(), kept.end(), '\r'));
    // Adds a line whose time "x" cannot be read, followed by one more record.
    const std::string content = firstHalf + kept + "40000|B|x||\r\n" + Line(D, "B");
    WriteBytes("TYUSER.DAT", content);
    ResetStore();
    try {
        LoadInfo(D, "0", false);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'x' is not a valid floating point value in TYUSER.DAT, line " + std::to_string(badLine));
    }
    // Every record before the bad line is kept, which is exactly the expected list since the
    // expired lines were already removed from kept.
    EXPECT_EQ(InfoList.size(), expected.size());
    SaveInfo();
    // The save writes the loaded records back and copies the bad line and everything after it
    // unchanged, so the file matches content byte for byte.
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), content);
}

namespace {
// Every record of a reading as "day|key|time|note|tail", then the error that ended it, if any.
template <typename Read> std::vector<std::string> RecordsReadBy(Read read)
{
    std::vector<std::string> texts;
    // Each record is written with all its fields, the tail included, so two readings compare on
    // everything they return.
    const auto take = [&texts](const DayRecordFields& fields) {
        texts.push_back(std::to_string(fields.date) + "|" + std::string(fields.key) + "|" +
                        std::to_string(fields.timeSpend) + "|" + std::string(fields.note) + "|" +
                        std::string(fields.tail));
    };
    // The last entry is the text of the error that ended the reading, or "no error" when nothing
    // was thrown.
    texts.push_back(ErrorOf([&] { read(take); }));
    return texts;
}
} // namespace

// The read-only reading (the command line's) reads the day record file a block at a time. Line ends split between
// blocks, long lines, a failing line or an end-of-file mark in a later block must give what the whole content
// gives.
TEST_F(StoreLoadFromNothing, TheReadOnlyReadingGivesWhatTheWholeContentGives)
{
    constexpr std::size_t Block = 256 * 1024;
    std::string many;
    for (int i = 0; i < 14000; ++i)
        many += Line(D - i % 90, "K" + std::to_string(i % 7), "note");
    ASSERT_GT(many.size(), Block);
    // A carriage return as the last byte of the first block, its line feed the first of the second.
    std::string splitLineEnd = many.substr(0, many.rfind('\r', Block - 40) + 2);
    splitLineEnd += Line(D, "K1", std::string(Block - 16 - splitLineEnd.size(), 'x'));
    ASSERT_EQ(splitLineEnd[Block - 1], '\r');
    splitLineEnd += many;

    const std::pair<const char*, std::string> cases[] = {
        {"line end split between blocks", splitLineEnd},
        {"a line longer than two blocks", Line(D, "K1") + Line(D, "K2", std::string(3 * Block, 'n')) + many},
        {"a failing line in a later block", many + std::to_string(D) + "|K1|soon|\r\n" + many},
        {"text after the fields", many + std::to_string(D) + "|K1|0.5|note|more|\r\n" + Line(D, "K2")},
        {"a mark in a later block", many + "\x1A" + many},
        {"a mark in the middle of a line", many + std::to_string(D) + "|K1|0|no\x1A" + "te|\r\n"},
        {"a last line without its end", many + std::to_string(D) + "|K2|0.5|last"},
        {"an empty file", ""},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        WriteBytes("TYUSER.DAT", content);
        // The reference reading: a DayRecordReader over the whole content in memory, with no
        // blocks at all.
        const auto whole = [&content](const auto& take) {
            DayRecordReader reader(content);
            for (DayRecordFields fields; reader.Next(fields);)
                take(fields);
        };
        // The read-only reading is compared with the reference record for record, including the
        // error that ends the reading, if any.
        EXPECT_EQ(RecordsReadBy([](const auto& take) { ReadDataFilesOnly(take); }), RecordsReadBy(whole));
    }

    // A missing file has no records, and is not created.
    std::filesystem::remove(PathOf("TYUSER.DAT"));
    // The only entry is the error text "no error", so a missing file yields no record and no
    // error.
    EXPECT_EQ(RecordsReadBy([](const auto& take) { ReadDataFilesOnly(take); }), std::vector<std::string>{"no error"});
    EXPECT_FALSE(Exists("TYUSER.DAT"));
}
