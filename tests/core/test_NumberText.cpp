/*
 * Checks the conversions between numbers and text. StrToInt and TryStrToInt read 32-bit integers
 * written in decimal or in hexadecimal with a "$", "0x" or "x" prefix. FloatToStr writes the
 * general form, rounded to 15 significant digits, with a chosen decimal separator. StrToFloat,
 * TryStrToFloat and TryStrToFloatEitherSeparator read decimals back. The Try forms return false
 * and leave their output untouched, while the plain forms throw EConvertError with a message
 * quoting the text. Round trips tie writing to reading, and std::from_chars and std::to_chars
 * serve as the reference for exact results.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/Errors.h"
#include "platform/NumberText.h"

// Leading blanks and a sign are allowed, but a blank after the digits is not. Hexadecimal texts
// cover the whole 32-bit pattern instead of overflowing, so "$FFFFFFFF" gives -1 and "$80000000"
// gives INT32_MIN. Leading zeros count toward the eight hex digits, as in "  $0000000A".
TEST(NumberText, ReadsIntegerTexts)
{
    const struct
    {
        const char* text;
        int32_t value;
    } cases[] = {
        {"15", 15},
        {"  15", 15},
        {"\t+7", 7},
        {" -0", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$10", 16},
        {"0x10", 16},
        {"0X1e", 30},
        {"x1F", 31},
        {"XfF", 255},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"  $0000000A", 10},
    };
    for (const auto& c : cases) {
        // Puts the text being read into any failure message, so a failing row can be told apart
        // from the others.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

// The rejected texts include values one past either end of the int32 range, a ninth hex digit, a
// sign before a hex prefix and a blank inside the number.
TEST(NumberText, RejectsMalformedIntegerTexts)
{
    for (const char* text : {"", " ", "15 ", "1.5", "+", "-", "1e3", "12a", "2147483648", "-2147483649",
                             "99999999999999999999", "$", "0x", "$G", "$123456789", "-$10", "+0x10", "$ 10", "0x-1"}) {
        SCOPED_TRACE(text);
        // The 42 must survive each failed read, which shows that a failure writes nothing to the
        // output.
        int32_t value = 42;
        EXPECT_FALSE(TryStrToInt(text, value));
        EXPECT_EQ(value, 42);
    }
    // The throwing form's message quotes the text exactly as it was given.
    try {
        StrToInt("1.5");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'1.5' is not a valid integer value");
    }
}

// The general form has at most 15 significant digits, no trailing zeros and no minus on zero. It
// switches to "E" notation, with no plus sign or padding in the exponent, once the exponent is
// below -4 or at least 15. So 0.0001 stays plain while 0.00009 becomes 9E-5, and 10/86400 stays
// plain while 5/86400 does not. The separator replaces the point in both notations.
TEST(NumberText, WritesTheGeneralForm)
{
    const struct
    {
        double value;
        char separator;
        const char* text;
    } cases[] = {
        {0.0, '.', "0"},
        {-0.0, '.', "0"},
        {1.5, '.', "1.5"},
        {1.0 / 24, '.', "0.0416666666666667"},
        {10.0 / 86400, '.', "0.000115740740740741"},
        {5.0 / 86400, '.', "5.78703703703704E-5"},
        {-5.0 / 86400, ',', "-5,78703703703704E-5"},
        {1.5, ',', "1,5"},
        {-2.0 / 3, '.', "-0.666666666666667"},
        {100.0, '.', "100"},
        {38000.0, '.', "38000"},
        {0.0001, '.', "0.0001"},
        {0.00009, '.', "9E-5"},
        {123456789012345.0, '.', "123456789012345"},
        {1e15, '.', "1E15"},
        // Rounding to 15 digits carries into the next power of ten, which then decides the notation.
        {999999999999999.9, '.', "1E15"},
        {0.9999999999999999, '.', "1"},
        {1.25e-10, '.', "1.25E-10"},
        {6.02e23, ',', "6,02E23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value, c.separator), c.text);
    }
}

// Writing, reading and writing again must give the same text, so a saved time does not drift each
// time it is saved.
TEST(NumberText, WrittenTimesReadBackAsTheWrittenDecimal)
{
    for (const double value : {1.0 / 24, 10.0 / 86400, 5.0 / 86400, 1.0 / 86400, 0.3, 123.456789, 7.0 / 3}) {
        for (const char separator : {'.', ','}) {
            const std::string text = FloatToStr(value, separator);
            SCOPED_TRACE(text);
            const double read = StrToFloat(text, separator);
            EXPECT_EQ(FloatToStr(read, separator), text);
            // Fifteen significant digits lose at most half a unit in the 15th digit, which is no
            // more than 5e-15 of the value.
            EXPECT_NEAR(read, value, 5e-15 * value);
        }
    }
    // Reading the written digits must give the same double the compiler makes from the same
    // literal.
    EXPECT_EQ(StrToFloat("0.0416666666666667", '.'), 0.0416666666666667);
}

// Unlike integers, decimals may have blanks on both sides. Digits may be missing on one side of
// the separator, and the exponent may carry its own sign.
TEST(NumberText, ReadsDecimalNumbers)
{
    const struct
    {
        const char* text;
        char separator;
        double value;
    } cases[] = {
        {"1.5", '.', 1.5},      {"  1.5  ", '.', 1.5}, {"1,5", ',', 1.5},
        {"-2.5e3", '.', -2500}, {"+1E-2", '.', 0.01},  {"5,78703703703704E-5", ',', 5.78703703703704e-5},
        {"7", '.', 7},          {".5", '.', 0.5},      {"2.", '.', 2},
        {"-0", '.', 0},         {"1e+2", '.', 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToFloat(c.text, c.separator), c.value);
    }
}

// Each row must fail: the other separator, grouping marks, an exponent without digits, a lone
// separator, nan, inf, hex, an exponent that overflows the double range, or two signs.
TEST(NumberText, RejectsMalformedDecimalNumbers)
{
    const struct
    {
        const char* text;
        char separator;
    } cases[] = {
        {"", '.'},   {" ", '.'},   {"1.5", ','}, {"1,5", '.'},  {"1,000.5", '.'}, {"1.000,5", ','},
        {"e5", '.'}, {"1e", '.'},  {"1e+", '.'}, {"1.5x", '.'}, {"--1", '.'},     {"1 5", '.'},
        {".", '.'},  {"nan", '.'}, {"inf", '.'}, {"0x10", '.'}, {"1e999", '.'},   {"+-1", '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 42;
        EXPECT_FALSE(TryStrToFloat(c.text, c.separator, value));
        EXPECT_EQ(value, 42);
    }
    try {
        StrToFloat("1,5", '.');
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'1,5' is not a valid floating point value");
    }
}

// Either '.' or ',' is taken as the separator, but only one of them and only once. So all three
// spellings give the same double, while repeated or mixed separators fail.
TEST(NumberText, ReadsEitherDecimalSeparator)
{
    for (const char* text : {"0.0416666666666667", "0,0416666666666667", " 4,16666666666667E-2 "}) {
        SCOPED_TRACE(text);
        double value = 0;
        ASSERT_TRUE(TryStrToFloatEitherSeparator(text, value));
        EXPECT_EQ(value, 0.0416666666666667);
    }
    for (const char* text : {"1,5,0", "1.000,5", "1,000.5", ""}) {
        SCOPED_TRACE(text);
        double value = 0;
        EXPECT_FALSE(TryStrToFloatEitherSeparator(text, value));
    }
}

// Plain digits are read by a shortcut; at its limits it must give what the general reading gives.
TEST(NumberText, PlainDecimalsReadExactlyAtTheShortcutsLimits)
{
    // These rows sit at the edges where a plain run of digits could be read inexactly. They
    // include 2^53 and 2^53+1, where doubles stop holding every integer, and digit strings longer
    // than a signed 64-bit integer. They also include tiny fractions, negative zero and many
    // leading zeros.
    for (const char* text : {"0.1", "0.00960648148148148", "9007199254740992", "9007199254740993", "0.9007199254740993",
                             "1234567890123456789", "12345678901234567890", "0.0000000000000000000001",
                             "0.00000000000000000000001", "5.", ".5", "-0.3", "-0", "00000000000000000001.5"}) {
        SCOPED_TRACE(text);
        double expected = 0;
        const std::string_view view(text);
        // std::from_chars gives the correctly rounded nearest double, which is the expected value.
        std::from_chars(view.data(), view.data() + view.size(), expected);
        double value = 42;
        ASSERT_TRUE(TryStrToFloat(text, '.', value));
        EXPECT_EQ(value, expected);
        // A separate sign check is needed because -0 compares equal to 0.
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
    }
    // The integer reading must agree with from_chars into int64_t, including leading zeros as in
    // "007" and INT32_MIN.
    for (const char* text : {"123456789", "-123456789", "1234567890", "-2147483648", "007"}) {
        SCOPED_TRACE(text);
        int64_t expected = 0;
        std::from_chars(text, text + std::strlen(text), expected);
        EXPECT_EQ(StrToInt(text), expected);
    }
}

// The general form holds the value rounded to 15 digits, worked out in integers for the values a file holds and by
// the library for the others; over many values, and at the ties and powers of ten where the two could differ,
// what it writes must read back as the library's rounding to 15 digits.
TEST(NumberText, TheGeneralFormHoldsTheValueRoundedTo15Digits)
{
    // The first five values sit exactly halfway at the 15th digit and are exact in binary. Others
    // sit just below a power of ten, where rounding carries into a new digit, or at the switch
    // between plain and "E" notation near 1e-5 and 1e-4. The list ends with the smallest subnormal
    // and a very large value.
    const double edges[] = {123456789012345.5,
                            123456789012344.5,
                            12345678901234.25,
                            12345678901234.75,
                            1234567890123.125,
                            999999999999999.5,
                            999999999999999.4,
                            1e15,
                            1e-5,
                            std::nextafter(1e-5, 0.0),
                            9.999999999999999e-5,
                            1e-4,
                            0.1,
                            1.0 / 3,
                            2.0 / 3,
                            100,
                            99.99999999999999,
                            0.30000000000000004,
                            5e-324,
                            1e300};
    // The fixed seed makes the 100000 draws the same on every run, so a failure can be repeated.
    std::mt19937_64 random(17);
    for (int i = 0; i < 100000 + static_cast<int>(std::size(edges)); ++i) {
        double value = 0;
        // Four generators take turns. The first gives uniform fractions in [0, 1), the second
        // whole seconds of a day as a fraction of a day, and the third random 53-bit mantissas
        // scaled by 2^-150 to 2^49. The fourth gives values within ±1e6 rounded to nine decimals.
        // After them, each edge value is checked once.
        switch (i < 100000 ? i % 4 : 4) {
        case 0:
            value = std::uniform_real_distribution<double>(0, 1)(random);
            break;
        case 1:
            value = static_cast<double>(random() % 86400) / 86400;
            break;
        case 2:
            value = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 200) - 150);
            break;
        case 3:
            value = std::round(std::uniform_real_distribution<double>(-1e6, 1e6)(random) * 1e9) / 1e9;
            break;
        default:
            value = edges[i - 100000];
            break;
        }
        char rounded[64];
        // Scientific notation with precision 14 gives 15 significant digits, correctly rounded by
        // the library. Reading that back gives the double that FloatToStr's text must also read
        // as.
        const auto end = std::to_chars(rounded, rounded + sizeof rounded, value, std::chars_format::scientific, 14).ptr;
        double expected = 0;
        std::from_chars(rounded, end, expected);
        const std::string written = FloatToStr(value, '.');
        ASSERT_EQ(StrToFloat(written, '.'), expected) << written;
    }
}
