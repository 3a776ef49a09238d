/*
 * Checks how FormatSettings builds the program's date, time and decimal formats from a locale, in
 * three ways: from a named locale, from raw LocaleItems (strftime-style formats, AM and PM markers
 * and a radix), and from the LC_ALL, LC_TIME, LC_NUMERIC and LANG variables. Tests that read real
 * locales first make sure en_US.UTF-8 and de_DE.UTF-8 are installed. LocaleEnvironment records
 * those four variables when each test object is built and puts them back in TearDown, so its cases
 * can set them freely. The last test checks that LongTimeFormatOverride hands the shared
 * UserFormats back unchanged when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "platform/FormatSettings.h"

namespace {

// newlocale returns null for a locale that is not installed, so a non-null handle is freed at once
// and only whether it existed is reported.
bool LocaleInstalled(const char* name)
{
    const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (locale)
        freelocale(locale);
    return locale != nullptr;
}

// Sets locale variables for one test and restores the environment after it.
class LocaleEnvironment : public ::testing::Test
{
protected:
    // A null value unsets the variable, while an empty string leaves it set but empty; the last
    // environment case relies on that difference.
    void Set(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    // Pairs each name with its saved value by index and unsets the ones that were absent, so no
    // case's settings reach later tests.
    void TearDown() override
    {
        for (size_t i = 0; i < std::size(kVariables); ++i)
            Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    // The order here must match the saved_ initializers below, since TearDown matches the two by
    // position.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"};
    // Default member initializers run when the fixture is constructed, so the values are captured
    // before the test body calls Set.
    std::optional<std::string> saved_[std::size(kVariables)] = {Saved("LC_ALL"), Saved("LC_TIME"), Saved("LC_NUMERIC"),
                                                                Saved("LANG")};

    static std::optional<std::string> Saved(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
};

} // namespace

TEST(FormatSettings, ReadsTheFormatsOfALocale)
{
    // Stops with a setup hint rather than reporting wrong formats that would really mean a missing
    // locale.
    for (const char* name : {"en_US.UTF-8", "de_DE.UTF-8"})
        ASSERT_TRUE(LocaleInstalled(name)) << name << " is missing; scripts/setup generates it";

    // The C locale and the unknown xx_NOWHERE name expect the same defaults, so an unknown name
    // falls back instead of failing; only en_US expects a 12-hour time with the AMPM marker, and
    // every row expects the AM string "AM".
    const struct
    {
        const char* locale;
        const char* date;
        const char* time;
        char dateSeparator;
        char timeSeparator;
        char decimalSeparator;
        const char* am;
    } cases[] = {
        {"C", "mm/dd/yy", "hh:mm:ss", '/', ':', '.', "AM"},
        {"en_US.UTF-8", "mm/dd/yyyy", "hh:mm:ss AMPM", '/', ':', '.', "AM"},
        {"de_DE.UTF-8", "dd.mm.yyyy", "hh:mm:ss", '.', ':', ',', "AM"},
        {"xx_NOWHERE.UTF-8", "mm/dd/yy", "hh:mm:ss", '/', ':', '.', "AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const FormatSettings formats = FormatSettings::FromLocale(c.locale, c.locale);
        EXPECT_EQ(formats.ShortDateFormat, c.date);
        EXPECT_EQ(formats.LongTimeFormat, c.time);
        EXPECT_EQ(formats.DateSeparator, c.dateSeparator);
        EXPECT_EQ(formats.TimeSeparator, c.timeSeparator);
        EXPECT_EQ(formats.DecimalSeparator, c.decimalSeparator);
        EXPECT_EQ(formats.TimeAMString, c.am);
        EXPECT_EQ(formats.TimePMString, "PM");
    }
}

// Each row traces a strftime pattern to the program's letters: for example "%e/%-m/%y" gives
// "d/m/yy", because unpadded day and month become single letters, and "%F", "%D" and "%r" expand
// to their full forms. Times without seconds ("%M:%S", "%R", "%I:%M %p") expect hh:mm:ss, and a
// date whose parts are split by words keeps the default '/' separator.
TEST(FormatSettings, TurnsLocaleFormatsIntoPatterns)
{
    const struct
    {
        const char* dateFormat;
        const char* timeFormat;
        const char* date;
        const char* time;
        char dateSeparator;
        char timeSeparator;
    } cases[] = {
        {"%d.%m.%Y", "%T", "dd.mm.yyyy", "hh:mm:ss", '.', ':'},
        {"%e/%-m/%y", "%-H:%M:%S", "d/m/yy", "h:mm:ss", '/', ':'},
        {"%Y-%m-%d", "%H.%M.%S", "yyyy-mm-dd", "hh.mm.ss", '-', '.'},
        {"%F", "%-I:%M:%S %p", "yyyy-mm-dd", "h:mm:ss AMPM", '-', ':'},
        {"%D", "%r", "mm/dd/yy", "hh:mm:ss AMPM", '/', ':'},
        {"%d de %m de %Y", "%Hh%M", "dd \"de\" mm \"de\" yyyy", "hh:mm:ss", '/', ':'},
        {"%Od.%Om.%EY", "%l:%M:%S %P", "dd.mm.yyyy", "h:mm:ss AMPM", '.', ':'},
        // Names of days and months have no place in our patterns: the C locale's date is used.
        {"%a %d %b %Y", "%H:%M:%S %Z", "mm/dd/yy", "hh:mm:ss", '/', ':'},
        // Times must read back with their seconds, so unit words and short forms give way to numeric ones.
        {"%Y年%m月%d日", "%H時%M分%S秒", "yyyy年mm月dd日", "hh:mm:ss", '/', ':'},
        {"%Y-%m-%d", "%p %I시 %M분 %S초", "yyyy-mm-dd", "AMPM hh:mm:ss", '-', ':'},
        {"%m/%d/%y", "%M:%S", "mm/dd/yy", "hh:mm:ss", '/', ':'},
        {"%m/%d/%y", "%R", "mm/dd/yy", "hh:mm:ss", '/', ':'},
        {"%m/%d/%y", "%I:%M %p", "mm/dd/yy", "hh:mm:ss AMPM", '/', ':'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dateFormat << " " << c.timeFormat);
        LocaleItems items;
        items.dateFormat = c.dateFormat;
        items.timeFormat = c.timeFormat;
        const FormatSettings formats = FormatSettings::FromLocaleItems(items);
        EXPECT_EQ(formats.ShortDateFormat, c.date);
        EXPECT_EQ(formats.LongTimeFormat, c.time);
        EXPECT_EQ(formats.DateSeparator, c.dateSeparator);
        EXPECT_EQ(formats.TimeSeparator, c.timeSeparator);
    }
}

// An empty marker falls back to "AM" or "PM", and U+066B takes two bytes in UTF-8, so it cannot
// fit the one-char separator and '.' is expected; single-byte values in the second half pass
// through unchanged.
TEST(FormatSettings, KeepsMarkersAndSeparatorsUsable)
{
    LocaleItems items;
    items.am = "";
    items.pm = "";
    items.radix = "\u066b"; // a decimal separator of more than one byte
    FormatSettings formats = FormatSettings::FromLocaleItems(items);
    EXPECT_EQ(formats.TimeAMString, "AM");
    EXPECT_EQ(formats.TimePMString, "PM");
    EXPECT_EQ(formats.DecimalSeparator, '.');

    items.am = "vorm.";
    items.pm = "nachm.";
    items.radix = ",";
    formats = FormatSettings::FromLocaleItems(items);
    EXPECT_EQ(formats.TimeAMString, "vorm.");
    EXPECT_EQ(formats.TimePMString, "nachm.");
    EXPECT_EQ(formats.DecimalSeparator, ',');
}

// LC_ALL rules both formats when it is non-empty, LC_TIME rules the time, LC_NUMERIC the decimal
// separator, and LANG fills what is left: in the fourth row the German time gives "hh:mm:ss" and
// the en_US numeric gives '.'.
TEST_F(LocaleEnvironment, TakesEachFormatFromTheVariableThatRulesIt)
{
    const struct
    {
        const char* all;
        const char* time;
        const char* numeric;
        const char* lang;
        const char* expectedTime;
        char expectedDecimalSeparator;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "hh:mm:ss", '.'},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "hh:mm:ss", ','},
        {nullptr, "en_US.UTF-8", nullptr, "de_DE.UTF-8", "hh:mm:ss AMPM", ','},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "C", "hh:mm:ss", '.'},
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "hh:mm:ss AMPM", '.'},
        {"", "en_US.UTF-8", "", "de_DE.UTF-8", "hh:mm:ss AMPM", ','},
    };
    // Copied into a string, since a later setlocale call may overwrite the buffer the returned
    // pointer refers to.
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.all ? c.all : "-") << " " << (c.time ? c.time : "-") << " "
                                        << (c.numeric ? c.numeric : "-") << " " << (c.lang ? c.lang : "-"));
        Set("LC_ALL", c.all);
        Set("LC_TIME", c.time);
        Set("LC_NUMERIC", c.numeric);
        Set("LANG", c.lang);
        const FormatSettings formats = FormatSettings::FromEnvironment();
        EXPECT_EQ(formats.LongTimeFormat, c.expectedTime);
        EXPECT_EQ(formats.DecimalSeparator, c.expectedDecimalSeparator);
    }
    // Reading the formats leaves the process's own locale alone.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
}

TEST(FormatSettings, LongTimeFormatOverrideRestoresTheUsersFormat)
{
    // UserFormats is shared across tests, so its value is saved here and restored at the end.
    const std::string saved = UserFormats().LongTimeFormat;
    UserFormats().LongTimeFormat = "h:mm:ss AMPM";
    {
        // Its destructor at the closing brace must restore "h:mm:ss AMPM", the value in force when
        // it was made.
        const LongTimeFormatOverride fixed("hh:mm:ss");
        EXPECT_EQ(UserFormats().LongTimeFormat, "hh:mm:ss");
    }
    EXPECT_EQ(UserFormats().LongTimeFormat, "h:mm:ss AMPM");
    UserFormats().LongTimeFormat = saved;
}
