#include <gtest/gtest.h>

#include <limits>

#include "evaluation/shear_plane.h"
#include "evaluation_fixture.h"

namespace kamkes {
namespace {

using evaltest::addReading;
using evaltest::inSituWedge;

TEST(EvalShearPlane, ReadingAtRestNeedsOnePass) {
    auto r = inSituWedge(30.0f, 20.0f, 10.0f);
    const int i = addReading(*r, 0.0f, 0.0f, -r->DELYP, 0.0f, 0.0f);
    r->U[i] = 0.0f;
    r->V[i] = 0.0f;
    ASSERT_TRUE(rotationIteration(*r, i));
    EXPECT_EQ(r->INDEX[i], 1);
    EXPECT_EQ(r->UBAR[i], 0.0f);
    EXPECT_EQ(r->VBAR[i], 0.0f);
    EXPECT_EQ(r->BETA, 0.0f);
    EXPECT_EQ(r->BETABC[i], 0.0f);
    EXPECT_FLOAT_EQ(r->COSBT, 1.0f);
}

// A wedge whose dial points lie close to the lever arm of the rotation: each pass corrects the
// displacements by nearly as much as the one before, so the iteration converges slowly. The
// height reading dt sets how far the answer lies from the start.
std::unique_ptr<TestRecord> slowWedge(float dt) {
    auto r = inSituWedge(30.0f, 20.0f, 10.0f);
    r->D1 = 0.0f;
    r->D2 = 2.0f;
    r->D3 = 0.0f;
    r->DBPI = 0.0f;
    const int i = addReading(*r, 0.0f, 0.0f, dt, 0.0f, 0.0f);
    r->U[i] = 0.5f;
    r->V[i] = 0.0f;
    return r;
}

TEST(EvalShearPlane, SixteenPassesAreTheLimit) {
    auto ok = slowWedge(-1.96875f);
    EXPECT_TRUE(rotationIteration(*ok, 1));
    EXPECT_EQ(ok->INDEX[1], 16);
    // The final rotation comes from the converged displacements.
    const float beta = (ok->YW - ok->DTMLP2[1] - ok->DELYP) / (ok->XTOTAL - ok->XW / 2.0f);
    EXPECT_EQ(ok->BETA, beta);
    EXPECT_EQ(ok->UW, ok->UBAR[1]);
    EXPECT_EQ(ok->VW, ok->VBAR[1]);

    // This one would converge on the 17th pass; the limit is tested first.
    auto over = slowWedge(-1.9375f);
    EXPECT_FALSE(rotationIteration(*over, 1));
    EXPECT_EQ(over->INDEX[1], 17);
}

TEST(EvalShearPlane, PrismaticReadingStartsFromThePreviousRotation) {
    auto first = slowWedge(-1.96875f);
    ASSERT_TRUE(rotationIteration(*first, 1));
    const float converged = first->BETABC[1];

    struct Case {
        float pprism;
        int reading;
        bool fast; // starts from the previous reading's rotation
    };
    const Case cases[] = {{1.0f, 3, true}, {1.0f, 2, false}, {0.0f, 3, false}};
    for (const auto& c : cases) {
        auto r = slowWedge(-1.96875f);
        r->PPRISM = c.pprism;
        const int i = c.reading;
        r->U[i] = r->U[1];
        r->V[i] = r->V[1];
        r->DTMLP2[i] = r->DTMLP2[1];
        r->DRPB[i] = 0.0f;
        r->BETABC[i - 1] = converged;
        ASSERT_TRUE(rotationIteration(*r, i));
        SCOPED_TRACE(c.reading);
        if (c.fast) {
            EXPECT_LT(r->INDEX[i], 8);
        } else {
            EXPECT_EQ(r->INDEX[i], 16);
        }
    }
}

TEST(EvalShearPlane, NonFiniteDisplacementEndsAfterSixteenPasses) {
    for (const float bad : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
        auto r = inSituWedge(30.0f, 20.0f, 10.0f);
        const int i = addReading(*r, 0.0f, 0.0f, -r->DELYP, 0.0f, 0.0f);
        r->U[i] = bad;
        r->V[i] = 0.0f;
        EXPECT_FALSE(rotationIteration(*r, i));
        EXPECT_EQ(r->INDEX[i], 17);
    }
}

} // namespace
} // namespace kamkes
