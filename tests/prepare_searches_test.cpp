/*
 * Tests how prepareResults fills the derived fields of a TestRecord: the peak-strength reading
 * IMAXP, the iteration reading IMAXIT, the end-of-test reading IENDTS, the slopes DVOVDU of VBAR
 * against UBAR, and the readings in report units. Each test builds a record with recordOf, fills
 * only the arrays it looks at, calls prepareResults once and compares the fields afterwards. The
 * record's arrays are indexed from 1, so every helper and case leaves slot 0 alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "record/record.h"
#include "evaluation/prepare.h"

namespace kamkes {
namespace {

// A record of n readings whose SS is 1 at every reading from 1 to n, so each reading carries shear
// unless a case writes SS itself; the cases rely on this for the peak and iteration searches.
std::unique_ptr<TestRecord> recordOf(int n) {
    auto r = std::make_unique<TestRecord>();
    r->NRDG = n;
    for (int i = 1; i <= n; ++i) r->SS[i] = 1.0f;
    return r;
}

// Copies v into a starting at index 1. An empty v writes nothing, so the cases' empty qrdg and
// sovern leave those arrays as the record was constructed.
void fill(RArr& a, const std::vector<float>& v) {
    for (std::size_t k = 0; k < v.size(); ++k) a[k + 1] = v[k];
}

struct PeakCase {
    const char* what;
    std::vector<float> p, qrdg, sovern;
    int expected;
};

TEST(PeakSearch, ChoosesTheReadingOfPeakStrength) {
    const PeakCase cases[] = {
        {"level stretch while rising: the later one", {10, 20, 20, 15, 20}, {}, {}, 3},
        {"equal peak after the fall: the earlier one", {10, 20, 15, 20}, {}, {}, 2},
        {"rising to the end", {10, 20, 30, 40}, {}, {}, 4},
        {"a lateral reading compares its own criterion with the reading before",
         {10, 20, 5, 15}, {0, 0, 5, 0}, {1, 1, 2, 1}, 4},
        {"lateral load from reading 2 on: ratio falls at reading 4",
         {50, 40, 30, 20}, {0, 5, 5, 5}, {0.5f, 0.4f, 0.9f, 0.8f}, 3},
        {"negative lateral reading counts as present", {10, 20, 30}, {0, -5, -5},
         {0.9f, 0.8f, 0.7f}, 2},
        {"two readings, the second lateral: the last reading", {10, 5}, {0, 5}, {1, 1}, 2},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.p.size());
        auto r = recordOf(n);
        // None of the expected readings is 7, so a search that left IMAXP untouched cannot pass by
        // chance.
        r->IMAXP = 7; // left over from an earlier test
        fill(r->P, c.p);
        fill(r->QRDG, c.qrdg);
        fill(r->SOVERN, c.sovern);
        prepareResults(*r);
        EXPECT_EQ(r->IMAXP, c.expected) << c.what;
    }
}

TEST(IterationSearch, TakesTheFirstReadingWithMostPasses) {
    auto r = recordOf(6);
    // The most passes, 7, come at readings 4 and 5; the expected 4 is the first of the tie.
    const int counts[] = {0, 4, 4, 7, 7, 2};
    for (int i = 1; i <= 6; ++i) r->ITGRDQ[i] = counts[i - 1];
    r->NQEVAL = 3.0f;
    prepareResults(*r);
    EXPECT_EQ(r->IMAXIT, 4);

    // Without lateral-load evaluations the search does not run.
    auto none = recordOf(6);
    for (int i = 1; i <= 6; ++i) none->ITGRDQ[i] = counts[i - 1];
    // The search, had it run, would have found 4, so a 5 that survives shows it did not run.
    none->IMAXIT = 5;
    prepareResults(*none);
    EXPECT_EQ(none->IMAXIT, 5);
}

struct EndCase {
    const char* what;
    std::vector<float> ss, sovern;
    int expected;
};

TEST(EndOfTestSearch, TakesTheLastReadingWhereTheRatioStopsRising) {
    // Where the ratio still rises everywhere the answer is N minus 2: 5 readings give 3, and 3
    // readings give 1.
    const EndCase cases[] = {
        {"ratio falls at the last reading", {1, 1, 1, 1, 1}, {1, 2, 3, 4, 3.5f}, 5},
        {"ratio level at the last reading", {1, 1, 1, 1, 1}, {1, 2, 3, 4, 4}, 5},
        {"last rising, the one before falling", {1, 1, 1, 1, 1}, {1, 2, 3, 2.5f, 2.8f}, 4},
        {"last falls but carries no shear", {1, 1, 1, 1, 0}, {1, 2, 3, 2.5f, 2}, 4},
        {"still rising everywhere: N-2", {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}, 3},
        {"no shear anywhere: N-2", {0, 0, 0, 0, -1}, {5, 4, 3, 2, 1}, 3},
        {"three readings, still rising: the first", {1, 1, 1}, {1, 2, 3}, 1},
        {"two readings, rising", {1, 1}, {1, 2}, 2},
        {"two readings, no shear", {0, 0}, {2, 1}, 2},
    };
    for (const auto& c : cases) {
        auto r = recordOf(static_cast<int>(c.ss.size()));
        fill(r->SS, c.ss);
        fill(r->SOVERN, c.sovern);
        prepareResults(*r);
        EXPECT_EQ(r->IENDTS, c.expected) << c.what;
    }
}

// UBAR in cm as the evaluation leaves it; VBAR half of it, so every slope taken is 0.5.
std::unique_ptr<TestRecord> slopeRecord(const std::vector<float>& ubarCm) {
    // VBAR[1] is set to 0 because prepareResults zeroes UBAR[1]. Then every slope measured from
    // reading 1 is still 0.5: (0.5·u − 0)/(u − 0).
    auto r = recordOf(static_cast<int>(ubarCm.size()));
    fill(r->UBAR, ubarCm);
    for (int i = 1; i <= r->NRDG; ++i) r->VBAR[i] = 0.5f * r->UBAR[i];
    r->VBAR[1] = 0.0f;
    return r;
}

TEST(VolumeChangeRatio, FirstAndLastStepsNeedTwoTenthsOfAMillimetre) {
    // UBAR(1) is zeroed before any step is looked at. Inner steps of 0.03 mm count, 0.01 mm not.
    auto r = slopeRecord({0.7f, 0.025f, 0.028f, 0.053f, 0.054f, 0.069f});
    prepareResults(*r);
    EXPECT_NEAR(r->DVOVDU[1], 0.5f, 1e-4f);
    EXPECT_NEAR(r->DVOVDU[2], 0.5f, 1e-3f); // steps of 0.25 and 0.03 mm
    EXPECT_NEAR(r->DVOVDU[3], 0.5f, 1e-3f); // steps of 0.03 and 0.25 mm
    EXPECT_EQ(r->DVOVDU[4], 0.0f);           // forward step of 0.01 mm
    EXPECT_EQ(r->DVOVDU[5], 0.0f);           // backward step of 0.01 mm
    EXPECT_EQ(r->DVOVDU[6], 0.0f);           // last step of 0.15 mm
    EXPECT_EQ(r->UBAR[1], 0.0f);

    // In millimetres: 0, 0.15, 5 and 5.25, so the first step is under 0.2 mm and the last is 0.25
    // mm.
    auto s = slopeRecord({0.0f, 0.015f, 0.5f, 0.525f});
    prepareResults(*s);
    EXPECT_EQ(s->DVOVDU[1], 0.0f);           // second reading only 0.15 mm along
    EXPECT_NEAR(s->DVOVDU[4], 0.5f, 1e-3f);  // last step of 0.25 mm

    auto edge = slopeRecord({0.0f, 0.02f, 0.5f}); // a first step of exactly 0.2 mm counts
    prepareResults(*edge);
    EXPECT_EQ(edge->DVOVDU[1], 0.5f);
}

TEST(Preparation, PutsTheReadingsIntoReportUnits) {
    auto r = recordOf(2);
    r->TO = 5.0f;
    r->CONDES = 0.001f;
    fill(r->T, {5.0f, 8.0f});
    fill(r->U, {0.3f, 0.4f});
    fill(r->DTMLP2, {-1.98f, -1.5f});
    fill(r->DEFSUP, {0.0f, 100.0f});
    fill(r->SS, {30.0f, 30.0f});
    fill(r->TNSAVE, {40.0f, 40.0f});
    prepareResults(*r);
    // T is counted from TO = 5: 5 − 5 = 0 and 8 − 5 = 3. The first U also becomes 0.
    EXPECT_EQ(r->T[1], 0.0f);
    EXPECT_EQ(r->T[2], 3.0f);
    EXPECT_EQ(r->U[1], 0.0f);
    EXPECT_FLOAT_EQ(r->U[2], 4.0f);
    EXPECT_FLOAT_EQ(r->DTMLP2[1], -19.8f);
    EXPECT_FLOAT_EQ(r->DEFSUP[2], 1.0f);
    EXPECT_EQ(r->AVPRST[2], 62.5f);
}

} // namespace
} // namespace kamkes
