/*
 * Tests preprocessReadings, which turns clock times and dial readings into times and
 * displacements, and finalDriftRate. Records come from recordWith, which sets every dial constant
 * to 0.01, DELYP to 2 and TO to 3. Arrays are assigned with a placeholder at index 0, since
 * records are indexed from 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "input/readings.h"
#include "record/record.h"

namespace kamkes {
namespace {

std::unique_ptr<TestRecord> recordWith(int n) {
    auto r = std::make_unique<TestRecord>();
    r->NRDG = n;
    r->CONDX = r->CONDY = r->CONYMP = r->CONRPB = 0.01f;
    r->DELYP = 2.0f;
    r->TO = 3.0f;
    return r;
}

TEST(Readings, HourCarryDoesNotAdvanceTheHourWhenMinutesWrap) {
    auto r = recordWith(3);
    r->TIMHRS = {0, 10, 0, 0};
    r->TIMMIN = {0, 55, 5, 20};
    preprocessReadings(*r);
    EXPECT_EQ(r->TIMHRS[2], 10.0f);
    EXPECT_EQ(r->TIMHRS[3], 10.0f);
    // 10:05 gives 10·60 + 5 = 605. T[2] subtracts the first clock, 10·60 + 55 = 655, and adds TO.
    EXPECT_EQ(r->TIMCLK[2], 605.0f);
    EXPECT_EQ(r->T[1], 3.0f);
    EXPECT_EQ(r->T[2], 605.0f - 655.0f + 3.0f);
    // The first reading's hours and minutes, 10 and 55, are kept as 10.55.
    EXPECT_FLOAT_EQ(r->TIMACT[1], 10.55f);
}

TEST(Readings, DialsBecomeDisplacementsWithResets) {
    auto r = recordWith(6);
    r->DXABS = {0, 100, 90, 80, 70, 500, 490};
    r->IRSTDX = {0, 1, 0, 0, 0, 1, 0}; // the flag on the first reading has no effect
    r->DY1ABS = {0, 10, 20, 30, 40, 50, 60};
    r->DTMLP2 = {0, 300, 290, 280, 270, 260, 250};
    r->DRPB = {0, 5, 5, 5, 5, 5, 5};
    r->IRMVOF = {0, 1, 0, 0, 0, 0, 2};
    preprocessReadings(*r);
    // DXABS is the zero minus the reading; at the reset reading it repeats the reading before.
    EXPECT_FLOAT_EQ(r->DXABS[1], 0.0f);
    // 100 − 70 = 30 divisions at 0.01 each give 0.3. After the reset, 500 − 490 adds 0.1.
    EXPECT_FLOAT_EQ(r->DXABS[4], 0.3f);
    EXPECT_FLOAT_EQ(r->DXABS[5], r->DXABS[4]);
    EXPECT_FLOAT_EQ(r->DXABS[6], r->DXABS[4] + 0.1f);
    EXPECT_FLOAT_EQ(r->DY1ABS[6], 0.5f);
    EXPECT_FLOAT_EQ(r->DTMLP2[1], -2.0f);
    // 300 − 250 = 50 divisions add 0.5 to the first value, −2.
    EXPECT_FLOAT_EQ(r->DTMLP2[6], -2.0f + 0.5f);
    EXPECT_EQ(r->DRPB[6], 0.0f);
    EXPECT_EQ(r->RMVTYP[1], 0.0f);
    EXPECT_EQ(r->RMVTYP[2], 2.0f);
    EXPECT_EQ(r->RMVTYP[6], 0.0f);
}

TEST(Readings, DriftRateOverTheWholeSpanAndZeroForAnEmptySpan) {
    auto r = recordWith(2);
    r->A = 30.0f;
    r->ZEROF = 20.0f;
    r->T = {0, 3.0f, 8.0f};
    finalDriftRate(*r);
    // (30 − 20) divided by the last time, 8.
    EXPECT_FLOAT_EQ(r->SLRHC, 10.0f / 8.0f);

    r->TO = 0.0f;
    // With TO and every T at 0 the span is empty, and the rate is 0 rather than a division by
    // zero.
    r->T = {0, 0.0f, 0.0f};
    finalDriftRate(*r);
    EXPECT_EQ(r->SLRHC, 0.0f);
}

} // namespace
} // namespace kamkes
