/*
 * Tests how the store writes and reads its two pipe-separated text files: records through SaveInfo
 * and LoadInfo in TYUSER.DAT, and activity descriptions through SaveAll and LoadActDescs in
 * TYDESC.DAT. Each test fills the shared InfoList and ActDescList, saves, and compares the exact
 * bytes on disk; where it matters, it loads the files back and compares fields. Every line ends
 * with a trailing separator and CR LF, and fields that would break that layout pass through
 * SanitizeField first. Further tests pin down SplitFields, the exact-match description lookup, and
 * how UpdateInfo matches on day and key.
 */
#include <gtest/gtest.h>

#include "StoreTestFolder.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/RecordLines.h"
#include "store/SplitFields.h"

namespace {
// Adds nothing to StoreTestFolder; it only gives these tests their own suite name.
class StoreSave : public StoreTestFolder
{};

// Builds an AInfo in the order date, key, time, note and appends it to the shared InfoList, so
// lines are saved in the order records are added.
void AddInfo(double date, const std::string& actNum, double timeSpend, const std::string& note)
{
    InfoList.Add(AInfo{date, actNum, timeSpend, note});
}
} // namespace

TEST_F(StoreSave, TimesAreWrittenInTheGeneralFormAndReadBackAsWritten)
{
    struct Case
    {
        double timeSpend;
        const char* text;
        double readBack;
    };
    // Each case gives the stored text and the value read back. One hour and ten seconds keep 15
    // significant digits, while the smaller 5/86400 switches to exponent form,
    // 5.78703703703704E-5.
    const Case cases[] = {
        {0, "0", 0},
        {1.5, "1.5", 1.5},
        {1.0 / 24, "0.0416666666666667", 0.0416666666666667},
        {10.0 / 86400, "0.000115740740740741", 0.000115740740740741},
        {5.0 / 86400, "5.78703703703704E-5", 5.78703703703704E-5},
    };
    std::string expected;
    for (const Case& c : cases) {
        // All records share one day and key, so only the time field differs between the expected
        // lines.
        AddInfo(38000, "1/13/2004 8:15:02 AM", c.timeSpend, "");
        expected += std::string("38000|1/13/2004 8:15:02 AM|") + c.text + "||\r\n";
    }
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), expected);

    // Loads day 38000 back, the day every case was saved under.
    LoadInfo(38000, "0", false);
    ASSERT_EQ(InfoList.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(InfoList[i].TimeSpend, cases[i].readBack) << cases[i].text;
        EXPECT_NE(InfoList[i].TimeSpend, 1.0 / 24) << "one hour comes back rounded to 15 digits";
    }
}

TEST_F(StoreSave, LinesKeepListOrderNotesAndNegativeDays)
{
    AddInfo(38001, "B", 0.5, "second day");
    AddInfo(-2, "A", 0, "before 1900");
    ActDescList = {{"B", "Writing"}, {"A", ""}};
    // With a comma as decimal separator the time is written as 0,5, so the stored text follows the
    // user's formats.
    UserFormats().DecimalSeparator = ',';
    SaveAll();
    // Records keep list order rather than being sorted by day, and the negative day -2 is written
    // as it is.
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), "38001|B|0,5|second day|\r\n-2|A|0|before 1900|\r\n");
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "B|Writing|\r\nA||\r\n");
}

TEST_F(StoreSave, EmptyListsGiveEmptyFiles)
{
    // The files start non-empty and are loaded first, so the test shows that saving empty lists
    // truncates them instead of leaving old lines.
    WriteBytes("TYUSER.DAT", "1|k|0||\r\n");
    WriteBytes("TYDESC.DAT", "k|d|\r\n");
    LoadActDescs();
    LoadInfo(1, "0", false);
    ActDescList.clear();
    InfoList.Clear();
    SaveAll();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), "");
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "");
}

TEST(SanitizeField, ReplacesSeparatorsAndLineBreaks)
{
    // Each pipe becomes the two-byte sequence in the expected text, and CR, LF and the byte 0x1A
    // each become a space. A CR LF pair collapses to one space, but LF followed by CR gives two.
    // Bytes above 0x7F pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a|b", "a\xC2\xA6"
                "b"},
        {"||", "\xC2\xA6\xC2\xA6"},
        {"line\r\nbreak", "line break"},
        {"cr\ronly", "cr only"},
        {"lf\nonly", "lf only"},
        {"\n\r", "  "},
        {"end\x1Amark", "end mark"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& [text, stored] : cases)
        EXPECT_EQ(SanitizeField(text), stored) << text;
}

TEST_F(StoreSave, FieldsThatWouldBreakALineAreStoredSanitizedAndLoadBackWhole)
{
    // The key and the description both carry separators and line breaks, and the record reuses the
    // same key.
    ActDescList = {{"K|1", "Design|review\r\nweekly"}};
    AddInfo(38000, "K|1", 0, "met\nwith | team");
    SaveAll();
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "K\xC2\xA6"
                                       "1|Design\xC2\xA6review weekly|\r\n");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), "38000|K\xC2\xA6"
                                       "1|0|met with \xC2\xA6 team|\r\n");

    LoadActDescs();
    LoadInfo(38000, "0", false);
    ASSERT_EQ(ActDescList.size(), 1u);
    ASSERT_EQ(InfoList.size(), 1u);
    // Record keys and description keys are sanitized the same way, so the link between them
    // survives the round trip.
    EXPECT_EQ(InfoList[0].ActNum, ActDescList[0].ActNum);
    EXPECT_EQ(InfoList[0].Note, "met with \xC2\xA6 team");
}

// The check for a byte that breaks a line looks at many bytes at once: whatever the field's length and wherever
// the byte lies in it, the field is stored sanitized, and a field without one as it is.
TEST_F(StoreSave, ABreakingByteIsFoundAnywhereInAFieldOfAnyLength)
{
    std::string expected;
    // Lengths 1 to 40, with every position plus none (at == length), cover fields shorter and
    // longer than any stretch the check reads at once.
    for (std::size_t length = 1; length <= 40; ++length)
        for (std::size_t at = 0; at <= length; ++at)
            for (const char breaking : {'|', '\r', '\x1A'}) {
                std::string note(length, 'n');
                if (at < length)
                    note[at] = breaking;
                AddInfo(38000, "K", 0, note);
                // The expected line reuses SanitizeField, so this checks that the save path
                // applies it to every note, not what it replaces.
                expected += "38000|K|0|" + SanitizeField(note) + "|\r\n";
            }
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), expected);
}

TEST(SplitFields, CutsBeforeEachSeparator)
{
    // Only text followed by a separator forms a field. A tail without one is dropped, text with no
    // separator gives no fields, and spaces are kept.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},         {"no separator", {}}, {"a|b|", {"a", "b"}}, {"a|b|dropped", {"a", "b"}},
        {"||", {"", ""}}, {" a |", {" a "}},
    };
    // Starts non-empty, so each case shows that SplitFields replaces the vector's contents instead
    // of appending.
    std::vector<std::string> fields{"stale"};
    for (const auto& [text, expected] : cases) {
        SplitFields(text, '|', fields);
        EXPECT_EQ(fields, expected) << text;
    }
}

TEST_F(StoreSave, DescriptionLookupIsExactAndTakesTheFirstEntry)
{
    // Two entries share a key to show that the first one wins; the empty key and the upper-case
    // key show that matching is byte-exact.
    ActDescList = {
        {"1/2/2004 9:00:00 AM", "First"}, {"1/2/2004 9:00:00 AM", "Second"}, {"", "No key"}, {"AB", "Upper"}};
    const std::pair<const char*, const char*> cases[] = {
        {"1/2/2004 9:00:00 AM", "First"},
        {"1/2/2004 9:00:00 am", "<Unknown (probably deleted) activity>"},
        {"1/2/2004 9:00:00 AM ", "<Unknown (probably deleted) activity>"},
        {"ab", "<Unknown (probably deleted) activity>"},
        {"", "No key"},
    };
    // Any miss, including a different case or a trailing space, returns the fixed unknown-activity
    // text.
    for (const auto& [key, description] : cases)
        EXPECT_EQ(GetActDescription(key), description) << key;
}

TEST_F(StoreSave, UpdateChangesEveryRecordOfTheDayAndKeyAndNothingElse)
{
    AddInfo(38000, "K", 0.1, "old");
    AddInfo(38001, "K", 0.2, "other day");
    AddInfo(38000, "k", 0.3, "other case");
    AddInfo(38000, "K", 0.4, "duplicate");
    // Both day-38000 records with key K change, while the lower-case key and the other day stay.
    // The last two calls match nothing and leave the list as it was.
    UpdateInfo(38000, "K", "new", 0.5);
    UpdateInfo(38000, "missing", "ignored", 0.9);
    UpdateInfo(37999, "K", "ignored", 0.9);

    const AInfo expected[] = {{38000, "K", 0.5, "new"},
                              {38001, "K", 0.2, "other day"},
                              {38000, "k", 0.3, "other case"},
                              {38000, "K", 0.5, "new"}};
    ASSERT_EQ(InfoList.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(InfoList[i].Date, expected[i].Date) << i;
        EXPECT_EQ(InfoList[i].ActNum, expected[i].ActNum) << i;
        EXPECT_EQ(InfoList[i].TimeSpend, expected[i].TimeSpend) << i;
        EXPECT_EQ(InfoList[i].Note, expected[i].Note) << i;
    }
}
