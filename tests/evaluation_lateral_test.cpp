#include <gtest/gtest.h>

#include <cmath>

#include "evaluation/lateral.h"
#include "evaluation_fixture.h"

namespace kamkes {
namespace {

// Attachment point at (30, 10) in the support's coordinates (no displacement, no rotation), support
// at (40, YSBTPQ); the device weighs 17.44 kg, so the weight share is the calibration itself.
std::unique_ptr<TestRecord> rodAndRing(float ysbtpq) {
    auto r = std::make_unique<TestRecord>();
    r->PI = 3.141593f;
    r->XTOTAL = 30.0f;
    r->XBARQT = 0.0f;
    r->YBARQT = 10.0f;
    r->XSBTPQ = 40.0f;
    r->YSBTPQ = ysbtpq;
    r->WQ = 17.44f;
    r->QRDG[1] = 10.0f;
    r->CONDES = 0.1f;
    return r;
}

const float kPi = 3.141593f;

TEST(EvalLateral, FixedSupportGivesTheDirectLine) {
    struct Case {
        int evstag;
        float defsup; // ignored: no deflection, or the rotation-neglected stage
        float theta;
        float grdq; // expected GRDQRD
    };
    // The line runs at 135 degrees; GRDQRD is measured from the load, or from its opposite for a
    // load pointing downwards.
    const Case cases[] = {
        {1, 0.0f, 0.1f, 3.0f * kPi / 4.0f - 0.1f},
        {1, 0.0f, -0.1f, kPi - (0.1f + 3.0f * kPi / 4.0f)},
        {3, 50.0f, 0.1f, 3.0f * kPi / 4.0f - 0.1f},
    };
    for (const auto& c : cases) {
        auto r = rodAndRing(20.0f);
        r->EVSTAG = c.evstag;
        r->DEFSUP[1] = c.defsup;
        r->THERAD = c.theta;
        LATGEO(*r, 1, 0.0f, 0.0f, 0.0f, c.theta);
        SCOPED_TRACE(c.evstag);
        EXPECT_NEAR(r->ANGQRD, 3.0f * kPi / 4.0f, 1e-6f);
        EXPECT_NEAR(r->GRDQRD, c.grdq, 1e-6f);
        EXPECT_FLOAT_EQ(r->QANGLE, r->ANGQRD);
        // Line length 10 * sqrt(2), no shortening of the ring: (956.26 - 0.98 * 2.021) / 14.1421.
        EXPECT_NEAR(r->WQNCKG, 67.4778f, 1e-3f);
        EXPECT_EQ(r->ITGRDQ[1], 0);
        EXPECT_EQ(r->NQEVAL, 0.0f);
    }
}

// Rod and ring with a spring: no rod weight or lengths, a 10 kg/cm spring preloaded by 8 kg. The
// line is 10 * sqrt(2) cm long; the spring's compression lengthens the ring's share of it.
TEST(EvalLateral, SpringDeviceCalibrations) {
    struct Case {
        float wq;
        float qrdg; // ring force in kg
        float share;
    };
    const Case cases[] = {
        {14.023f, 10.0f, 62.6591f}, // lighter device; compression 0.2 cm
        {14.023f, 5.0f, 62.5444f},  // ring force below the preload: no compression
        {14.06f, 10.0f, 62.6362f},  // from 14.06 kg on, the heavier device's calibration
        {14.086f, 10.0f, 62.7520f},
    };
    for (const auto& c : cases) {
        auto r = rodAndRing(20.0f);
        r->EVSTAG = 1;
        r->TYPQDV = 1.0f;
        r->WQ = c.wq;
        r->PRCONQ = 1.0f;
        r->SPRCON = 10.0f;
        r->QRDG[1] = c.qrdg;
        LATGEO(*r, 1, 0.0f, 0.0f, 0.0f, 0.0f);
        SCOPED_TRACE(c.wq + c.qrdg);
        EXPECT_NEAR(r->WQNCKG, c.share, 2e-4f);
    }
}

// A support that deflects along the line itself leaves the direction of the line unchanged: the
// iteration finds the undeflected direction from any start.
TEST(EvalLateral, DeflectedSupportIsIteratedAndTheDirectionKept) {
    auto r = rodAndRing(20.0f);
    r->EVSTAG = 1;
    r->DEFSUP[1] = 10.0f;
    r->ANPQRD = kPi / 2.0f;
    LATGEO(*r, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(r->ANGQRD, 3.0f * kPi / 4.0f, 0.0017f);
    EXPECT_GT(r->ITGRDQ[1], 1);
    EXPECT_EQ(r->NQEVAL, 1.0f);

    // The next call starts from the direction just found, not from ANPQRD.
    r->ITGRDQ[2] = 9;
    r->QRDG[2] = 10.0f;
    r->DEFSUP[2] = 10.0f;
    LATGEO(*r, 2, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(r->ITGRDQ[2], 1);
    EXPECT_EQ(r->NQEVAL, 2.0f);

    // The real-plane stage iterates too, without touching the reading's count.
    r->EVSTAG = 2;
    r->QANGLE = kPi / 2.0f;
    LATGEO(*r, 2, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(r->ITGRDQ[2], 1);
    EXPECT_GT(r->ITQREL, 1);
    EXPECT_NEAR(r->ANGQRD, 3.0f * kPi / 4.0f, 0.0017f);
}

// A support below the attachment point, deflected by more than half their distance: each pass
// overshoots the last and the direction never settles.
TEST(EvalLateral, UnsettledDirectionStopsAfterSixteenPasses) {
    for (const int stage : {1, 2}) {
        auto r = rodAndRing(0.0f);
        r->EVSTAG = stage;
        r->DEFSUP[1] = 100.0f;
        r->ANPQRD = 1.0f;
        r->ANGQRD = 0.25f;
        r->GRDQRD = 0.5f;
        r->WQNCKG = 0.75f;
        LATGEO(*r, 1, 0.0f, 0.0f, 0.0f, 0.0f);
        SCOPED_TRACE(stage);
        if (stage == 1) {
            EXPECT_EQ(r->ITGRDQ[1], 17);
        } else {
            EXPECT_EQ(r->ITGRDQ[1], 0);
            EXPECT_EQ(r->ITQREL, 17);
        }
        EXPECT_EQ(r->ANGQRD, 0.25f);
        EXPECT_EQ(r->GRDQRD, 0.5f);
        EXPECT_EQ(r->WQNCKG, 0.75f);
    }
}

TEST(EvalLateral, ForcesResolvedOnThePlane) {
    auto r = evaltest::inSituWedge(0.0f, 20.0f, 10.0f);
    r->AREACT = 200.0f;
    r->HALFLC = 10.0f;
    r->P[1] = 200.0f;
    r->W = 100.0f;
    r->FRCOEF = 0.01f;
    r->RMVTYP[1] = 0.0f;
    // Ring force 30 kg along the load, no weight share of the device.
    r->PRCONQ = 3.0f;
    r->QRDG[1] = 10.0f;
    FRCRES(*r, 1, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(r->SLATKG[1], 30.0f);
    EXPECT_FLOAT_EQ(r->XFORKG, 230.0f);
    EXPECT_FLOAT_EQ(r->YFORKG, 102.0f);
    EXPECT_FLOAT_EQ(r->FSHEAR, 230.0f);
    EXPECT_FLOAT_EQ(r->FNORML, 102.0f);
    EXPECT_FLOAT_EQ(r->TAUSHR, 1.15f);
    EXPECT_FLOAT_EQ(r->SIGMAN, 0.51f);
    EXPECT_FLOAT_EQ(r->USTRNW, 10.0f);
    EXPECT_FLOAT_EQ(r->VSTRNW, 2.5f);
    EXPECT_EQ(r->PWQCUR, 0.0f);

    // On a plane at 90 degrees the roles of the two components swap.
    FRCRES(*r, 1, 0.0f, 1.0f, 1.0f, 0.0f, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(r->FNORML, 230.0f);
    EXPECT_FLOAT_EQ(r->FSHEAR, -102.0f);
}

TEST(EvalLateral, LoadingAssemblyReaction) {
    // Assembly of 14.89 kg without the ring's own weight terms: 277.3 kg.cm over the lever arm.
    struct Case {
        float rmvtyp;
        float beta;
        float expected;
    };
    const Case cases[] = {
        {2.0f, 0.01f, 10.0f}, // its own reaction
        {2.0f, 0.0f, 7.0f},   // rotation neglected: the first reading's reaction
        {0.0f, 0.0f, 0.0f},   // the reading switched the reaction off
    };
    for (const auto& c : cases) {
        auto r = evaltest::inSituWedge(0.0f, 20.0f, 10.0f);
        r->AREACT = 200.0f;
        r->HALFLC = 10.0f;
        r->WHJ = 14.89f;
        r->XJACK = 0.0f;
        r->XRMV = 27.73f;
        r->RMVKG[1] = 7.0f;
        r->RMVTYP[2] = c.rmvtyp;
        r->BETA = c.beta;
        FRCRES(*r, 2, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
        SCOPED_TRACE(c.rmvtyp + c.beta);
        EXPECT_NEAR(r->RMVKG[2], c.expected, 1e-5f);
        EXPECT_EQ(r->RMVCUR, r->RMVKG[2]);
        EXPECT_NEAR(r->YFORKG, 100.0f + c.expected, 1e-4f);
    }
}

} // namespace
} // namespace kamkes
