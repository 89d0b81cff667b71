/*
 * Screens a test's readings for values that break the trend of the gauges and writes the result
 * table. A six-reading record with one uneven gauge yields rows grouped by the rule that flagged
 * them. The same record with its gauges evened out, its readings cut to two or one gauge held
 * still flags less or nothing. An empty list of rows writes a single message line instead of the
 * table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "record/record.h"
#include "report/screening_report.h"
#include "setup/screening.h"

namespace kamkes {
namespace {

// Arrays are indexed from 1, so element 0 is a placeholder. DY1ABS and DTMLP2 grow by 0.1 at each
// reading. DXABS grows by 0.1, 0.1, 0.3, 0.05 and 0.3, which makes readings 4 and 6 jump and
// reading 5 lag.
std::unique_ptr<TestRecord> sixReadings() {
    auto r = std::make_unique<TestRecord>();
    r->NRDG = 6;
    r->DXABS = {0, 0.0f, 0.10f, 0.20f, 0.50f, 0.55f, 0.85f};
    r->DY1ABS = {0, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    r->DTMLP2 = {0, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    r->TIMACT = {0, 10.00f, 10.05f, 10.10f, 10.15f, 10.20f, 10.25f};
    return r;
}

// Rule 1 rows come first in reading order, then rule 2. Each row fills only the high and low
// columns of the gauges that its rule compared and leaves the rest at zero.
TEST(Screening, FlagsReadingsThatBreakTheTrendGroupedByRule) {
    const auto rows = screenReadings(*sixReadings());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0].TIMACT, 10.15f); // reading 4, rule 1
    EXPECT_FLOAT_EQ(rows[0].HIGHDX, 0.50f);
    EXPECT_FLOAT_EQ(rows[0].TLOWDY, 0.30f);
    EXPECT_FLOAT_EQ(rows[1].TIMACT, 10.25f); // reading 6, rule 1 at the last reading
    EXPECT_FLOAT_EQ(rows[1].HIGHDX, 0.85f);
    EXPECT_FLOAT_EQ(rows[1].TLOWDY, 0.50f);
    EXPECT_FLOAT_EQ(rows[2].TIMACT, 10.20f); // reading 5, rule 2 at the reading before the last
    EXPECT_FLOAT_EQ(rows[2].HIGHDY, 0.40f);
    EXPECT_FLOAT_EQ(rows[2].TLOWDX, 0.55f);
    EXPECT_EQ(rows[2].HIGHDX, 0.0f);
    EXPECT_EQ(rows[2].HIGHTL, 0.0f);

    std::ostringstream file, console;
    Report out(file, console);
    writeScreening(rows, out);
    EXPECT_EQ(file.str(),
              "\n\n   TIMACT   HIGHDX   TLOWDX   HIGHDY   TLOWDY   HIGHTL  TLOWTL\n"
              "   ------------------------------------------------------------\n"
              "   10.15     0.50     0.00     0.00     0.30     0.00     0.00\n"
              "   10.25     0.85     0.00     0.00     0.50     0.00     0.00\n"
              "   10.20     0.00     0.55     0.40     0.00     0.00     0.00\n");
}

// With DXABS stepping evenly like the other gauges, no reading stands out. Two readings are too
// few to form a trend at all.
TEST(Screening, EvenGrowthShortTestsAndStillGaugesFlagNothing) {
    auto even = sixReadings();
    even->DXABS = {0, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    EXPECT_TRUE(screenReadings(*even).empty());

    auto two = sixReadings();
    two->NRDG = 2;
    EXPECT_TRUE(screenReadings(*two).empty());

    // A gauge that did not move between readings 3 and 4 forms no ratios at reading 5; the jump
    // of reading 4 itself still shows.
    auto still = sixReadings();
    // DY1ABS stays at 0.2 from reading 3 to reading 4, so the ratios at reading 5 would divide by
    // a zero step.
    still->DY1ABS = {0, 0.0f, 0.1f, 0.2f, 0.2f, 0.3f, 0.4f};
    for (const ScreenRow& row : screenReadings(*still)) EXPECT_NE(row.TIMACT, 10.20f);

    std::ostringstream file, console;
    Report out(file, console);
    // An empty row list prints the fixed message, with its CP857 bytes as written, after two blank
    // lines.
    writeScreening({}, out);
    EXPECT_EQ(file.str(), "\n\n  *** BU DENEY VER\x98LER\x98NDE HERHANG\x98 B\x98R YANLI\x9E "
                          "BULUNAMAMI\x9ETIR. ***\n");
}

} // namespace
} // namespace kamkes
