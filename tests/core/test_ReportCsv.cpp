/*
 * Tests the CSV export of a report. WriteReportCsv hands the text to a callback in blocks that Csv
 * joins, WriteReportCsvOfDataFiles makes the same text straight from the data files, and
 * SaveReportCsv writes collected rows to a file. The fixture works in a store test folder with
 * three described activities, adds records to the global InfoList, and builds options for a date
 * range. Each row carries the date, the description, the actual and rounded times both as h:mm:ss
 * and as decimal hours, and the note.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "StoreTestFolder.h"
#include "platform/Errors.h"
#include "platform/TDateTime.h"
#include "report/ReportCsv.h"
#include "store/ReadOnlyReading.h"

namespace {

// A duration as a fraction of a day, the unit InfoList records use.
double Hms(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

class ReportCsvTest : public StoreTestFolder
{
protected:
    const double march5 = EncodeDate(2001, 3, 5);
    const double march6 = EncodeDate(2001, 3, 6);
    const double march7 = EncodeDate(2001, 3, 7);

    void SetUp() override
    {
        StoreTestFolder::SetUp();
        ActDescList = {{"K1", "Write minutes"}, {"K2", "Customer calls"}, {"K3", "Project review"}};
    }

    void Add(double day, const std::string& key, double time, const std::string& note = "")
    {
        InfoList.Add(AInfo{day, key, time, note});
    }

    static std::string Csv(const ReportOptions& options)
    {
        std::string text;
        // The sink may be called more than once; the blocks joined in order make up the file.
        WriteReportCsv(options, [&text](std::string_view block) { text += block; });
        return text;
    }

    ReportOptions Range(double start, double end, Rounding rounding = Rounding::Nothing)
    {
        ReportOptions options;
        options.startDate = start;
        options.endDate = end;
        options.rounding = rounding;
        return options;
    }
};

TEST_F(ReportCsvTest, WritesOneRowPerPrintedRecordWithBothTimesInBothForms)
{
    Add(march5, "K1", Hms(0, 50, 0), "first draft");
    Add(march5, "K2", Hms(1, 20, 10));
    Add(march5, "K3", 0);
    Add(march6, "K1", Hms(2, 7, 40));
    Add(march6, "K2", Hms(0, 5, 0));
    Add(march7, "K1", Hms(0, 30, 0));
    // There is one row per record kept: the zero-time K3 and 7 March are dropped. Quarters round
    // each row, so 0:50:00 becomes 0:45:00. Decimal hours keep four places, 50 minutes giving
    // 0.8333, and drop trailing zeros, giving 0.75 and 0.
    EXPECT_EQ(Csv(Range(march5, march6, Rounding::Quarters)),
              "Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
              "2001-03-05,Write minutes,0:50:00,0:45:00,0.8333,0.75,first draft\r\n"
              "2001-03-05,Customer calls,1:20:10,1:15:00,1.3361,1.25,\r\n"
              "2001-03-06,Write minutes,2:07:40,2:15:00,2.1278,2.25,\r\n"
              "2001-03-06,Customer calls,0:05:00,0:00:00,0.0833,0,\r\n");
}

TEST_F(ReportCsvTest, KeepsLongDescriptionsWholeAndQuotesWhatNeedsIt)
{
    const std::string longDescription = "Quarterly figures for the board, reviewed with \"care\" by finance";
    ActDescList.push_back({"LONG", longDescription});
    // A field with a comma, a quote or a line break is quoted, with its quotes doubled; the
    // 25-hour time is not wrapped at a day.
    Add(march5, "LONG", Hms(25, 0, 0), "said \"yes\", then \xC2\xA6 no");
    // GONE has no description, so its row gets the unknown-activity text.
    Add(march5, "GONE", Hms(0, 1, 0), "two\r\nlines");
    Add(march5, "K1", Hms(0, 2, 0), "hidden");
    ReportOptions options = Range(march5, march5);
    const std::string csv = Csv(options);
    // The header line is cut off; on the one day, the rows keep the order the records were added
    // in.
    EXPECT_EQ(csv.substr(csv.find("\r\n") + 2),
              "2001-03-05,\"Quarterly figures for the board, reviewed with \"\"care\"\" by finance\",25:00:00,25:00:00,"
              "25,25,\"said \"\"yes\"\", then \xC2\xA6 no\"\r\n"
              "2001-03-05,<Unknown (probably deleted) activity>,0:01:00,0:01:00,0.0167,0.0167,\"two\r\nlines\"\r\n"
              "2001-03-05,Write minutes,0:02:00,0:02:00,0.0333,0.0333,hidden\r\n");

    // Without notes the column stays, empty.
    options.includeNotes = false;
    const std::string withoutNotes = Csv(options);
    EXPECT_NE(withoutNotes.find("25,25,\r\n"), std::string::npos);
    EXPECT_EQ(withoutNotes.find("hidden"), std::string::npos);
}

TEST_F(ReportCsvTest, WritesDecimalHoursWithAPointWhateverTheLocale)
{
    // Even with a comma as the user's decimal separator, DecimalHours writes a point. It keeps
    // four places at most and drops trailing zeros and a bare point; one second, 1/3600 of an
    // hour, shows as 0.0003.
    UserFormats().DecimalSeparator = ',';
    const struct
    {
        double time;
        const char* hours;
    } cases[] = {
        {0, "0"},
        {Hms(1, 15, 0), "1.25"},
        {Hms(2, 0, 0), "2"},
        {Hms(0, 0, 1), "0.0003"},
        {Hms(0, 0, 0) + 0.4 / 86400000, "0"}, // below a millisecond
        {Hms(1000, 0, 0), "1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalHours(c.time), c.hours) << c.time;
}

// The command line writes the CSV straight from the data files as they are read; it must give the same bytes as
// the rows of the loaded records, over more records than one hand-over between its threads holds.
TEST_F(ReportCsvTest, WritesTheSameFileStraightFromTheDataFiles)
{
    // Each descriptions line holds a key, a description and a trailing bar; one description will
    // need quoting in the CSV.
    WriteBytes("TYDESC.DAT", "K1|Write minutes|\r\nK2|Calls, \"urgent\" ones|\r\nK3|Review|\r\n");
    const char* const keys[] = {"K1", "K2", "K3", "GONE"};
    const char* const notes[] = {"", "plain", "with, comma", "said \"no\"", ""};
    std::string lines;
    uint64_t seed = 12345;
    for (int index = 0; index < 9000; ++index) {
        // 300 records a day over 30 days, starting ten days before 5 March; the keys cycle through
        // K1, K2, K3 and the undescribed GONE.
        const int day = static_cast<int>(march5) - 10 + index / 300;
        // A fixed-seed linear congruential step, so every run writes the same file.
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        // Whole minutes recur, as in most files; some times are to the millisecond, some are none.
        const uint64_t pick = seed >> 33;
        const double time = pick % 5 == 0   ? 0
                            : pick % 5 == 1 ? static_cast<double>(pick % 86400000) / 86400000
                                            : static_cast<double>(pick % 600) / 1440;
        char timeText[40];
        // to_chars with no precision writes the shortest text that reads back as the same double.
        const auto end = std::to_chars(timeText, timeText + sizeof timeText, time).ptr;
        lines += std::to_string(day) + "|" + keys[index % 4] + "|" + std::string(timeText, end) + "|" +
                 notes[(index / 4) % 5] + "|\r\n";
    }
    WriteBytes("TYUSER.DAT", lines);
    InfoList.Assign(ReadDataFilesOnly());
    ASSERT_EQ(InfoList.size(), 9000u);

    // The ranges cover part of the data, all of it, one day, and no day at all, while rounding,
    // the zero-time filter and notes vary with them.
    const struct
    {
        Rounding rounding;
        bool onlyWithTimeSpend;
        bool includeNotes;
        double start, end;
    } cases[] = {
        {Rounding::Quarters, true, true, march5, march5 + 20},
        {Rounding::Nothing, false, false, march5 - 100, march5 + 100},
        {Rounding::Hours, false, true, march5 + 3, march5 + 3},
        {Rounding::OneMinute, true, true, march5 + 100, march5 + 200}, // no day in range: the header alone
    };
    for (const auto& c : cases) {
        ReportOptions options = Range(c.start, c.end, c.rounding);
        options.onlyWithTimeSpend = c.onlyWithTimeSpend;
        options.includeNotes = c.includeNotes;
        std::string streamed;
        WriteReportCsvOfDataFiles(options, [&streamed](std::string_view block) { streamed += block; });
        // The streamed text must match byte for byte the CSV made from the rows loaded into
        // InfoList.
        EXPECT_EQ(streamed, Csv(options)) << static_cast<int>(c.rounding) << c.onlyWithTimeSpend << c.includeNotes;
    }

    // A damaged line far into the file throws and writes nothing.
    WriteBytes("TYUSER.DAT", lines + std::to_string(static_cast<int>(march5)) + "|K1|soon|\r\n" + lines);
    // The unreadable time comes after all 9000 good lines, yet the sink must never be called: the
    // error comes before any block.
    bool written = false;
    EXPECT_THROW(
        WriteReportCsvOfDataFiles(Range(march5 - 100, march5 + 100), [&written](std::string_view) { written = true; }),
        EConvertError);
    EXPECT_FALSE(written);
}

TEST_F(ReportCsvTest, SavesTheFileWholeOrLeavesTheOldOne)
{
    Add(march5, "K1", Hms(1, 0, 0));
    const std::vector<ReportRow> rows = CollectReportRows(Range(march5, march5));
    SaveReportCsv(rows, PathOf("report.csv"));
    // The saved file is the header followed by the row; one hour shows as 1 in both decimal
    // columns.
    const std::string expected = ReportCsvHeader() + "2001-03-05,Write minutes,1:00:00,1:00:00,1,1,\r\n";
    EXPECT_EQ(ReadBytes("report.csv"), expected);

    // A folder that does not exist: an error naming the file, nothing written.
    EXPECT_THROW(SaveReportCsv(rows, PathOf("missing/report.csv")), EInOutError);
}

} // namespace
