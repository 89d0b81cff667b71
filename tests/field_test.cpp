/*
 * Checks the report's fixed-width fields and lines. decimalField and integerField turn a value
 * into exactly w characters, or into asterisks when it cannot fit. Line builds a report line from
 * texts, fields and blank runs, and gives two forms: a report form with the trailing blank run
 * dropped and Turkish letters in code page 857, and a console form kept as built. fixedDigits, the
 * digit generator under the decimal field, is checked against std::to_chars over random and tie
 * values.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "report/field.h"
#include "report/fixed_digits.h"
#include "report/line.h"

namespace kamkes {
namespace {

// One expected field: the value written w characters wide with d decimals.
struct FieldCase {
    float value;
    int w;
    int d;
    const char* expected;
};

TEST(DecimalField, FollowsTheFitRules) {
    const float inf = std::numeric_limits<float>::infinity();
    // A short width drops the leading zero first, so 0.5 in 3.2 gives ".50". A negative that still
    // has no room for its sign gives asterisks. 0.96 rounds to 1.0 before the fit, so 3.1 gives
    // "1.0", while -1.0 needs four characters and gives "***".
    const FieldCase cases[] = {
        {0.5f, 4, 2, "0.50"},
        {-0.5f, 4, 2, "-.50"},
        {0.5f, 3, 2, ".50"},
        {-0.5f, 3, 2, "***"},
        {0.0f, 3, 0, " 0."},
        {1234.0f, 5, 0, "1234."},
        {2.5f, 5, 0, "   2."},   // ties to even
        {3.5f, 5, 0, "   4."},
        {0.125f, 5, 2, " 0.12"},  // exact binary tie, to even
        {0.135f, 5, 2, " 0.14"},  // 0.135f lies just above the tie
        {-0.04f, 5, 1, " -0.0"},  // the sign follows the sign bit
        {-0.0f, 5, 1, " -0.0"},
        {12345.6f, 5, 1, "*****"},
        {std::nanf(""), 7, 1, "    NaN"},
        {-inf, 7, 1, "   -Inf"},
        {inf, 2, 1, "**"},
        {inf, 3, 1, "Inf"},
        {-0.125f, 9, 6, "-0.125000"},
        {0.96f, 4, 1, " 1.0"},
        {0.96f, 3, 1, "1.0"},
        {-0.96f, 3, 1, "***"},
        {0.04f, 2, 1, ".0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalField(c.value, c.w, c.d), c.expected)
            << c.value << " in " << c.w << "." << c.d;
    }
}

TEST(IntegerField, RightAlignsOrFillsWithAsterisks) {
    EXPECT_EQ(integerField(7, 3), "  7");
    EXPECT_EQ(integerField(-7, 3), " -7");
    EXPECT_EQ(integerField(123, 2), "**");
    EXPECT_EQ(integerField(0, 1), "0");
}

TEST(Line, DropsTrailingBlankRunsButKeepsLiteralBlanks) {
    Line a;
    // The trailing blanks(5) is dropped from the report but kept on the console: 11 characters
    // against 16.
    a.text(" APG =").f(0.5f, 5, 2).blanks(5);
    EXPECT_EQ(a.report(), " APG = 0.50");
    EXPECT_EQ(a.console(), " APG = 0.50     ");

    Line b;
    // The 52 leading blanks and the text's own trailing spaces all stay. Ğ counts as one byte
    // here, so the size is 52 + 25.
    b.blanks(52).text("     GENEL DEĞERLER      ");
    EXPECT_EQ(b.report().size(), 52u + 25u);

    Line c;
    // A line made only of a blank run is empty in the report.
    c.blanks(10);
    EXPECT_EQ(c.report(), "");
}

TEST(Line, EncodesTurkishLettersInCodePage857) {
    Line l;
    l.text("ÇİZELGE ÖĞüşı");
    // Each Turkish letter becomes a single byte and ASCII passes unchanged, so 13 characters give
    // 13 bytes.
    EXPECT_EQ(l.report(), "\x80\x98ZELGE \x99\xA6\x81\x9F\x8D");
}

} // namespace
} // namespace kamkes

namespace kamkes {
namespace {

// The field writer's own digit generation must give exactly the digits of the standard library's
// exact conversion, ties to even included, over the whole float range.
TEST(FixedDigits, AgreesWithTheExactConversionOnASweep) {
    // A fixed seed makes every run check the same values, so a failure can be repeated.
    std::mt19937 gen(2026);
    auto check = [](float v, int d) {
        char expected[256];
        // fixedDigits is compared with the magnitude, so the assertion holds only if it writes no
        // sign; to_chars with a precision gives the exactly rounded decimal.
        const auto res = std::to_chars(expected, expected + sizeof expected, std::fabs(v),
                                       std::chars_format::fixed, d);
        char got[256];
        const std::size_t len = fixedDigits(v, d, got);
        ASSERT_EQ(std::string(got, len), std::string(expected, res.ptr)) << std::hexfloat << v
                                                                          << " d=" << d;
    };
    for (int k = 0; k < 1000000; ++k) {
        // Any 32-bit pattern is tried; NaN and the infinities are skipped.
        const float bitsValue = std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
        if (std::isfinite(bitsValue)) check(bitsValue, static_cast<int>(gen() % 10));
        // Short binary fractions: the exact ties of the rounding.
        const float tie = static_cast<float>(static_cast<int>(gen() % 2000001) - 1000000) /
                          static_cast<float>(1u << (gen() % 16));
        check(tie, static_cast<int>(gen() % 7));
    }
    // Fixed values cover signed zero, ties, the smallest subnormal, a value near the float
    // maximum, and 9.5f and 99.95f, where rounding may carry into a new leading digit.
    for (float v : {0.0f, -0.0f, 0.5f, 1.5f, 2.5f, 0.125f, 0.375f, 1e-45f, 3.4e38f, 9.5f, 99.95f})
        for (int d = 0; d <= 9; ++d) check(v, d);
}

} // namespace
} // namespace kamkes
