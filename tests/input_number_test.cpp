/*
 * Tests parseNumber on the text of fixed-column fields. Blank, sign-only and point-only fields
 * read as zero, and blanks between digits are skipped. The exponent can come after E, e, D or d,
 * or after a bare sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "input/number.h"

namespace kamkes {
namespace {

TEST(InputNumber, ReadsEveryFormOfTheFixedColumnFields) {
    struct Case {
        const char* text;
        float value;
    };
    // In "02.54-4" the minus after the digits starts the exponent, giving 2.54e-4. In "1 5.7" the
    // inner blank is dropped, giving 15.7.
    const Case cases[] = {
        {"", 0.0f},         {"        ", 0.0f}, {".", 0.0f},        {"+", 0.0f},
        {"-", 0.0f},        {"+.", 0.0f},       {"-.", 0.0f},       {"12", 12.0f},
        {"   12.7 ", 12.7f}, {"1 5.7", 15.7f},  {"-.5", -0.5f},     {"+3.", 3.0f},
        {"1.5E2", 150.0f},  {"1.5e+2", 150.0f}, {"25D-1", 2.5f},    {"1d2", 100.0f},
        {"1.5+2", 150.0f},  {"02.54-4", 2.54e-4f}, {"1-3", 0.001f}, {".1e-02", 0.001f},
        {"01.E-3", 0.001f},
    };
    for (const Case& c : cases) {
        const std::optional<float> v = parseNumber(c.text);
        ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

TEST(InputNumber, KeepsTheSignOfZeroAndOverflowsToInfinity) {
    EXPECT_TRUE(std::signbit(*parseNumber("-0")));
    EXPECT_TRUE(std::signbit(*parseNumber(" - 0.")));
    // A bare "-" counts as an empty field and gives plus zero, whereas "-0" keeps its sign.
    EXPECT_FALSE(std::signbit(*parseNumber("-")));
    EXPECT_EQ(*parseNumber("1E99"), INFINITY);
    EXPECT_EQ(*parseNumber("-1E99"), -INFINITY);
    // A value too small for float gives zero rather than a rejection.
    EXPECT_EQ(*parseNumber("1E-99"), 0.0f);
}

TEST(InputNumber, ConvertsStraightToFloatNotThroughDouble) {
    // 1 + 2^-24 lies exactly halfway between the floats 1 and 1 + 2^-23 and goes to even. A text
    // just above it must round up; through double it would first round onto the tie, then down.
    EXPECT_EQ(*parseNumber("1.000000059604644775390625"), 1.0f);
    EXPECT_EQ(*parseNumber("1.0000000596046448"), 1.00000011920928955078125f);
}

TEST(InputNumber, RejectsWhatIsNotANumber) {
    // Each text is rejected: a letter O among the digits, no mantissa digits, a second point, an
    // exponent marker with no digits, a tab, a comma, a hex prefix.
    const char* bad[] = {"3O.5", "E5", "+.E5", "1.2.3", "1E", "1E+", "1+", "abc", "1\t2", "--1",
                         "1,5", "0x10", "1e5e5", "\x01"};
    for (const char* text : bad) EXPECT_FALSE(parseNumber(text).has_value()) << '"' << text << '"';
}

} // namespace
} // namespace kamkes
