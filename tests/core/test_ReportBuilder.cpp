/*
 * Checks BuildReport, which turns the records in the global InfoList inside a day range into
 * styled lines. The lines hold a title, a line saying how times are shown, and one group per run
 * of consecutive same-day records. Each group has a bold date, activity lines with actual and
 * rounded times, optional note lines, a separator and a total, and the report ends with a report
 * total. Descriptions come from the global ActDescList by key. The fixture pins the process-wide
 * date and time formats and restores them afterward, since every expected text depends on them.
 * Building from rows collected beforehand or kept in a ReportRowTable must give the same lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FormatSettings.h"
#include "platform/TDateTime.h"
#include "report/ReportBuilder.h"
#include "report/ReportLines.h"
#include "report/ReportRowTable.h"
#include "store/StoreState.h"

namespace {

// The description column is 40 characters wide. The actual time follows after one blank and the
// rounded time after three more.
const std::string kSeparator = std::string(40, ' ') + " --------   --------";

// Gives a time as a fraction of a day, the unit the records hold, so one hour is 1/24.
double Hms(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// Titles use 10 points and every other line uses 8.
StyledLine Bold(const std::string& text, int points = 8)
{
    return StyledLine{text, true, points};
}

StyledLine Plain(const std::string& text)
{
    return StyledLine{text, false, 8};
}

class ReportBuilderTest : public ::testing::Test
{
protected:
    const double march5 = EncodeDate(2001, 3, 5);
    const double march6 = EncodeDate(2001, 3, 6);
    const double march7 = EncodeDate(2001, 3, 7);

    // The format "dd/mm/yyyy" with '-' as DateSeparator writes dates as 05-03-2001. Clearing
    // InfoList makes every test start with no records.
    void SetUp() override
    {
        savedFormats_ = UserFormats();
        UserFormats().ShortDateFormat = "dd/mm/yyyy";
        UserFormats().DateSeparator = '-';
        UserFormats().LongTimeFormat = "hh:mm:ss";
        ActDescList = {{"K1", "Write minutes"}, {"K2", "Customer calls"}, {"K3", "Project review"}};
        InfoList.Clear();
    }

    void TearDown() override
    {
        // Restores the saved formats so later tests see the user's formats again.
        UserFormats() = savedFormats_;
        ActDescList.clear();
        InfoList.Clear();
    }

    // Records keep the order of the calls, and the grouping depends on that order.
    void Add(double day, const std::string& key, double time, const std::string& note = "")
    {
        InfoList.Add(AInfo{day, key, time, note});
    }

    std::vector<StyledLine> Build(const ReportOptions& options)
    {
        ReportLines lines;
        // The stale line must not appear in the result, so BuildReport has to clear the lines it
        // is given.
        lines.AddLine("left over from the last report");
        BuildReport(options, lines);
        return lines.Lines();
    }

    std::vector<std::string> Texts(const ReportOptions& options)
    {
        std::vector<std::string> texts;
        for (const StyledLine& line : Build(options))
            texts.push_back(line.text);
        return texts;
    }

    // All other options keep their defaults. As the expected texts show, those skip zero-time
    // records and print notes.
    ReportOptions Range(double start, double end)
    {
        ReportOptions options;
        options.startDate = start;
        options.endDate = end;
        return options;
    }

private:
    FormatSettings savedFormats_;
};

// The report uses Quarters, rounding to the nearest quarter hour: 0:50:00 gives 0:45:00, 1:20:10
// gives 1:15:00, 2:07:40 gives 2:15:00 and 0:05:00 gives zero. Group totals add the rounded
// values, 2:00:00 and 2:15:00. The record on 7 March lies outside the range, and the zero-time
// record is skipped.
TEST_F(ReportBuilderTest, WritesTheGroupsLineByLineWithTheirStyles)
{
    Add(march5, "K1", Hms(0, 50, 0), "first draft");
    Add(march5, "K2", Hms(1, 20, 10));
    Add(march5, "K3", 0);
    Add(march6, "K1", Hms(2, 7, 40));
    Add(march6, "K2", Hms(0, 5, 0));
    Add(march7, "K1", Hms(0, 30, 0));
    ReportOptions options = Range(march5, march6);
    options.rounding = Rounding::Quarters;

    const std::vector<StyledLine> expected = {
        Bold("Report from 05-03-2001 to 06-03-2001", 10),
        Plain("(actual and rounded times as hh:mm:ss)"),
        Plain(""),
        Bold("05-03-2001"),
        Plain("Write minutes                            00:50:00   00:45:00"),
        Plain("  first draft"),
        Plain("Customer calls                           01:20:10   01:15:00"),
        Plain("                                         --------   --------"),
        Plain("Total                                    02:10:10   02:00:00"),
        Plain(" "),
        Bold("06-03-2001"),
        Plain("Write minutes                            02:07:40   02:15:00"),
        Plain("Customer calls                           00:05:00   00:00:00"),
        Plain("                                         --------   --------"),
        Plain("Total                                    02:12:40   02:15:00"),
        Plain("Report total                             4:22:50   4:15:00"),
    };
    EXPECT_EQ(Build(options), expected);

    // The rows selected on their own, and those kept while building, give the same text.
    ReportLines fromRows;
    // The same text must come from rows selected beforehand, from building while filling a table,
    // and from that table's rows. The placeholder row shows that the table is emptied first.
    BuildReport(options, CollectReportRows(options), fromRows);
    EXPECT_EQ(fromRows.Lines(), expected);
    ReportLines keepingRows;
    ReportRowTable kept;
    kept.Add(ReportRow{}); // anything from before goes
    BuildReport(options, keepingRows, kept);
    EXPECT_EQ(keepingRows.Lines(), expected);
    ReportLines fromKept;
    BuildReport(options, kept.Rows(), fromKept);
    EXPECT_EQ(fromKept.Lines(), expected);
}

// With nothing printed, the report keeps its head, a separator and zero totals, but no date line.
// The comparison starts at the third line because the first two depend on the range.
TEST_F(ReportBuilderTest, WithoutPrintedRecordsHoldsOnlyTheHeadAndZeroTotals)
{
    Add(march5, "K1", Hms(1, 0, 0));
    Add(march7, "K1", Hms(1, 0, 0));
    Add(march6, "K2", 0);
    const std::vector<std::string> zero = {
        "",
        "",
        "",
        kSeparator,
        "Total                                    00:00:00   00:00:00",
        "Report total                             0:00:00   0:00:00",
    };
    struct Case
    {
        const char* name;
        ReportOptions options;
    };
    const Case cases[] = {
        {"a day without records", Range(march6, march6)},
        {"start after end", Range(march7, march5)},
        {"a range before every record", Range(march5 - 10, march5 - 1)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts = Texts(c.options);
        ASSERT_EQ(texts.size(), zero.size()) << c.name;
        for (std::size_t i = 2; i < zero.size(); ++i)
            EXPECT_EQ(texts[i], zero[i]) << c.name << ", line " << i + 1;
    }
}

// With onlyWithTimeSpend off, a zero-time record gets a line and a group of its own.
TEST_F(ReportBuilderTest, PrintsZeroTimeRecordsWhenAskedTo)
{
    Add(march5, "K3", 0);
    Add(march6, "K1", Hms(0, 10, 0));
    ReportOptions options = Range(march5, march6);
    options.onlyWithTimeSpend = false;
    const std::vector<std::string> texts = Texts(options);
    // Skips the title, the times line and the blank line that follows them.
    const std::vector<std::string> body(texts.begin() + 3, texts.end());
    const std::vector<std::string> expected = {
        "05-03-2001",
        "Project review                           00:00:00   00:00:00",
        kSeparator,
        "Total                                    00:00:00   00:00:00",
        " ",
        "06-03-2001",
        "Write minutes                            00:10:00   00:10:00",
        kSeparator,
        "Total                                    00:10:00   00:10:00",
        "Report total                             0:10:00   0:10:00",
    };
    EXPECT_EQ(body, expected);
}

// Descriptions are cut to 40 characters, and a key missing from ActDescList gets a placeholder
// text. The multibyte description is padded to the same column, so the padding counts characters
// rather than bytes.
TEST_F(ReportBuilderTest, CutsLongDescriptionsAndNamesUnknownActivities)
{
    ActDescList.push_back({"LONG", "Quarterly figures for the board, reviewed"});
    ActDescList.push_back({"UTF8", "R\xC3\xA9union \xE2\x82\xAC"});
    Add(march5, "LONG", Hms(0, 1, 0));
    Add(march5, "GONE", Hms(0, 2, 0));
    Add(march5, "UTF8", Hms(0, 3, 0));
    const std::vector<std::string> texts = Texts(Range(march5, march5));
    EXPECT_EQ(texts[4], "Quarterly figures for the board, reviewe 00:01:00   00:01:00");
    EXPECT_EQ(texts[5], "<Unknown (probably deleted) activity>    00:02:00   00:02:00");
    EXPECT_EQ(texts[6], "R\xC3\xA9union \xE2\x82\xAC" + std::string(31, ' ') + " 00:03:00   00:03:00");
}

// Groups follow runs of equal days in list order, with no sorting, so 5, 6 and 5 March make three
// groups. The skipped zero-time record between the last two records of 5 March does not split
// them.
TEST_F(ReportBuilderTest, RunsOfOneDayApartInTheListMakeTwoGroups)
{
    Add(march5, "K1", Hms(1, 0, 0));
    Add(march6, "K2", Hms(2, 0, 0));
    Add(march5, "K2", Hms(3, 0, 0));
    Add(march6, "K3", 0); // skipped by the time filter: closes nothing, opens nothing
    Add(march5, "K3", Hms(0, 30, 0));
    const std::vector<std::string> texts = Texts(Range(march5, march6));
    const std::vector<std::string> body(texts.begin() + 3, texts.end());
    const std::vector<std::string> expected = {
        "05-03-2001",
        "Write minutes                            01:00:00   01:00:00",
        kSeparator,
        "Total                                    01:00:00   01:00:00",
        " ",
        "06-03-2001",
        "Customer calls                           02:00:00   02:00:00",
        kSeparator,
        "Total                                    02:00:00   02:00:00",
        " ",
        "05-03-2001",
        "Customer calls                           03:00:00   03:00:00",
        "Project review                           00:30:00   00:30:00",
        kSeparator,
        "Total                                    03:30:00   03:30:00",
        "Report total                             6:30:00   6:30:00",
    };
    EXPECT_EQ(body, expected);
}

// A note line is indented by two blanks and printed only when notes are on and the note has text.
// The total sits one line past the separator.
TEST_F(ReportBuilderTest, PrintsANoteOnlyWhenItHasTextAndNotesAreOn)
{
    Add(march5, "K1", Hms(1, 0, 0), "called back");
    Add(march5, "K2", Hms(1, 0, 0), "");
    for (bool includeNotes : {true, false}) {
        ReportOptions options = Range(march5, march5);
        options.includeNotes = includeNotes;
        const std::vector<std::string> texts = Texts(options);
        std::vector<std::string> expected = {"Write minutes                            01:00:00   01:00:00",
                                             "Customer calls                           01:00:00   01:00:00"};
        if (includeNotes)
            expected.insert(expected.begin() + 1, "  called back");
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 4, texts.begin() + 4 + expected.size()), expected)
            << "notes " << includeNotes;
        EXPECT_EQ(texts[4 + expected.size() + 1], "Total                                    02:00:00   02:00:00");
    }
}

// Each record is rounded before the sum, and exact halves go to the even multiple. With Quarters,
// 22:30 is 1.5 quarters and becomes 2, while 1:07:30 is 4.5 and becomes 4. With TenMinutes, 5:01
// is just over half a step and becomes 10 minutes. Character 52 is where the rounded column
// starts.
TEST_F(ReportBuilderTest, RoundsEachRecordBeforeSummingByTheChosenItem)
{
    Add(march5, "K1", 1.0 / 64); // 0:22:30
    Add(march5, "K2", 3.0 / 64); // 1:07:30
    Add(march5, "K3", Hms(0, 5, 1));
    struct Case
    {
        Rounding rounding;
        const char* first;
        const char* second;
        const char* third;
        const char* total;
    };
    const Case cases[] = {
        {Rounding::Quarters, "00:30:00", "01:00:00", "00:00:00", "01:30:00"},
        {Rounding::TenMinutes, "00:20:00", "01:10:00", "00:10:00", "01:40:00"},
        {Rounding::Hours, "00:00:00", "01:00:00", "00:00:00", "01:00:00"},
        {Rounding::Nothing, "00:22:30", "01:07:30", "00:05:01", "01:35:01"},
        {Rounding::NoneChosen, "00:22:30", "01:07:30", "00:05:01", "01:35:01"},
        // A stored number beyond the options chooses "nothing".
        {RoundingOfIndex(6), "00:22:30", "01:07:30", "00:05:01", "01:35:01"},
    };
    for (const Case& c : cases) {
        ReportOptions options = Range(march5, march5);
        options.rounding = c.rounding;
        const std::vector<std::string> texts = Texts(options);
        EXPECT_EQ(texts[4].substr(52), c.first) << "item " << IndexOfRounding(c.rounding);
        EXPECT_EQ(texts[5].substr(52), c.second) << "item " << IndexOfRounding(c.rounding);
        EXPECT_EQ(texts[6].substr(52), c.third) << "item " << IndexOfRounding(c.rounding);
        EXPECT_EQ(texts[8].substr(41), std::string("01:35:01   ") + c.total) << "item " << IndexOfRounding(c.rounding);
    }
}

// RoundingStepMinutes and RoundingOfStep undo each other for every offered option. NoneChosen also
// has step 0, but 0 maps back to Nothing, and any step not offered gives nullopt.
TEST(ReportRounding, EachOptionHasItsStepAndEachStepItsOption)
{
    const struct
    {
        Rounding rounding;
        int32_t minutes;
    } options[] = {
        {Rounding::OneMinute, 1},  {Rounding::TenMinutes, 10}, {Rounding::Quarters, 15},
        {Rounding::HalfHours, 30}, {Rounding::Hours, 60},      {Rounding::Nothing, 0},
    };
    for (const auto& o : options) {
        EXPECT_EQ(RoundingStepMinutes(o.rounding), o.minutes);
        EXPECT_EQ(RoundingOfStep(o.minutes), o.rounding);
    }
    EXPECT_EQ(RoundingStepMinutes(Rounding::NoneChosen), 0);
    for (int32_t other : {-15, 5, 20, 45, 90})
        EXPECT_EQ(RoundingOfStep(other), std::nullopt) << other;
}

// A group total shows only the time of day, so 25 hours reads 01:00:00, while the report total
// prints all 25 hours.
TEST_F(ReportBuilderTest, GroupTotalsDropWholeDaysWhileTheReportTotalKeepsThem)
{
    Add(march5, "K1", Hms(13, 0, 0));
    Add(march5, "K2", Hms(12, 0, 0));
    const std::vector<std::string> texts = Texts(Range(march5, march5));
    EXPECT_EQ(texts[7], "Total                                    01:00:00   01:00:00");
    EXPECT_EQ(texts[8], "Report total                             25:00:00   25:00:00");
}

// The range compares whole days and ignores the time of day on both ends, and the title shows the
// bare dates.
TEST_F(ReportBuilderTest, IncludesBothEndsOfTheRangeWhateverTheTimeOfDay)
{
    Add(march5 - 1, "K1", Hms(1, 0, 0));
    Add(march5, "K1", Hms(2, 0, 0));
    Add(march7, "K1", Hms(3, 0, 0));
    Add(march7 + 1, "K1", Hms(4, 0, 0));
    const std::vector<std::string> texts = Texts(Range(march5 + 0.99, march7 + 0.01));
    EXPECT_EQ(texts[0], "Report from 05-03-2001 to 07-03-2001");
    EXPECT_EQ(texts[3], "05-03-2001");
    EXPECT_EQ(texts[8], "07-03-2001");
    EXPECT_EQ(texts.back(), "Report total                             5:00:00   5:00:00");
}

// Day 0 heads its own group just like any other day.
TEST_F(ReportBuilderTest, GivesEveryDayItsOwnGroupEvenTheFirstDayOfTheCalendar)
{
    // Day 0 is 30-12-1899; a record there must not join or skip the group bookkeeping.
    Add(0, "K1", Hms(1, 0, 0));
    Add(1, "K2", Hms(2, 0, 0));
    const std::vector<std::string> texts = Texts(Range(0, 1));
    EXPECT_EQ(texts[3], "30-12-1899");
    // The total of the first group must cover only the day-0 record, with the day-1 record
    // starting its own group two lines later.
    EXPECT_EQ(texts[6], "Total                                    01:00:00   01:00:00");
    EXPECT_EQ(texts[8], "31-12-1899");
}

} // namespace
