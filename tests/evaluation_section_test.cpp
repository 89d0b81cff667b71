#include <gtest/gtest.h>

#include <cmath>

#include "evaluation/section.h"

namespace kamkes {
namespace {

TEST(EvalSection, ContactShrinksBySlide) {
    TestRecord r;
    r.B = 10.0f;
    SECPRP(r, 20.0f, 2.0f);
    EXPECT_FLOAT_EQ(r.CNTLEN, 18.0f);
    EXPECT_FLOAT_EQ(r.AREACT, 180.0f);
    EXPECT_FLOAT_EQ(r.INERTA, 4860.0f);
    EXPECT_FLOAT_EQ(r.HALFLC, 9.0f);
}

// 100 kg of normal force on 18 cm of contact, 10 cm wide: the effective length is three times the
// distance of the resultant from the nearer edge.
TEST(EvalSection, EffectiveLengthCarriesTheNormalForce) {
    struct Case {
        float moment;
        float length; // effective length expected
        float devpct;
    };
    const Case cases[] = {
        {-300.0f, 18.0f, -100.0f}, // resultant at the edge of the middle third: the full length
        {600.0f, 9.0f, 100.0f},    // eccentricity 6 cm: 3 * (9 - 6)
    };
    for (const auto& c : cases) {
        TestRecord r;
        r.B = 10.0f;
        SECPRP(r, 20.0f, 2.0f);
        r.FNORML = 100.0f;
        r.FSHEAR = 50.0f;
        r.MOMENT = c.moment;
        r.MOMABS = std::fabs(c.moment);
        r.SIGMIN = -1.0f;
        r.SIGMAX = 2.0f;
        STRDIS(r, 2.0f, 0.5f);
        SCOPED_TRACE(c.moment);
        EXPECT_FLOAT_EQ(r.AREACT, 10.0f * c.length);
        EXPECT_FLOAT_EQ(r.SIGMAN, 100.0f / (10.0f * c.length));
        EXPECT_FLOAT_EQ(r.TAUSHR, 50.0f / (10.0f * c.length));
        EXPECT_FLOAT_EQ(r.DEVPCT, c.devpct);
        EXPECT_FLOAT_EQ(r.USTRNW, 200.0f / c.length);
        EXPECT_FLOAT_EQ(r.VSTRNW, 50.0f / c.length);
        // The linear edge stresses and the section itself stay as they were.
        EXPECT_FLOAT_EQ(r.SIGMIN, -1.0f);
        EXPECT_FLOAT_EQ(r.SIGMAX, 2.0f);
        EXPECT_FLOAT_EQ(r.CNTLEN, 18.0f);
        EXPECT_FLOAT_EQ(r.INERTA, 4860.0f);
    }
}

} // namespace
} // namespace kamkes
