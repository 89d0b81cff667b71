/*
 * Checks the envelope fits on hand-made points whose lines are known in advance: a line through
 * two points, a line through the origin, a line with cohesion, the choice of envelopes by option
 * number, the power law fitted on logarithms, and columns with no usable slope. It also checks the
 * ten normal stresses and shear strengths of the strength line, and the triaxial mean stress and
 * confining pressure. Most values are compared as the report prints them, through decimalField.
 * Such a test passes at the printed precision even when the last float bits differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "envelope/envfit.h"
#include "envelope/strength_line.h"
#include "envelope/triaxial.h"
#include "report/field.h"

namespace kamkes {
namespace {

constexpr float kPi = 3.141593f;

struct Point {
    float sig, tau;
};

// The same points in every column, so that every column's fit must agree.
void fill(EnvTable& x, EnvTable& y, const std::vector<Point>& pts) {
    // Rows and columns count from 1, so point i goes to row i+1, and every one of the ENVCOL
    // columns receives it.
    for (std::size_t i = 0; i < pts.size(); ++i)
        for (int j = 1; j <= ENVCOL; ++j) {
            x[i + 1][j] = pts[i].sig;
            y[i + 1][j] = pts[i].tau;
        }
}

// A value as the report shows it.
std::string shown(float v, int d) { return decimalField(v, 12, d); }

TEST(EnvelopeFit, TwoPointsGiveTheLineThroughThem) {
    EnvTable x{}, y{};
    // Through (100, 60) and (200, 110) the slope is 0.5, which gives an angle of atan 0.5 = 26.565
    // degrees and an intercept of 60 - 0.5*100 = 10.
    fill(x, y, {{100.0f, 60.0f}, {200.0f, 110.0f}});
    EnvelopeData e;
    // After the point and column counts come the option number (3 here), the pass number and pi.
    // The power-law test passes 8, for the pass on logarithms; the other tests pass 7.
    fitEnvelopes(x, y, 2, ENVCOL, 3, 7, kPi, e);
    for (int j = 1; j <= ENVCOL; ++j) {
        EXPECT_EQ(shown(e.COFCOR[j], 6), shown(1.0f, 6)) << j;
        EXPECT_EQ(shown(e.PHILRG[j], 3), shown(26.565f, 3)) << j;
        EXPECT_EQ(shown(e.COHESN[j], 3), shown(10.0f, 3)) << j;
        // With a cohesion of 10, no line through the origin passes through both points, so that
        // correlation stays below 1.
        EXPECT_LT(e.COFORG[j], 0.999f) << j;
    }
}

TEST(EnvelopeFit, PointsOnALineThroughTheOrigin) {
    EnvTable x{}, y{};
    // Each tau is half its sigma, so the line through the origin and the free line both have slope
    // 0.5, and the free line has zero intercept.
    fill(x, y, {{80.0f, 40.0f}, {150.0f, 75.0f}, {220.0f, 110.0f}, {310.0f, 155.0f}});
    EnvelopeData e;
    fitEnvelopes(x, y, 4, ENVCOL, 3, 7, kPi, e);
    for (int j = 1; j <= ENVCOL; ++j) {
        EXPECT_EQ(shown(e.PHI[j], 3), shown(26.565f, 3)) << j;
        EXPECT_FLOAT_EQ(e.COFORG[j], 1.0f) << j;
        EXPECT_EQ(shown(e.PHILRG[j], 3), shown(26.565f, 3)) << j;
        EXPECT_NEAR(e.COFCOR[j], 1.0f, 2e-6f) << j;
        EXPECT_NEAR(e.COHESN[j], 0.0f, 1e-3f) << j;
    }
}

TEST(EnvelopeFit, PointsOnALineWithCohesion) {
    // The points follow tau = 20 + sigma tan 30°, so the free line gives 30 degrees and cohesion
    // 20. A line forced through the origin must be steeper to reach them, so PHI comes out above
    // 30.
    const float t30 = std::tan(kPi / 6.0f);
    EnvTable x{}, y{};
    fill(x, y, {{50.0f, 20.0f + 50.0f * t30},
                {120.0f, 20.0f + 120.0f * t30},
                {260.0f, 20.0f + 260.0f * t30}});
    EnvelopeData e;
    // Option 5 fits both the origin line and the free line; only column 1 is checked here.
    fitEnvelopes(x, y, 3, ENVCOL, 5, 7, kPi, e);
    EXPECT_EQ(shown(e.PHILRG[1], 3), shown(30.0f, 3));
    EXPECT_EQ(shown(e.COHESN[1], 3), shown(20.0f, 3));
    EXPECT_GT(e.PHI[1], 30.0f);
    // A line forced through the origin never fits better than the free straight line.
    EXPECT_LT(e.COFORG[1], e.COFCOR[1]);
}

TEST(EnvelopeFit, OptionChoosesTheEnvelopes) {
    EnvTable x{}, y{};
    fill(x, y, {{100.0f, 70.0f}, {200.0f, 120.0f}, {300.0f, 185.0f}});
    // A value that no fit produces, so a field that still holds it after the call was not written.
    const float unset = -999.0f;
    for (int k : {1, 2, 3, 4, 5, 6}) {
        EnvelopeData e;
        e.PHI.fill(unset);
        e.PHILRG.fill(unset);
        e.BEXPNT.fill(unset);
        fitEnvelopes(x, y, 3, ENVCOL, k, 7, kPi, e);
        // Option 6 fits no line of either kind, yet the next check shows that COFCOR is still
        // computed for every option.
        EXPECT_EQ(e.PHI[1] != unset, k == 1 || k == 3 || k == 4 || k == 5) << k;
        EXPECT_EQ(e.PHILRG[1] != unset, k == 2 || k == 3 || k == 5) << k;
        EXPECT_EQ(e.BEXPNT[1], unset) << k; // no power law outside the pass on logarithms
        EXPECT_NE(e.COFCOR[1], 0.0f) << k;
    }
}

TEST(EnvelopeFit, PowerLawFromLogarithms) {
    // tau = 2 * sigma ** 0.8
    EnvTable x{}, y{};
    std::vector<Point> pts;
    // The points are given as logarithms, ln tau = ln 2 + 0.8 ln sigma. The straight fit on them
    // has slope 0.8, which becomes BEXPNT, and its intercept becomes the factor 2, ACONST.
    for (float s : {50.0f, 110.0f, 240.0f})
        pts.push_back({std::log(s), std::log(2.0f * std::pow(s, 0.8f))});
    fill(x, y, pts);
    EnvelopeData e;
    fitEnvelopes(x, y, 3, ENVCOL, 4, 8, kPi, e);
    EXPECT_NEAR(e.BEXPNT[1], 0.8f, 1e-4f);
    EXPECT_NEAR(e.ACONST[1], 2.0f, 1e-3f);
    EXPECT_NEAR(e.COFCOR[1], 1.0f, 1e-5f); // single precision: may show 1.000003
}

TEST(EnvelopeFit, DegenerateColumnsAreNotGuarded) {
    EnvTable x{}, y{};
    // Both points lie at sigma 100, so the slope cannot be found. The fit neither stops nor
    // clamps: correlation and cohesion come out non-finite.
    fill(x, y, {{100.0f, 50.0f}, {100.0f, 80.0f}}); // one normal stress: no slope
    EnvelopeData e;
    fitEnvelopes(x, y, 2, ENVCOL, 3, 7, kPi, e);
    EXPECT_FALSE(std::isfinite(e.COFCOR[1]));
    EXPECT_FALSE(std::isfinite(e.COHESN[1]));

    // Large cohesion: the origin line scatters more than the mean does.
    fill(x, y, {{100.0f, 200.0f}, {200.0f, 201.0f}, {300.0f, 199.0f}});
    fitEnvelopes(x, y, 3, ENVCOL, 1, 7, kPi, e);
    EXPECT_TRUE(std::isnan(e.COFORG[1]));
}

TEST(StrengthLine, RunsToTheNextHundredAboveTheReference) {
    struct Case {
        float sigref, first, last;
    };
    // Each case gives the reference sigma and the first and tenth strength-line stress. 250 runs
    // to 300 in steps of 30, and 300 runs to 400 in steps of 40. Any reference up to 99.9,
    // including zero and negative ones, gives 10 to 100.
    const Case cases[] = {
        {250.0f, 30.0f, 300.0f}, {300.0f, 40.0f, 400.0f}, {99.9f, 10.0f, 100.0f},
        {-40.0f, 10.0f, 100.0f}, {-99.9f, 10.0f, 100.0f}, {0.0f, 10.0f, 100.0f},
    };
    for (const auto& c : cases) {
        EnvelopeData e;
        e.SIGREF = c.sigref;
        e.ACONST[1] = 1.0f;
        e.BEXPNT[1] = 1.0f;
        strengthLine(e);
        EXPECT_EQ(shown(e.SIGVAL[1], 1), shown(c.first, 1)) << c.sigref;
        EXPECT_EQ(shown(e.SIGVAL[10], 1), shown(c.last, 1)) << c.sigref;
        for (int k = 2; k <= 10; ++k) EXPECT_GT(e.SIGVAL[k], e.SIGVAL[k - 1]);
    }
}

TEST(StrengthLine, ShearStrengthFollowsThePowerLawOfColumnOne) {
    EnvelopeData e;
    // A reference of 150 gives steps of 20 up to 200. Columns 2 to 6 hold values that would change
    // TAUFVL if they were read, so a match with 3·sigma^0.5 shows that only column 1 is used.
    // Index 0 is not used.
    e.SIGREF = 150.0f;
    e.ACONST = {0.0f, 3.0f, 99.0f, 99.0f, 99.0f, 99.0f, 99.0f};
    e.BEXPNT = {0.0f, 0.5f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
    strengthLine(e);
    EXPECT_EQ(shown(e.SIGVAL[1], 1), shown(20.0f, 1));
    EXPECT_FLOAT_EQ(e.TAUFVL[1], std::pow(20.0f, 0.5f) * 3.0f);
    EXPECT_FLOAT_EQ(e.TAUFVL[10], std::pow(200.0f, 0.5f) * 3.0f);
}

TEST(Triaxial, MeanStressAndConfiningPressure) {
    EnvTable sig{}, tau{};
    sig[1][1] = 100.0f;
    tau[1][1] = 50.0f;
    sig[1][2] = tau[1][2] = 999.0f; // other columns play no part
    EnvelopeData e;
    e.PHI[1] = 26.565f;
    e.PHILRG[1] = 30.0f;
    e.COHESN[1] = 10.0f;
    // Both calls read point 1 of column 1 with a Poisson ratio of 0.3. Each writes its own fields,
    // so the second call does not overwrite the first call's results.
    triaxialOrigin(sig, tau, 1, 0.3f, kPi, e);
    triaxialCohesion(sig, tau, 1, 0.3f, kPi, e);
    EXPECT_EQ(shown(e.PCENTO[1], 1), shown(125.0f, 1));
    EXPECT_EQ(shown(e.SMEANO[1], 1), shown(108.3f, 1));
    EXPECT_EQ(shown(e.CNFPRO[1], 1), shown(59.9f, 1));
    EXPECT_EQ(shown(e.PCENTC[1], 1), shown(128.9f, 1));
    EXPECT_EQ(shown(e.SMEANC[1], 1), shown(111.7f, 1));
    EXPECT_EQ(shown(e.CNFPRC[1], 1), shown(47.2f, 1));
}

} // namespace
} // namespace kamkes
