// What makes a result doubtful, on reference cases and crafted files that show one doubt each: the
// right warning, once, with its likely cause; and the results at a glance that carry them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "export/at_a_glance.h"
#include "export/fit_warning_text.h"
#include "export/run_tables.h"
#include "export/shear_test_doubt_text.h"
#include "export_support.h"

namespace kamkes::test {
namespace {

const TestSnapshot& testNo(const RunExport& run, int number) {
    for (const auto& t : run.tests) {
        if (t.number == number) return t;
    }
    ADD_FAILURE() << "no evaluated test " << number;
    return run.tests.front();
}

std::vector<std::string> codes(const std::vector<TestDoubt>& doubts) {
    std::vector<std::string> c;
    for (const auto& d : doubts) c.push_back(testDoubtCode(d));
    return c;
}

std::vector<FitWarning> kinds(const EnvelopeDiagnostics& d) {
    std::vector<FitWarning> k;
    for (const auto& w : d.warnings) k.push_back(w.warning);
    return k;
}

bool has(const std::vector<FitWarning>& ws, FitWarning w) {
    return std::find(ws.begin(), ws.end(), w) != ws.end();
}

// B = 0 in test 2 of the example: its results are not finite; the warning says so once, with the cause
// --check gives, and every envelope column names the test instead of warning of what its NaN did.
TEST(Doubts, WidthZeroMakesTheResultsNotFiniteAndSaysWhy) {
    const ExportRun r = runWithExport(testDataPath("cases/width_zero.dat"));
    const TestSnapshot& t = testNo(r.run, 2);
    ASSERT_EQ(codes(t.doubts), (std::vector<std::string>{"not-finite"}));
    const TestDoubt& d = t.doubts[0];
    EXPECT_EQ(d.count, t.readings);
    EXPECT_EQ(d.reading, 1);
    EXPECT_EQ(d.causes, std::vector<ValueSlip::Kind>{ValueSlip::Kind::ZeroWidth});
    EXPECT_NE(std::find(d.quantities.begin(), d.quantities.end(), "TNSAVE"), d.quantities.end());
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        const std::string text = testDoubtText(d, lang);
        EXPECT_NE(text.find("B = 0"), std::string::npos) << text;
    }
    EXPECT_TRUE(codes(testNo(r.run, 3).doubts).empty());
    ASSERT_TRUE(r.run.envelope);
    for (int j = 1; j <= ENVCOL; ++j) {
        const auto& w = r.run.envelope->diagnostics[static_cast<std::size_t>(j)].warnings;
        ASSERT_EQ(w.size(), 1u) << "column " << j;
        EXPECT_EQ(w[0].warning, FitWarning::PointNotFinite);
        EXPECT_EQ(fitWarningText(w[0], r.run.envelope->testOfRow, Lang::En).find("(tests 2)") !=
                      std::string::npos,
                  true);
    }
    // The workbook's and the CSV files' warnings columns say it too.
    const ExportTable tests = testsTable(r.run, Lang::En);
    CellText cell;
    const std::size_t last = tests.columns.size() - 1;
    for (std::size_t row = 0; row < tests.rowCount(); ++row) {
        tests.cell(row, 0, cell);
        const bool second = cell.text() == "2";
        tests.cell(row, last - 1, cell);
        EXPECT_EQ(std::string(cell.text()).find("not-finite") != std::string::npos, second);
        tests.cell(row, last, cell);
        if (second) {
            EXPECT_NE(std::string(cell.text()).find("Likely cause: B = 0"), std::string::npos);
        }
    }
}

// The report fills a field with asterisks when the value is too wide: the outputs say which
// quantities and at how many readings.
TEST(Doubts, AsterisksOfTheReportAreNamed) {
    const ExportRun r = runWithExport(testDataPath("cases/huge_stresses.dat"));
    ASSERT_NE(r.report.find("********"), std::string::npos);
    const TestSnapshot& t = testNo(r.run, 2);
    const auto c = codes(t.doubts);
    ASSERT_EQ(std::count(c.begin(), c.end(), "asterisks"), 1);
    const TestDoubt& d = t.doubts[0];
    EXPECT_EQ(d.what, TestWarning::Asterisks);
    EXPECT_NE(std::find(d.quantities.begin(), d.quantities.end(), "SS"), d.quantities.end());
    EXPECT_EQ(std::find(d.quantities.begin(), d.quantities.end(), "BETABC"), d.quantities.end());
    ASSERT_TRUE(r.run.envelope);
    const auto& a = r.run.envelope->diagnostics[1].asterisks;
    EXPECT_NE(std::find(a.begin(), a.end(), "TNSAVE"), a.end());
    // The example itself prints every field.
    for (const auto& u : runWithExport(testDataPath("../../examples/example.dat")).run.tests) {
        for (const auto& x : u.doubts) EXPECT_NE(x.what, TestWarning::Asterisks) << u.number;
    }
}

// The iteration limit: the stopped test carries the doubt with the reading and the iteration.
// A warning names at most eight quantities; "…" says that more follow, and only then.
TEST(Doubts, EightNamesAtMostAndTheRestAsAnEllipsis) {
    static const std::string_view kNames[] = {"SS", "TNSAVE", "FI", "UBAR", "VBAR", "DVOVDU", "DH", "PARFPL", "SSNB"};
    for (std::size_t n : {1u, 7u, 8u, 9u}) {
        TestDoubt d = TestDoubt::of(TestWarning::NotFinite);
        d.quantities.assign(kNames, kNames + n);
        const std::string text = testDoubtText(d, Lang::En);
        EXPECT_EQ(text.find("…") != std::string::npos, n > 8) << text;
        EXPECT_NE(text.find(std::string(kNames[std::min<std::size_t>(n, 8) - 1])), std::string::npos) << text;
        if (n > 8) {
            EXPECT_EQ(text.find(std::string(kNames[8])), std::string::npos) << text;
        }
    }
}

TEST(Doubts, TheIterationLimitNamesItsReading) {
    const ExportRun r = runWithExport(testDataPath("golden/g0016.dat"));
    ASSERT_TRUE(r.run.stopped);
    const auto c = codes(r.run.stopped->doubts);
    ASSERT_EQ(std::count(c.begin(), c.end(), "iteration-limit"), 1);
    const TestDoubt& d = r.run.stopped->doubts[0];
    EXPECT_GE(d.reading, 1);
    EXPECT_LE(d.reading, r.run.stopped->readings);
    EXPECT_NE(testDoubtText(d, Lang::En).find("at reading " + std::to_string(d.reading)),
              std::string::npos);
}

// Warnings only where the fit they speak of exists: g0033 fits only the envelope through the
// origin over two points; its COFORG is not a number, and it says why.
TEST(Doubts, EnvelopeWarningsOnlyOfTheFitsMade) {
    const ExportRun r = runWithExport(testDataPath("golden/g0033.dat"));
    ASSERT_TRUE(r.run.envelope);
    const EnvelopeSnapshot& e = *r.run.envelope;
    ASSERT_TRUE(e.origin && !e.linear && !e.power);
    ASSERT_EQ(e.testOfRow.size(), 2u);
    for (int j = 1; j <= ENVCOL; ++j) {
        const auto k = kinds(e.diagnostics[static_cast<std::size_t>(j)]);
        EXPECT_FALSE(has(k, FitWarning::TwoPoints)) << j;
        EXPECT_FALSE(has(k, FitWarning::CloseNormalStresses)) << j;
        EXPECT_EQ(has(k, FitWarning::OriginScatter), std::isnan(e.fits[static_cast<std::size_t>(j)].COFORG)) << j;
    }
}

// A convex power law (g0020: B > 1) is warned of in the columns where it is.
TEST(Doubts, ConvexPowerLaw) {
    const ExportRun r = runWithExport(testDataPath("golden/g0020.dat"));
    ASSERT_TRUE(r.run.envelope && r.run.envelope->power);
    for (int j = 1; j <= ENVCOL; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        EXPECT_EQ(has(kinds(r.run.envelope->diagnostics[k]), FitWarning::ConvexPowerLaw),
                  r.run.envelope->fits[k].BEXPNT > 1.0f)
            << j;
    }
    EXPECT_GT(r.run.envelope->fits[1].BEXPNT, 1.0f);
}

// w0001 test 4: the peak is chosen by τ/σ at the last reading after τ had fallen; that is said,
// not that the test may have ended before the peak.
TEST(Doubts, PeakByTheStressRatioAfterTauFell) {
    const ExportRun r = runWithExport(testDataPath("golden/w0001.dat"));
    const TestSnapshot& t = testNo(r.run, 4);
    const auto c = codes(t.doubts);
    EXPECT_EQ(std::count(c.begin(), c.end(), "peak-after-tau-fell"), 1);
    EXPECT_EQ(std::count(c.begin(), c.end(), "peak-at-last"), 0);
    for (const auto& d : t.doubts) {
        if (d.what != TestWarning::PeakAfterTauFell) continue;
        EXPECT_EQ(d.reading, t.readings);
        EXPECT_GT(t.at("SS", d.other), t.at("SS", d.reading));
    }
    // Test 1 crosses -1.6 mm once: said once.
    const auto c1 = codes(testNo(r.run, 1).doubts);
    EXPECT_EQ(std::count(c1.begin(), c1.end(), "negative-shear"), 1);
}

// The warnings of the fits themselves, on the smallest set of points that shows each.
TEST(FitWarnings, EachFitWarningOnlyWithItsFit) {
    using W = FitWarning;
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> pts;
        FitsMade made;
        EnvelopeFits fits;
        std::vector<W> expected;
    };
    EnvelopeFits sound;
    sound.PHI = 30.0f, sound.COFORG = 0.9f, sound.COHESN = 5.0f, sound.PHILRG = 28.0f;
    sound.COFCOR = 0.95f, sound.ACONST = 1.1f, sound.BEXPNT = 0.8f, sound.COFPOW = 0.97f;
    EnvelopeFits falling = sound, convex = sound, scatter = sound;
    falling.PHILRG = -12.0f;
    convex.BEXPNT = 1.3f;
    scatter.COFORG = std::numeric_limits<float>::quiet_NaN();
    EnvelopeFits nanLinear = sound;
    nanLinear.COHESN = nanLinear.PHILRG = nanLinear.COFCOR = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<float, float>> three = {{50, 40}, {100, 70}, {200, 120}};
    const Case cases[] = {
        {"sound", three, {true, true, true}, sound, {}},
        {"falling, linear fitted", three, {false, true, false}, falling, {W::FallingEnvelope}},
        {"falling, linear not fitted", three, {true, false, true}, falling, {}},
        {"convex, power law fitted", three, {false, false, true}, convex, {W::ConvexPowerLaw}},
        {"convex, power law not fitted", three, {true, true, false}, convex, {}},
        {"COFORG not a number", three, {true, false, false}, scatter, {W::OriginScatter}},
        {"every shear stress equal", {{50, 40}, {100, 40}, {200, 40}}, {false, true, false}, sound,
         {W::EqualShearStresses}},
        {"a zero stress under the power law", {{0, 40}, {100, 70}, {200, 120}}, {false, false, true},
         sound, {W::NonPositiveStress}},
        {"linear not finite, no cause found", three, {false, true, false}, nanLinear, {W::LinearNotFinite}},
        {"nothing fitted", {{80, 60}, {80, 70}}, {false, false, false}, falling, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvTable x{}, y{};
        for (std::size_t i = 0; i < c.pts.size(); ++i) {
            x[i + 1][5] = c.pts[i].first;
            y[i + 1][5] = c.pts[i].second;
        }
        std::vector<W> got;
        for (const auto& w : fitWarnings(x, y, static_cast<int>(c.pts.size()), 5, c.made, c.fits))
            got.push_back(w.warning);
        EXPECT_EQ(got, c.expected);
    }
}

// At a glance: the envelopes of the true shear plane with every fit the run made, and every test
// in file order with its peak and its warnings, as the tables of the workbook carry them.
TEST(AtAGlance, EnvelopesOfTheTrueShearPlaneAndEveryTestInFileOrder) {
    const ExportRun r = runWithExport(testDataPath("../../examples/example.dat"));
    ASSERT_TRUE(r.run.envelope);
    const EnvelopeSnapshot& e = *r.run.envelope;
    const Glance g = atAGlance(r.run);
    const std::size_t kinds = (e.origin ? 1 : 0) + (e.linear ? 1 : 0) + (e.power ? 1 : 0);
    ASSERT_EQ(g.envelopes.size(), 2 * kinds);
    EXPECT_EQ(g.envelopes.front().column, 1);
    EXPECT_EQ(g.envelopes.back().column, 4);
    for (const GlanceFit& f : g.envelopes) {
        EXPECT_EQ(f.quality.n, static_cast<int>(e.testOfRow.size()));
        if (f.kind == EnvelopeKind::Linear) {
            EXPECT_EQ(f.a, e.fits[static_cast<std::size_t>(f.column)].COHESN);
            EXPECT_EQ(f.warnings.size(), e.diagnostics[static_cast<std::size_t>(f.column)].warnings.size());
        }
        if (f.kind == EnvelopeKind::Origin) {
            for (const auto& w : f.warnings) EXPECT_NE(w.warning, FitWarning::NegativeCohesion);
        }
    }
    // Test 1 was only screened, 2 to 4 evaluated.
    ASSERT_EQ(g.tests.size(), 4u);
    EXPECT_EQ(g.tests[0].mode, GlanceMode::Screened);
    for (std::size_t k = 1; k < 4; ++k) {
        const GlanceTest& t = g.tests[k];
        EXPECT_EQ(t.number, static_cast<int>(k + 1));
        EXPECT_EQ(t.mode, GlanceMode::Evaluated);
        const TestSnapshot& s = testNo(r.run, t.number);
        EXPECT_EQ(t.peak, s.peak);
        EXPECT_EQ(t.SS, s.at("SS", s.peak));
        EXPECT_EQ(t.FI, s.frictionAngle(s.peak));
        EXPECT_EQ(codes(t.doubts), codes(s.doubts));
    }
    const ExportTable env = glanceEnvelopeTable(r.run, Lang::Tr);
    EXPECT_EQ(env.rowCount(), g.envelopes.size());
    // Each fit's parameters under their own headers (4: c, 5: φ, 6: A, 7: B, 8: r), r² with four
    // decimals.
    for (std::size_t row = 0; row < env.rowCount(); ++row) {
        const GlanceFit& f = g.envelopes[row];
        const std::string filled = f.kind == EnvelopeKind::Origin   ? "-x--x"
                                   : f.kind == EnvelopeKind::Linear ? "xx--x"
                                                                    : "--xxx";
        std::string seen;
        for (std::size_t c = 4; c <= 8; ++c) seen += env.kind(row, c) == ExportCell::Kind::Empty ? '-' : 'x';
        EXPECT_EQ(seen, filled) << row;
        CellText t;
        env.cell(row, f.kind == EnvelopeKind::Origin ? 5 : f.kind == EnvelopeKind::Linear ? 4 : 6, t);
        EXPECT_EQ(std::stof(std::string(t.text())), f.a) << row;
        env.cell(row, 10, t);
        EXPECT_EQ(env.columns[10].header, "r²");
        EXPECT_EQ(t.decimals, 4);
    }
    const ExportTable tests = glanceTestTable(r.run, Lang::En);
    ASSERT_EQ(tests.rowCount(), 4u);
    for (std::size_t row = 0; row < tests.rowCount(); ++row) EXPECT_EQ(tests.rowSize(row), tests.columns.size());
    // A screened test after the last evaluated one has its row too.
    RunExport screenedLast = r.run;
    screenedLast.screened.at(0).number = 5;
    const Glance last = atAGlance(screenedLast);
    ASSERT_EQ(last.tests.size(), 4u);
    EXPECT_EQ(last.tests.back().number, 5);
    EXPECT_EQ(last.tests.back().mode, GlanceMode::Screened);
    // g0016: the test the iteration limit stopped comes last.
    const Glance stopped = atAGlance(runWithExport(testDataPath("golden/g0016.dat")).run);
    ASSERT_FALSE(stopped.tests.empty());
    EXPECT_EQ(stopped.tests.back().mode, GlanceMode::Stopped);
    EXPECT_EQ(codes(stopped.tests.back().doubts).front(), "iteration-limit");
}

} // namespace
} // namespace kamkes::test
