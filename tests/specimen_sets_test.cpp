// Specimen sets and their fits: the grouping of a run's tests, the engineer's choice, and the
// fits in double precision against an independent least squares (normal equations on raw sums
// and the inverse of XᵀX), with the quantiles of Student's t from the printed tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "export/set_fit.h"
#include "export/specimen_sets.h"
#include "export_support.h"
#include "report/table_catalogue.h"

namespace kamkes::test {
namespace {

// Benchmark workbooks read by the set tests below.
const std::string kBooks = std::string(KAMKES_SOURCE_DIR) + "/tests/data/books/";

// Two-sided 95% quantiles, so one degree of freedom gives 12.7062. The check allows 5e-5, the
// rounding of four decimals.
TEST(SetFit, StudentQuantilesAreThoseOfThePrintedTables) {
    const std::pair<int, double> table[] = {{1, 12.7062}, {2, 4.3027}, {3, 3.1824}, {4, 2.7764},
                                            {5, 2.5706}, {10, 2.2281}, {30, 2.0423}, {1000, 1.9623}};
    for (const auto& [dof, t] : table) EXPECT_NEAR(studentT95(dof), t, 5e-5) << dof;
}

// An independent least squares of τ on σ: the normal equations on raw sums, solved by Cramer's
// rule, and the covariance s²(XᵀX)⁻¹ for the standard errors.
struct Reference {
    // seC and seTan are the standard errors of c and tan φ, and r2 is the coefficient of
    // determination.
    double c, tanPhi, seC, seTan, r2;
};

// det is nΣσ² − (Σσ)², which is zero when every σ is equal. expectMatches only calls this function
// once the fit under test exists.
Reference reference(const std::vector<SetPoint>& p) {
    const double n = static_cast<double>(p.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    for (const auto& q : p) {
        sx += q.sigma;
        sy += q.tau;
        sxx += q.sigma * q.sigma;
        sxy += q.sigma * q.tau;
        syy += q.tau * q.tau;
    }
    const double det = n * sxx - sx * sx;
    Reference r{};
    r.tanPhi = (n * sxy - sx * sy) / det;
    r.c = (sxx * sy - sx * sxy) / det;
    double sse = 0;
    for (const auto& q : p) sse += std::pow(q.tau - r.c - r.tanPhi * q.sigma, 2);
    // The n − 2 degrees of freedom make s² meaningless for two points. expectMatches returns
    // before it uses the standard errors in that case.
    const double s2 = sse / (n - 2);
    r.seC = std::sqrt(s2 * sxx / det);
    r.seTan = std::sqrt(s2 * n / det);
    // The total sum of squares is Στ² − (Στ)²/n. It is zero when every τ is equal.
    r.r2 = 1 - sse / (syy - sy * sy / n);
    return r;
}

// Converts a slope tan φ into the angle φ in degrees.
double degrees(double t) { return std::atan(t) * 180.0 / std::numbers::pi; }

void expectMatches(const SetFits& f) {
    ASSERT_TRUE(f.linear.fit);
    const LinearFit& l = *f.linear.fit;
    const Reference r = reference(f.points);
    // The tolerance on c grows with |c|, so large cohesions are compared relatively.
    const double scale = 1e-9 * (1 + std::fabs(r.c));
    EXPECT_NEAR(l.c, r.c, scale);
    EXPECT_NEAR(l.tanPhi, r.tanPhi, 1e-9);
    EXPECT_NEAR(l.phi, degrees(r.tanPhi), 1e-8);
    EXPECT_NEAR(*l.quality.r2, r.r2, 1e-9);
    // Two points leave no residual degree of freedom, so neither the standard errors nor the
    // intervals are checked.
    if (f.points.size() < 3) return;
    // The 95% intervals are c ± t·se(c), and φ at tan φ ± t·se(tan φ), with t on n − 2 degrees of
    // freedom.
    const double t = studentT95(static_cast<int>(f.points.size()) - 2);
    EXPECT_NEAR(*l.seC, r.seC, 1e-8 * (1 + r.seC));
    EXPECT_NEAR(*l.seTanPhi, r.seTan, 1e-9);
    EXPECT_NEAR(l.cInterval->low, r.c - t * r.seC, 1e-7 * (1 + r.seC));
    EXPECT_NEAR(l.cInterval->high, r.c + t * r.seC, 1e-7 * (1 + r.seC));
    EXPECT_NEAR(l.phiInterval->low, degrees(r.tanPhi - t * r.seTan), 1e-7);
    EXPECT_NEAR(l.phiInterval->high, degrees(r.tanPhi + t * r.seTan), 1e-7);
}

// Each pair becomes a point numbered from 1 in the order given, with its σ and τ as given and its
// flag false.
std::vector<SetPoint> points(std::initializer_list<std::pair<double, double>> st) {
    std::vector<SetPoint> p;
    int k = 0;
    for (const auto& [s, t] : st) p.push_back({++k, s, t, false});
    return p;
}

TEST(SetFit, LinearFitAgreesWithAnIndependentLeastSquares) {
    // A five-point and a three-point set. The third argument asks for the power law, and these
    // cases leave it out.
    expectMatches(fitPoints(points({{50, 41}, {100, 72}, {150, 97}, {200, 131}, {300, 180}}), SetReading::Peak, false));
    expectMatches(fitPoints(points({{95.3, 110.4}, {132.1, 163.5}, {239.0, 344.2}}), SetReading::Peak, false));
    // Through the origin: tan φ = Σστ / Σσ², its interval on n − 1 degrees of freedom.
    const auto p = points({{50, 41}, {100, 72}, {150, 97}});
    const SetFits f = fitPoints(p, SetReading::Peak, true);
    // Worked: 23800 / 35000 = 0.68.
    const double tan = (50 * 41 + 100 * 72 + 150 * 97) / (50.0 * 50 + 100.0 * 100 + 150.0 * 150);
    double sse = 0;
    for (const auto& q : p) sse += std::pow(q.tau - tan * q.sigma, 2);
    // n − 1 = 2 degrees of freedom, whose t is the 4.30265 used below.
    const double se = std::sqrt(sse / 2 / (50.0 * 50 + 100.0 * 100 + 150.0 * 150));
    ASSERT_TRUE(f.origin.fit);
    EXPECT_NEAR(f.origin.fit->tanPhi, tan, 1e-12);
    // The tolerance of 1e-4 allows for the rounded t.
    EXPECT_NEAR(f.origin.fit->phiInterval->low, degrees(tan - 4.30265 * se), 1e-4);
    // The power law: ln τ = ln A + B ln σ through two points exactly.
    const SetFits two = fitPoints(points({{100, 50}, {400, 100}}), SetReading::End, true);
    ASSERT_TRUE(two.power.fit);
    EXPECT_NEAR(two.power.fit->B, 0.5, 1e-12);
    EXPECT_NEAR(two.power.fit->A, 5.0, 1e-10);
}

// The intercept of the first case is 128.33 − 0.775·200 ≈ −26.7. One point is too few for the
// linear and design fits, but the origin fit still has its single slope. Σσ² = 0 stops the origin
// fit. A NaN τ, or σ of 1e200 whose squares overflow, makes every fit not finite.
TEST(SetFit, CasesWithoutAFullFitSayWhy) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<SetPoint> p;
        FitGap linear, origin, design;
        bool interval;      // the linear fit has its intervals
        bool cTakenAsZero;
    };
    const Case cases[] = {
        {"c < 0", points({{100, 50}, {200, 130}, {300, 205}}), FitGap::None, FitGap::None, FitGap::None, true, true},
        {"n = 1", points({{100, 50}}), FitGap::TooFewTests, FitGap::None, FitGap::TooFewTests, false, false},
        {"n = 2", points({{100, 60}, {200, 110}}), FitGap::None, FitGap::None, FitGap::None, false, false},
        {"every sigma equal", points({{100, 50}, {100, 60}, {100, 55}}), FitGap::EqualSigma, FitGap::None,
         FitGap::EqualSigma, false, false},
        {"no test", {}, FitGap::NoTests, FitGap::NoTests, FitGap::NoTests, false, false},
        {"sigma zero", points({{0, 5}}), FitGap::TooFewTests, FitGap::ZeroSigma, FitGap::TooFewTests, false, false},
        {"not finite", points({{100, 50}, {200, nan}, {300, 150}}), FitGap::NotFinite, FitGap::NotFinite,
         FitGap::NotFinite, false, false},
        {"overflow", points({{1e200, 3e200}, {3e200, -3e200}, {-3e200, 3e200}}), FitGap::NotFinite, FitGap::NotFinite,
         FitGap::NotFinite, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SetFits f = fitPoints(c.p, SetReading::Peak, false);
        EXPECT_EQ(f.linear.why, c.linear);
        EXPECT_EQ(f.linear.fit.has_value(), c.linear == FitGap::None);
        EXPECT_EQ(f.origin.why, c.origin);
        EXPECT_EQ(f.origin.fit.has_value(), c.origin == FitGap::None);
        EXPECT_EQ(f.design.why, c.design);
        // The power law is never asked for here, so it reports NotAsked whatever the points.
        EXPECT_EQ(f.power.why, FitGap::NotAsked);
        if (f.linear.fit) {
            EXPECT_EQ(f.linear.fit->phiInterval.has_value(), c.interval);
        }
        if (f.design.fit) {
            EXPECT_EQ(f.design.fit->cTakenAsZero, c.cTakenAsZero);
            // Even where the linear intercept is negative, the design values stay finite.
            for (double v : {f.design.fit->c, f.design.fit->phi, f.design.fit->linearC}) EXPECT_TRUE(std::isfinite(v));
        }
    }
    // With a negative linear intercept, the design fit sets c to 0 and takes φ from the origin
    // fit, while linearC keeps the linear intercept.
    const SetFits negative = fitPoints(cases[0].p, SetReading::Peak, false);
    EXPECT_NEAR(negative.design.fit->linearC, reference(cases[0].p).c, 1e-9);
    EXPECT_EQ(negative.design.fit->phi, negative.origin.fit->phi);
    EXPECT_EQ(negative.design.fit->c, 0.0);
    // Every τ the same: r² has no meaning and is absent, the slope is 0.
    const SetFits flat = fitPoints(points({{100, 50}, {200, 50}, {300, 50}}), SetReading::Peak, false);
    EXPECT_FALSE(flat.linear.fit->quality.r2);
    EXPECT_EQ(flat.linear.fit->tanPhi, 0.0);
}

// An empty answer counts as yes. Case and the Turkish dotless ı are accepted in either form.
TEST(SetChoice, YesAndNoInEitherLanguage) {
    for (const char* yes : {"", "evet", "EVET", "Evet", "e", "yes", "Y", "1"}) EXPECT_EQ(envelopeChoice(yes), true) << yes;
    for (const char* no : {"hayır", "HAYIR", "Hayır", "hayir", "H", "no", "No", "n", "0"}) EXPECT_EQ(envelopeChoice(no), false) << no;
    // Words outside both lists are not taken as a yes.
    for (const char* other : {"ja", "yes please", "2", "-"}) EXPECT_FALSE(envelopeChoice(other)) << other;
}

// A test of `readings` readings with its peak stresses at `peak`, the end at the last reading.
TestSnapshot snapshot(int number, SampleIdentity id, double sigma, double tau, int readings = 3, int peak = 2) {
    TestSnapshot t;
    t.number = number;
    t.sample = std::move(id);
    t.readings = readings;
    t.peak = peak;
    t.end = readings;
    // A non-zero envelopeRow marks the test as collected for the envelope. The set test below
    // clears it to get a member that was not collected.
    t.envelopeRow = number;
    t.cells = ReadingCells(readings, 1.0f);
    for (int i = 1; i <= readings; ++i) {
        t.cells.value(i, static_cast<std::size_t>(readingColumnIndex("TNSAVE"))) = static_cast<float>(sigma);
        // σ is the same at every reading, and τ is full at the peak reading and 0.9τ elsewhere.
        // The peak therefore lies at `peak` and the end value is 0.9τ, unless the last reading is
        // the peak.
        t.cells.value(i, static_cast<std::size_t>(readingColumnIndex("SS"))) = static_cast<float>(tau * (i == peak ? 1 : 0.9));
    }
    // A peak at the last reading carries the PeakAtLast doubt. The peak fit of its set then counts
    // that point as a lower bound.
    if (peak == readings) t.doubts.push_back(TestDoubt::of(TestWarning::PeakAtLast, 0, readings));
    return t;
}

// An empty set name leaves the grouping to location and sample.
SampleIdentity sample(const char* location, const char* ref, const char* set = "") {
    SampleIdentity s;
    s.location = location;
    s.sampleRef = ref;
    s.specimenRef = "specimen of " + std::string(ref); // not part of the set's key
    s.set = set;
    return s;
}

// Expected sets: BH1·U1 holds tests 1, 2 and 4; BH2·U4 holds tests 3 and 7; "clay A" joins tests 5
// and 6 across two samples; BH9·U9 holds only the screened test 8.
TEST(SpecimenSets, GroupedBySampleOrByTheSetColumnWithTheEngineersChoice) {
    RunExport run;
    run.tests.push_back(snapshot(1, sample("BH1", "U1"), 100, 60));
    run.tests.push_back(snapshot(2, sample("BH1", "U1"), 200, 110, 3, 3)); // peak at the last reading
    run.tests.push_back(snapshot(3, sample("BH2", "U4"), 100, 40));
    SampleIdentity out = sample("BH1", "U1");
    // An answer of "hayır" in the envelope column leaves the test out, and the reason is shown in
    // its member text.
    out.inEnvelope = "hayır";
    out.leftOutReason = "disturbed specimen";
    run.tests.push_back(snapshot(4, out, 300, 10));
    run.tests.push_back(snapshot(5, sample("BH3", "U7", "clay A"), 150, 90));
    run.tests.push_back(snapshot(6, sample("BH4", "U8", "clay A"), 250, 140));
    TestSnapshot notCollected = snapshot(7, sample("BH2", "U4"), 200, 80);
    notCollected.envelopeRow = 0;
    run.tests.push_back(std::move(notCollected));
    ScreenedSnapshot screened;
    screened.number = 8;
    screened.sample = sample("BH9", "U9");
    run.screened.push_back(screened);

    const auto sets = specimenSets(run);
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(setTitle(sets[0], Lang::En), "BH1 · U1");
    EXPECT_EQ(setTitle(sets[2], Lang::En), "clay A");
    ASSERT_EQ(sets[0].members.size(), 3u);
    // Test 4 is left out, so only tests 1 and 2 enter.
    EXPECT_EQ(sets[0].entering(), 2);
    EXPECT_EQ(sets[0].members[2].state, MemberState::LeftOut);
    EXPECT_EQ(memberStateText(sets[0].members[2], Lang::En), "left out of the envelope: disturbed specimen");
    EXPECT_EQ(sets[1].members[1].state, MemberState::NotCollected);
    EXPECT_EQ(sets[2].entering(), 2); // two samples joined by their SET
    EXPECT_EQ(sets[3].members[0].state, MemberState::Screened);

    const SetFits peak = fitSet(sets[0], SetReading::Peak, false);
    ASSERT_EQ(peak.points.size(), 2u);
    // Test 2 peaked at its last reading, so its peak point is a lower bound. Its end point is not,
    // which is why the End fit counts 0.
    EXPECT_TRUE(peak.points[1].lowerBound);
    EXPECT_EQ(peak.lowerBounds, 1);
    EXPECT_EQ(fitSet(sets[0], SetReading::End, false).lowerBounds, 0);
    // Worked: the two entering points (100, 60) and (200, 110) give a slope of 50 / 100 = 0.5.
    EXPECT_EQ(peak.linear.fit->tanPhi, (110.0 - 60.0) / 100.0);
    // A set whose every test is screened fits nothing and says why.
    const SetFits none = fitSet(sets[3], SetReading::Peak, true);
    EXPECT_EQ(none.design.why, FitGap::NoTests);
    EXPECT_EQ(none.power.why, FitGap::NoTests);
}

// A plain data file has no sample columns, so all its tests fall in one set. That set's linear
// fits must agree, to within 0.01, with the peak and end envelope lines the run itself computed.
TEST(SpecimenSets, ADataFileIsOneSetWhoseFitIsTheRunsEnvelope) {
    const ExportRun r = runWithExport(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat");
    const auto sets = specimenSets(r.run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(setTitle(sets[0], Lang::En), "all tests");
    ASSERT_TRUE(r.run.envelope && r.run.envelope->linear);
    // Envelope column 1 holds the peak stresses and column 4 the end stresses.
    for (const auto& [reading, column] : {std::pair{SetReading::Peak, 1}, std::pair{SetReading::End, 4}}) {
        const SetFits f = fitSet(sets[0], reading, powerLawAsked(r.run));
        ASSERT_TRUE(f.linear.fit);
        const EnvelopeFits& e = r.run.envelope->fits[static_cast<std::size_t>(column)];
        EXPECT_NEAR(f.linear.fit->c, e.COHESN, 0.01 * (1 + std::fabs(e.COHESN)));
        EXPECT_NEAR(f.linear.fit->phi, e.PHILRG, 0.01);
        expectMatches(f);
    }
}

// Every member of every set is either a test or a screened test of the run, and each set's fit
// takes exactly its entering members.
TEST(SpecimenSets, TheThreeSamplesOfTheBenchmarkWorkbookAreThreeSets) {
    const ExportRun r = runWithExport(kBooks + "b40x40.xlsx");
    ASSERT_FALSE(r.inputError);
    const auto sets = specimenSets(r.run);
    ASSERT_EQ(sets.size(), 3u);
    int members = 0;
    for (const SpecimenSet& s : sets) {
        members += static_cast<int>(s.members.size());
        for (SetReading reading : {SetReading::Peak, SetReading::End}) {
            const SetFits f = fitSet(s, reading, false);
            EXPECT_EQ(f.points.size(), static_cast<std::size_t>(s.entering()));
            expectMatches(f);
        }
    }
    EXPECT_EQ(members, static_cast<int>(r.run.tests.size() + r.run.screened.size()));
}

} // namespace
} // namespace kamkes::test
