#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "evaluation/evaluate.h"
#include "evaluation_fixture.h"

namespace kamkes {
namespace {

using evaltest::addReading;
using evaltest::inSituWedge;

// Horizontal plane 20 x 10 cm, moving part of 100 kg with its centroid 10 cm from the start of the
// plane, load 200 kg (ring reading 98 plus a drift of 2 divisions), slide 2 cm. The normal force
// is the weight alone and acts at the middle of the 18 cm contact; the load at height DELYP and the
// weight's offset leave a moment of 9 * 100 - DELYP * 200 kg.cm.
std::unique_ptr<TestRecord> flatWedge(float delyp) {
    auto r = inSituWedge(0.0f, 20.0f, 10.0f);
    r->X1C = 10.0f;
    r->DELYP = delyp;
    r->SLRHC = 0.5f;
    r->PGRDG[1] = 210.0f;
    r->DPG = 1.0f;
    addReading(*r, 2.0f, 0.0f, -delyp, 0.0f, 98.0f);
    r->T[1] = 4.0f;
    r->RMVTYP[1] = 0.0f;
    return r;
}

TEST(EvalReadings, RotationNeglectedStressesAndLoad) {
    auto r = flatWedge(4.0f); // moment 100 kg.cm
    ASSERT_EQ(evaluateReadings(*r), EvalOutcome::Completed);
    EXPECT_FLOAT_EQ(r->DGR[1], 2.0f);
    EXPECT_FLOAT_EQ(r->U[1], 2.0f);
    EXPECT_FLOAT_EQ(r->V[1], 0.0f);
    EXPECT_FLOAT_EQ(r->P[1], 9.807f * 200.0f); // in N once the reading is closed
    EXPECT_FLOAT_EQ(r->DP[1], 5.0f);
    EXPECT_FLOAT_EQ(r->ACNB[1], 180.0f);
    EXPECT_FLOAT_EQ(r->TNNB[1], 98.07f * 100.0f / 180.0f);
    EXPECT_FLOAT_EQ(r->SSNB[1], 98.07f * 200.0f / 180.0f);
    EXPECT_FLOAT_EQ(r->SOVRNB[1], 2.0f);
    // Edge stress 9 * 100 / 4860 kg/cm2 against a mean of 100/180.
    EXPECT_NEAR(r->DEVNB[1], 100.0f / 3.0f, 1e-4f);

    // Nothing rotates here, so every plane is the nominal one.
    EXPECT_EQ(r->INDEX[1], 1);
    EXPECT_EQ(r->BETABC[1], 0.0f);
    EXPECT_EQ(r->UBAR[1], r->U[1]);
    EXPECT_EQ(r->TNSAVE[1], r->TNSAVP[1]);
    EXPECT_EQ(r->SS[1], r->SSAVP[1]);
    EXPECT_EQ(r->DEVIB[1], r->DEVIBA[1]);
    EXPECT_EQ(r->DIFMOM[1], 0.0f);
    EXPECT_FLOAT_EQ(r->TMOM[1], 9.807f * 100.0f / 1000.0f);
    EXPECT_NEAR(r->ALPHA[1], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(r->TNSMAX[1], 98.07f * (100.0f / 180.0f + 900.0f / 4860.0f));
    EXPECT_FLOAT_EQ(r->TNSMIN[1], 98.07f * (100.0f / 180.0f - 900.0f / 4860.0f));
    EXPECT_FLOAT_EQ(r->VPIT[1], 4.0f);
}

TEST(EvalReadings, TensionOnTheContactSwitchesToTheEffectiveLength) {
    auto r = flatWedge(2.0f); // moment 500 kg.cm: eccentricity 5 cm, effective length 12 cm
    ASSERT_EQ(evaluateReadings(*r), EvalOutcome::Completed);
    // The rotation-neglected stresses keep the full contact; only the bending share shows it.
    EXPECT_FLOAT_EQ(r->ACNB[1], 180.0f);
    EXPECT_FLOAT_EQ(r->TNNB[1], 98.07f * 100.0f / 180.0f);
    EXPECT_FLOAT_EQ(r->DEVNB[1], 100.0f);
    // The final stresses are the means over the effective area.
    EXPECT_FLOAT_EQ(r->AC[1], 120.0f);
    EXPECT_FLOAT_EQ(r->TNSAVE[1], 98.07f * 100.0f / 120.0f);
    EXPECT_FLOAT_EQ(r->SS[1], 98.07f * 200.0f / 120.0f);
    EXPECT_FLOAT_EQ(r->USTRN[1], 200.0f / 12.0f);
    EXPECT_FLOAT_EQ(r->DEVIB[1], 100.0f);
    // The linear distribution's smaller edge stress stays negative.
    EXPECT_FLOAT_EQ(r->TNSMIN[1], 98.07f * (100.0f / 180.0f - 4500.0f / 4860.0f));
}

// Four readings of an in-situ wedge with the real shear plane evaluated.
std::unique_ptr<TestRecord> realPlaneWedge() {
    auto r = inSituWedge(30.0f, 20.0f, 10.0f);
    r->PARFPL = 1.0f;
    const float d = r->DELYP;
    addReading(*r, 0.0f, 0.0f, -d, 0.0f, 100.0f);
    addReading(*r, 0.3f, 0.2f, -d + 0.15f, 0.0f, 120.0f);
    addReading(*r, 0.6f, 0.35f, -d + 0.3f, 0.0f, 130.0f);
    addReading(*r, 0.9f, 0.5f, -d + 0.4f, 0.0f, 135.0f);
    return r;
}

TEST(EvalReadings, RealPlaneAtRestIsTheNominalPlane) {
    auto r = realPlaneWedge();
    ASSERT_EQ(evaluateReadings(*r), EvalOutcome::Completed);
    EXPECT_NEAR(r->ALPHA[1], 30.0f, 1e-4f);
    EXPECT_NEAR(r->ALPHAR[1], 30.0f, 1e-4f);
    EXPECT_EQ(r->ERUABS[1], 0.0f);
    EXPECT_NEAR(r->AC[1], 200.0f, 1e-3f);
}

TEST(EvalReadings, RealPlaneFrozenAfterTheFirstFlaggedReading) {
    auto r = realPlaneWedge();
    r->IPARFL[2] = 1;
    r->IPARFL[4] = 1;
    ASSERT_EQ(evaluateReadings(*r), EvalOutcome::Completed);
    EXPECT_EQ(r->NPARFL, 2);
    // Readings up to the flagged one build their own plane.
    EXPECT_NE(r->ALPHA[2], r->ALPHA[1]);
    EXPECT_NE(r->ERUABS[2], 0.0f);
    for (int i = 3; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r->ALPHA[i], r->ALPHA[2]);
        EXPECT_EQ(r->ALPHAR[i], r->ALPHAR[2]);
        EXPECT_EQ(r->ERUABS[i], 0.0f);
    }
    // Without a flag every reading builds its own plane.
    auto free = realPlaneWedge();
    ASSERT_EQ(evaluateReadings(*free), EvalOutcome::Completed);
    EXPECT_NE(free->ALPHA[3], free->ALPHA[2]);
    EXPECT_EQ(free->ALPHA[2], r->ALPHA[2]);
}

TEST(EvalReadings, AlternativeChecksOnlyWithFullOutput) {
    for (const float parout : {0.0f, 1.0f}) {
        auto r = realPlaneWedge();
        r->PARFPL = 0.0f;
        r->PAROUT = parout;
        r->VPTI = 0.0f;
        r->DEVJNR[2] = -7.0f;
        ASSERT_EQ(evaluateReadings(*r), EvalOutcome::Completed);
        SCOPED_TRACE(parout);
        if (parout == 0.0f) {
            // With dr = 0 the J check puts the load at the height of the average-plane moment,
            // and with VPTI = 0 the V check does the same.
            ASSERT_GT(r->TNSMIN[2], 0.0f);
            EXPECT_EQ(r->DEVJNR[2], r->DEVIBA[2]);
            EXPECT_EQ(r->DEVVPI[2], r->DEVIBA[2]);
        } else {
            EXPECT_EQ(r->DEVJNR[2], -7.0f);
            EXPECT_EQ(r->VPITT[2], 0.0f);
        }
    }
}

TEST(EvalReadings, NegativeShearIsWatched) {
    auto r = inSituWedge(30.0f, 20.0f, 10.0f);
    r->ITEST = 3;
    addReading(*r, 0.0f, 0.0f, -r->DELYP, 0.0f, 100.0f);
    addReading(*r, -0.2f, 0.0f, -r->DELYP, 0.0f, 100.0f); // u about -0.17 cm
    addReading(*r, -0.1f, 0.0f, -r->DELYP, 0.0f, 100.0f);
    addReading(*r, -0.3f, 0.0f, -r->DELYP, 0.0f, 100.0f);
    ASSERT_EQ(evaluateReadings(*r), EvalOutcome::Completed);
    EXPECT_EQ(r->NNEGT, 1);
    EXPECT_EQ(r->NEGTST[1], 3);
    EXPECT_EQ(r->NEGCNT[1], 2);
}

TEST(EvalReadings, IterationFailureStopsTheTest) {
    struct Case {
        const char* what;
        void (*spoil)(TestRecord&);
        int index;  // passes of the rotation iteration of reading 2
        int itgrdq; // passes of the lateral-load line of reading 2
    };
    const Case cases[] = {
        {"non-finite displacement",
         [](TestRecord& r) { r.DXABS[2] = std::numeric_limits<float>::infinity(); }, 17, 0},
        {"lateral-load line at the average plane",
         [](TestRecord& r) {
             // Support below the attachment point, deflected by more than half their distance.
             r.WQ = 17.44f;
             r.QRDG[2] = 10.0f;
             r.DEFSUP[2] = 100.0f;
             r.CONDES = 0.1f;
             r.XSBTPQ = 48.0f;
             r.YSBTPQ = -5.0f;
             r.YBARQT = 5.0f;
             r.ANPQRD = 1.0f;
         },
         1, 17},
    };
    for (const auto& c : cases) {
        auto r = realPlaneWedge();
        c.spoil(*r);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(evaluateReadings(*r), EvalOutcome::IterationLimit);
        EXPECT_EQ(r->INDEX[2], c.index);
        EXPECT_EQ(r->ITGRDQ[2], c.itgrdq);
        // The readings after it are left untouched.
        EXPECT_EQ(r->INDEX[3], 0);
        EXPECT_EQ(r->P[3], 0.0f);
    }
}

} // namespace
} // namespace kamkes
