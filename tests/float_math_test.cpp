// The program's own float functions (src/floatmath): the bits glibc 2.36 gives on x86-64 with
// FMA, which made the reference reports. The arguments marked "fused" are among the few where
// glibc's build without FMA gives another last bit: a multiply-add rounded twice there fails them.
// (All 2^32 arguments of each function: tools/floatmath_sweep, run by hand.)
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "floatmath/float_math.h"

namespace {

// Comparing bit patterns tells -0.0 from 0.0 and catches a difference in the last bit that a
// printed value could hide.
std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

// A one-argument function, its argument, and the result expected to the bit.
struct Case {
    const char* what;
    float (*f)(float);
    float x;
    float expected;
};

TEST(FloatMath, GivesTheBitsOfTheReferenceBuild) {
    // Hexadecimal float literals give every argument and result exactly, with no decimal rounding
    // in between.
    const Case cases[] = {
        {"sin, fused", floatmath::sin, 0x1.ab6152p+5f, -0x1.fa1152p-7f},
        {"cos, fused", floatmath::cos, 0x1.1475b6p+4f, -0x1.69eeep-16f},
        {"exp, fused", floatmath::exp, 0x1.04845ep+5f, 0x1.f93e38p+46f},
        {"exp, fused", floatmath::exp, -0x1.f8cbb2p+5f, 0x1.f45326p-92f},
        {"sin", floatmath::sin, 0.5f, 0x1.eaee88p-2f},
        {"cos", floatmath::cos, 0.5f, 0x1.c1528p-1f},
        {"sin, tiny", floatmath::sin, 1e-5f, 1e-5f},
        {"cos, tiny", floatmath::cos, 1e-5f, 1.0f},
        {"sin, large", floatmath::sin, 1e10f, -0x1.f334c8p-2f},
        {"cos, large", floatmath::cos, 1e10f, 0x1.bf098ap-1f},
        {"sin", floatmath::sin, -3.0f, -0x1.210386p-3f},
        {"cos", floatmath::cos, 100.0f, 0x1.b981dcp-1f},
        {"tan", floatmath::tan, 0.7f, 0x1.af406cp-1f},
        {"tan", floatmath::tan, 2.0f, -0x1.17af62p+1f},
        {"tan, large", floatmath::tan, 1e10f, -0x1.1dep-1f},
        {"tan", floatmath::tan, 0x1.ab6152p+5f, 0x1.fa20c4p-7f},
        {"atan", floatmath::atan, 0.5f, 0x1.dac67p-2f},
        {"atan", floatmath::atan, 1.2f, 0x1.c08abp-1f},
        {"atan", floatmath::atan, -3.0f, -0x1.3fc176p+0f},
        {"atan, large", floatmath::atan, 1e10f, 0x1.921fb6p+0f},
        {"exp", floatmath::exp, 1.5f, 0x1.1ed3fep+2f},
        {"exp", floatmath::exp, -10.0f, 0x1.7cd79cp-15f},
        {"log", floatmath::log, 1.5f, 0x1.9f323ep-2f},
        {"log", floatmath::log, 10.0f, 0x1.26bb1cp+1f},
        {"log", floatmath::log, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // On a mismatch, the message also prints the value the function gave.
        EXPECT_EQ(bits(c.f(c.x)), bits(c.expected)) << c.what << "(" << c.x << "): " << c.f(c.x);
    }
    // fused
    EXPECT_EQ(bits(floatmath::pow(0x1.50b91ap+9f, 0x1.5538fap+0f)), bits(0x1.6fe5bcp+12f));
    // pow takes two arguments, so it is checked outside the one-argument table.
    EXPECT_EQ(bits(floatmath::pow(123.4f, 0.85f)), bits(0x1.df6932p+5f));
}

TEST(FloatMath, SpecialArguments) {
    // The cases cover domain errors, which give NaN, and the infinities and zeros at poles and on
    // overflow.
    EXPECT_TRUE(std::isnan(floatmath::sin(INFINITY)));
    EXPECT_TRUE(std::isnan(floatmath::cos(NAN)));
    EXPECT_TRUE(std::isnan(floatmath::tan(-INFINITY)));
    EXPECT_TRUE(std::isnan(floatmath::log(-1.0f)));
    EXPECT_TRUE(std::isnan(floatmath::pow(-2.0f, 0.5f)));
    EXPECT_EQ(floatmath::log(0.0f), -INFINITY);
    EXPECT_EQ(floatmath::exp(-INFINITY), 0.0f);
    EXPECT_EQ(floatmath::exp(100.0f), INFINITY);
    // A negative base is defined for an integer exponent; with 0.5 it is NaN.
    EXPECT_EQ(floatmath::pow(-2.0f, 3.0f), -8.0f);
    EXPECT_EQ(floatmath::pow(0.0f, -1.0f), INFINITY);
    // pow(NaN, 0) is 1, as in C's pow.
    EXPECT_EQ(floatmath::pow(NAN, 0.0f), 1.0f);
    // Checked by bits, since -0.0f == 0.0f would also pass a plain comparison.
    EXPECT_EQ(bits(floatmath::atan(-0.0f)), bits(-0.0f));
    // atan(-∞) is -π/2 rounded to float.
    EXPECT_EQ(floatmath::atan(-INFINITY), -0x1.921fb6p+0f);
}

// The program calls none of the C library's float functions: nm lists none of them in it.
TEST(FloatMath, TheProgramTakesNoneFromTheCLibrary) {
    // With 2>&1, nm's own complaint lands in the output and is shown on failure.
    FILE* p = popen("nm " KAMKES_BINARY " 2>&1", "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // A nonzero status from nm fails here, showing the start of its output.
    ASSERT_EQ(pclose(p), 0) << out.substr(0, 300);
    // The program's own floatmath symbols must appear. Otherwise a listing with no symbols at all
    // would pass the search below without proving anything.
    ASSERT_NE(out.find("floatmath"), std::string::npos);
    for (const char* name : {"sinf", "cosf", "sincosf", "tanf", "atanf", "expf", "logf", "powf"}) {
        // An imported symbol shows either as the bare name ending its line or as the name followed
        // by a version after "@", so both forms are searched.
        EXPECT_EQ(out.find(std::string(" ") + name + "\n"), std::string::npos) << name;
        EXPECT_EQ(out.find(std::string(" ") + name + "@"), std::string::npos) << name;
    }
}

}  // namespace
