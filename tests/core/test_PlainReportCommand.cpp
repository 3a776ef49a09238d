// The command lines the program the user runs answers itself, and those it leaves to the command-line program. What
// it answers must mean what the command-line program would make of it; anything it is unsure of is left.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/PlainReportCommand.h"
#include "platform/TDateTime.h"

namespace {

// Puts a program name in front as argv[0], and hands the stored settings over through a callback.
// The parser fills everything the command line leaves unset from the callback's result.
std::optional<ReportRequest> Read(std::vector<const char*> arguments, const ReportRequest& stored = {})
{
    arguments.insert(arguments.begin(), "tallymar");
    return ReadPlainReportCommand(static_cast<int>(arguments.size()), arguments.data(), [&stored] { return stored; });
}

// Only the two days come from the command line. Rounding, notes, the activity filter and the first
// day of the week keep their stored values, the format defaults to Text, and there is no output
// file or data folder.
TEST(PlainReportCommand, TakesTheDaysAndLeavesTheRestToTheStoredSettings)
{
    ReportRequest stored;
    stored.options.rounding = Rounding::HalfHours;
    stored.options.includeNotes = false;
    stored.options.onlyWithTimeSpend = false;
    stored.firstDayOfWeek = Weekday::Sunday;

    const std::optional<ReportRequest> request = Read({"report", "--from", "2001-03-05", "--to", "2001-03-06"}, stored);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->options.startDate, EncodeDate(2001, 3, 5));
    EXPECT_EQ(request->options.endDate, EncodeDate(2001, 3, 6));
    EXPECT_EQ(request->format, ReportFormat::Text);
    EXPECT_EQ(request->options.rounding, Rounding::HalfHours);
    EXPECT_FALSE(request->options.includeNotes);
    EXPECT_FALSE(request->options.onlyWithTimeSpend);
    EXPECT_EQ(request->firstDayOfWeek, Weekday::Sunday);
    EXPECT_FALSE(request->output);
    EXPECT_EQ(request->dataFolder, "");
}

// Every option is accepted as "--name value" or "--name=value", before or after the command word.
// A rounding step in minutes picks the option with that step, so 15 gives Quarters and 0 gives
// Nothing.
TEST(PlainReportCommand, ReadsEveryOptionInEitherFormAndAnyOrder)
{
    const std::optional<ReportRequest> request =
        Read({"--data-folder=data", "--rounding", "15", "report", "--to=2001-03-06", "--format", "csv", "--notes",
              "--output", "out.csv", "--from", "2001-03-05", "--only-with-time"});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->options.startDate, EncodeDate(2001, 3, 5));
    EXPECT_EQ(request->options.endDate, EncodeDate(2001, 3, 6));
    EXPECT_EQ(request->format, ReportFormat::Csv);
    EXPECT_EQ(request->options.rounding, Rounding::Quarters);
    EXPECT_TRUE(request->options.includeNotes);
    EXPECT_TRUE(request->options.onlyWithTimeSpend);
    EXPECT_EQ(request->output, "out.csv");
    EXPECT_EQ(request->dataFolder, "data");

    // The opposite flags must switch off what the stored defaults or the other flags would turn
    // on.
    const std::optional<ReportRequest> opposite = Read(
        {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--no-notes", "--all-activities", "--rounding=0"});
    ASSERT_TRUE(opposite);
    EXPECT_FALSE(opposite->options.includeNotes);
    EXPECT_FALSE(opposite->options.onlyWithTimeSpend);
    EXPECT_EQ(opposite->options.rounding, Rounding::Nothing);
}

// why names the row in a failure message, and arguments follows the program name.
struct LeftCase
{
    const char* why;
    std::vector<const char*> arguments;
};

// Each is either a mistake, which the command-line program explains, or something only it does.
const LeftCase LeftCases[] = {
    {"no command", {"--from", "2001-03-05", "--to", "2001-03-06"}},
    {"another command", {"status"}},
    {"the command twice", {"report", "report", "--from", "2001-03-05", "--to", "2001-03-06"}},
    {"an extra argument", {"report", "now", "--from", "2001-03-05", "--to", "2001-03-06"}},
    {"no --from", {"report", "--to", "2001-03-06"}},
    {"a value missing at the end", {"report", "--to", "2001-03-06", "--from"}},
    {"an option for a value", {"report", "--from", "--to", "2001-03-06"}},
    {"an empty value", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--output="}},
    {"no such day", {"report", "--from", "2001-02-29", "--to", "2001-03-06"}},
    {"the user's date format", {"report", "--from", "2001-03-05", "--to", "06/03/2001"}},
    {"a painted format", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--format", "pdf", "--output", "r"}},
    {"an unknown format", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--format", "xls"}},
    {"a rounding step not offered", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--rounding", "20"}},
    {"a signed rounding step", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--rounding", "+15"}},
    {"both note flags", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--notes", "--no-notes"}},
    {"both activity flags",
     {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--all-activities", "--only-with-time"}},
    {"a value for a flag", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--notes=yes"}},
    {"an option twice", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--from", "2001-03-01"}},
    {"an unknown option", {"report", "--form", "2001-03-05", "--to", "2001-03-06"}},
    {"help", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--help"}},
    {"a short option", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "-v"}},
    {"the end of the options", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--"}},
    {"a name beyond ASCII", {"report", "--from", "2001-03-05", "--to", "2001-03-06", "--output", "M\xC3\xA4rz.csv"}},
};

// Runs each row of LeftCases. Each must give an empty optional, which hands the whole command line
// to the command-line program.
class LeftToTheCommandLineProgram : public ::testing::TestWithParam<LeftCase>
{};

TEST_P(LeftToTheCommandLineProgram, IsNotRead)
{
    EXPECT_FALSE(Read(GetParam().arguments)) << GetParam().why;
}

// Gives every row its own test, with names prefixed "Rows".
INSTANTIATE_TEST_SUITE_P(Rows, LeftToTheCommandLineProgram, ::testing::ValuesIn(LeftCases));

// Only a four-digit year, a two-digit month and a two-digit day joined by hyphens are read, with
// no blanks or signs. The day must exist: 1900 is no leap year while 2000 and 2004 are, and year
// zero is refused.
TEST(PlainReportCommand, ReadsOnlyRealDaysInTheFormYearMonthDay)
{
    EXPECT_EQ(IsoDate("2000-02-29"), EncodeDate(2000, 2, 29));
    EXPECT_EQ(IsoDate("2004-02-29"), EncodeDate(2004, 2, 29));
    EXPECT_EQ(IsoDate("0001-01-01"), EncodeDate(1, 1, 1));
    EXPECT_EQ(IsoDate("9999-12-31"), EncodeDate(9999, 12, 31));
    // IsoDate gives an empty result for each of these, so the bool conversion is false.
    for (const char* text : {"1900-02-29", "2001-04-31", "2001-13-01", "2001-00-10", "2001-01-00", "0000-01-01",
                             "2001-3-05", "2001-03-5 ", "2001/03/05", "+001-03-05", "20010305", ""})
        EXPECT_FALSE(IsoDate(text)) << text;
}

// The lookup returns nullptr for an unset variable. Unset and empty variables, C, POSIX and
// English names all count as English. Any other language among LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG gives false, even when a higher-ranking variable overrides it.
TEST(PlainReportCommand, AnswersOnlyWhenTheMessagesAreInEnglish)
{
    struct Case
    {
        std::map<std::string, std::string> variables;
        bool english;
    };
    const Case cases[] = {
        {{}, true},
        {{{"LANG", "C.UTF-8"}}, true},
        {{{"LANG", "POSIX"}}, true},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "en_GB:en"}}, true},
        {{{"LANG", ""}, {"LANGUAGE", ""}}, true},
        {{{"LANG", "de_DE.UTF-8"}}, false},
        {{{"LANG", "nl_NL@euro"}}, false},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "fr"}}, false},
        {{{"LANG", "C"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, false},
        {{{"LANGUAGE", "en:de"}}, false},
        // Whichever of them wins, none may name a language with a catalogue.
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, false},
    };
    for (const Case& c : cases) {
        // Stands in for the environment, answering from the row's map.
        const auto variable = [&c](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        };
        // Lists the row's variables so a failure shows which ones were set.
        std::string described;
        for (const auto& [name, value] : c.variables)
            described += name + "=" + value + " ";
        EXPECT_EQ(MessagesInEnglish(variable), c.english) << described;
    }
}

} // namespace
