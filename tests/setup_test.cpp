/*
 * Sets up the apparatus of an in-situ or a specimen test from its plane angle and length, through
 * SPCSET, and looks up the rod from its type. The helper builds a record with π, the angle, the
 * length and a unit thickness. Each test sets the fields SPCSET reads, calls it, and checks the
 * chosen table index JTM, the box weight W and the values derived from them. Case tables walk the
 * class boundaries and the first and last rows of each lookup table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "record/rod_table.h"
#include "setup/spcset.h"

namespace kamkes {
namespace {

// SPCSET is later called with the record's own ALFN and L, so these two values drive the lookup.
std::unique_ptr<TestRecord> inSitu(float alfn, float l) {
    auto r = std::make_unique<TestRecord>();
    r->PI = 3.141593f;
    r->ALFN = alfn;
    r->L = l;
    r->TKNESS = 1.0f;
    return r;
}

TEST(Spcset, AngleClassBoundaries) {
    const struct {
        float alfn;
        int cls;
    } cases[] = {{17.6f, 0}, {22.6f, 1}, {27.6f, 2}, {32.6f, 2}, {37.6f, 3}, {42.6f, 4},
                 {47.6f, 5}, {52.6f, 6}, {30.0f, 2}, {45.0f, 5}, {15.0f, 0}, {5.0f, -2}};
    for (const auto& c : cases) EXPECT_EQ(angleClass(c.alfn), c.cls) << c.alfn;
}

// W is the table weight of the box plus WEXTRA, so 31.67 + 2 gives 33.67. Angles of 15 to 20 share
// the class-0 box 29.51.
TEST(Spcset, InSituApparatusByAngleAndLength) {
    const struct {
        float alfn, l, wextra;
        int jtm;
        float w;
    } cases[] = {
        {30.0f, 30.0f, 0.0f, 2, 31.67f}, {30.0f, 40.0f, 0.0f, 6, 58.86f},
        {25.0f, 30.0f, 0.0f, 1, 29.51f}, {20.0f, 30.0f, 0.0f, 0, 29.51f},
        {15.0f, 30.0f, 0.0f, 0, 29.51f}, {32.6f, 30.0f, 0.0f, 2, 31.67f},
        {30.0f, 30.0f, 2.0f, 2, 33.67f},
        // At the edges of the table: a plane of exactly 36 cm still belongs to the first box of
        // its angle class; classes 5 and 6 have boxes of their own, class 7 takes the first row.
        {30.0f, 36.0f, 0.0f, 2, 31.67f}, {30.0f, 36.01f, 0.0f, 6, 58.86f},
        {25.0f, 36.01f, 0.0f, 1, 29.51f}, {45.0f, 40.0f, 0.0f, 5, 34.83f},
        {50.0f, 30.0f, 0.0f, 6, 58.86f},  {55.0f, 30.0f, 0.0f, 7, 29.51f},
    };
    for (const auto& c : cases) {
        auto r = inSitu(c.alfn, c.l);
        r->WEXTRA = c.wextra;
        // The projections are set from the same angle and length that SPCSET receives, so the
        // record stays consistent with its plane.
        r->XPROJL = std::cos(r->PI * c.alfn / 180.0f) * c.l;
        r->YPROJL = std::sin(r->PI * c.alfn / 180.0f) * c.l;
        r->DIAROD = 1.6f;
        SPCSET(*r, r->ALFN, r->L);
        EXPECT_EQ(r->JTM, c.jtm) << c.alfn << " " << c.l;
        EXPECT_FLOAT_EQ(r->W, c.w) << c.alfn << " " << c.l;
        // The lateral-load attachment point XQATT is taken from the box's XBARQT in every case.
        EXPECT_FLOAT_EQ(r->XQATT, r->XBARQT);
    }
    auto r = inSitu(40.0f, 30.0f);
    r->DIAROD = 1.6f;
    SPCSET(*r, r->ALFN, r->L);
    EXPECT_FLOAT_EQ(r->YBARQT, 12.29f + 0.8f); // always raised by half the rod diameter
}

// With PFIXDR 2 and a non-zero WBOX, the box comes from the data file. JTM stays 0, W is WBOX, and
// X1C and YBARQT keep their given values.
TEST(Spcset, BoxGivenInTheDataFileBypassesTheTables) {
    auto r = inSitu(40.0f, 30.0f);
    r->PFIXDR = 2.0f;
    r->WBOX = 40.0f;
    r->X1C = 5.0f;
    r->Y1C = 4.0f;
    r->XBARQT = -1.0f;
    r->YBARQT = 10.0f;
    SPCSET(*r, r->ALFN, r->L);
    EXPECT_EQ(r->JTM, 0);
    EXPECT_EQ(r->W, 40.0f);
    EXPECT_EQ(r->X1C, 5.0f);
    EXPECT_EQ(r->YBARQT, 10.0f);

    r->WBOX = 0.0f; // a zero box weight takes the tables again
    SPCSET(*r, r->ALFN, r->L);
    // At 40°, the angle-class table then gives box 4 with 34.57.
    EXPECT_EQ(r->JTM, 4);
    EXPECT_FLOAT_EQ(r->W, 34.57f);
}

// PPRISM 1 selects a specimen mould, indexed from 7 onward, and W becomes 4 plus the mould's
// weight. With GS at 0, a specific gravity is assumed from PARREG and PGSASM is set to 1: 2.7 for
// PARREG 2, and 2.65 for PARREG 1 and 3. A given GS of 2.68 is kept and PGSASM is 0.
TEST(Spcset, SpecimenMouldAndAssumedSpecificGravity) {
    const struct {
        float alfn;
        float parreg, gs;
        int jtm;
        float wmould, gsOut;
        int assumed;
    } cases[] = {
        {30.0f, 1.0f, 0.0f, 7, 18.27f, 2.65f, 1},
        {45.0f, 2.0f, 0.0f, 10, 22.14f, 2.7f, 1},
        {45.0f, 3.0f, 0.0f, 10, 22.14f, 2.65f, 1},
        {45.0f, 2.0f, 2.68f, 10, 22.14f, 2.68f, 0},
        // The first and the last mould of the table, and the angle classes just outside it.
        {35.0f, 1.0f, 0.0f, 8, 22.69f, 2.65f, 1},
        {50.0f, 1.0f, 0.0f, 11, 21.99f, 2.65f, 1},
        {55.0f, 1.0f, 0.0f, 12, 18.27f, 2.65f, 1},
        {20.0f, 1.0f, 0.0f, 5, 18.27f, 2.65f, 1},
    };
    for (const auto& c : cases) {
        auto r = inSitu(c.alfn, 20.0f);
        r->PPRISM = 1.0f;
        r->PARREG = c.parreg;
        r->GS = c.gs;
        r->B = 10.0f;
        r->HTIPWM = 5.0f;
        r->XPROJL = 10.0f;
        r->YPROJL = 10.0f;
        r->WTSPEC = 8.0f;
        r->WATCON = 0.2f;
        SPCSET(*r, r->ALFN, r->L);
        EXPECT_EQ(r->JTM, c.jtm);
        EXPECT_FLOAT_EQ(r->W, 4.0f + c.wmould);
        EXPECT_FLOAT_EQ(r->GS, c.gsOut);
        EXPECT_EQ(r->PGSASM, c.assumed);
        // Volume (2*5 + 10 + 0) * 10 * 10 cm3 of 8 kg of soil.
        EXPECT_FLOAT_EQ(r->DENSOL, 4.0f);
        // The dry density is the wet density over 1 + WATCON: 4 / 1.2.
        EXPECT_FLOAT_EQ(r->DDENSL, 4.0f / 1.2f);
    }
}

// RODNUM is truncated toward zero, so 2.9 is rod 2 and 3.99 is rod 3. Zero, 5, negative, NaN and
// huge values all give rod 1's diameter and weight.
TEST(RodTable, TruncatesTheRodTypeAndFallsBackToTheFirstRod) {
    const struct {
        float rodnum;
        float diarod, wrod;
    } cases[] = {{0.0f, 1.58f, 0.04f}, {1.0f, 1.58f, 0.04f}, {2.9f, 1.56f, 0.072f},
                 {3.99f, 1.62f, 0.126f}, {4.0f, 1.6f, 0.062f}, {5.0f, 1.58f, 0.04f},
                 {-1.5f, 1.58f, 0.04f}, {NAN, 1.58f, 0.04f}, {1e30f, 1.58f, 0.04f}};
    for (const auto& c : cases) {
        RecordCore r;
        r.RODNUM = c.rodnum;
        lookupRod(r);
        EXPECT_EQ(r.DIAROD, c.diarod) << c.rodnum;
        EXPECT_EQ(r.WROD, c.wrod) << c.rodnum;
    }
}

} // namespace
} // namespace kamkes
