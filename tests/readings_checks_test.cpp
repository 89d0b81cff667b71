// The checks of --check that judge a test's readings as a whole, at the edges of what they call a
// slip: a reading off its neighbours' trend (how far, how many times too large or too small, on
// a run long enough to judge), a dial reset where the dial goes on as usual, a dial that jumps
// back with no reset flag, and which neighbours a number run into the next field fits better.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/readings_checks.h"

namespace kamkes::test {
namespace {

std::size_t fieldOf(std::string_view name) {
    const auto fields = recordSpec(RecordId::Readings).fields;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (fields[k].name == name) return k;
    }
    return fields.size();
}

// A test whose readings hold `values` in the column `name` (and the reset flag `flag` set at the
// readings `resets`), every other field blank.
ReadingsTable table(const char* name, const std::vector<float>& values, const std::vector<int>& resets = {},
                    const char* flag = "IRSTDX") {
    ReadingsTable t;
    t.fields = recordSpec(RecordId::Readings).fields;
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto& row = t.values.emplace_back(t.fields.size(), std::optional<float>(0.0f));
        row[fieldOf(name)] = values[i];
        for (int r : resets) {
            if (r == static_cast<int>(i)) row[fieldOf(flag)] = 1.0f;
        }
    }
    return t;
}

// The slips found, as "KIND@READING" (OffTrend also with its suggestion).
std::string said(const ReadingsTable& t) {
    std::string s;
    for (const ReadingSlip& slip : findReadingsSlips(t)) {
        if (!s.empty()) s += ' ';
        switch (slip.kind) {
        case ReadingSlip::Kind::OffTrend:
            s += "off@" + std::to_string(slip.reading) + "~" + std::to_string(static_cast<int>(slip.suggested));
            break;
        case ReadingSlip::Kind::ResetWithoutJump: s += "reset@" + std::to_string(slip.reading); break;
        case ReadingSlip::Kind::JumpWithoutReset: s += "jump@" + std::to_string(slip.reading); break;
        }
    }
    return s;
}

TEST(ReadingsChecks, AReadingOffItsTrendAtTheEdgesOfTheRule) {
    struct Case {
        const char* what;
        std::vector<float> prdg;
        const char* found;
    };
    const Case cases[] = {
        {"a digit too many", {100, 110, 120, 1300, 140, 150, 160}, "off@3~130"},
        {"three times the trend", {100, 110, 120, 390, 140, 150, 160}, "off@3~130"},
        {"just under three times", {100, 110, 120, 389, 140, 150, 160}, ""},
        {"under a third", {100, 110, 120, 43, 140, 150, 160}, "off@3~130"},
        {"just over a third", {100, 110, 120, 44, 140, 150, 160}, ""},
        // Eight typical steps away at most is no slip.
        {"eight steps off", {0, 1, 2, 11, 4, 5, 6}, ""},
        {"nine steps off", {0, 1, 2, 12, 4, 5, 6}, "off@3~3"},
        // Twice the neighbours' spread at most is no slip.
        {"twice the spread", {0, 1, 2, 3, 253, 103, 104, 105}, ""},
        {"over twice the spread", {0, 1, 2, 3, 254, 103, 104, 105}, "off@4~53"},
        // A run's ends are never judged.
        {"the last reading", {100, 110, 120, 130, 1400}, ""},
        {"the first reading", {1000, 110, 120, 130, 140}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(said(table("PRDG", c.prdg)), c.found) << c.what;
    // Three readings after a reset are the shortest run judged.
    EXPECT_EQ(said(table("DXABS", {100, 110, 120, 130, 140, 150, 10, 200, 30}, {6})), "off@7~20");
    EXPECT_EQ(said(table("DXABS", {100, 110, 120, 130, 140, 150, 160, 10, 200}, {7})), "");
    // Zero is no reading where the column may be left unread.
    EXPECT_EQ(said(table("QRDG", {100, 110, 120, 130, 0, 150, 160, 170, 180})), "");
    EXPECT_EQ(said(table("PRDG", {100, 110, 120, 130, 0, 150, 160, 170, 180})), "off@4~140");
}

TEST(ReadingsChecks, ResetFlagsAgainstTheDialsWay) {
    struct Case {
        const char* what;
        std::vector<float> dxabs;
        std::vector<int> resets;
        const char* found;
    };
    const Case cases[] = {
        {"a reset where the dial goes on", {100, 110, 120, 130, 140, 150}, {3}, "reset@3"},
        {"a reset with its jump", {100, 110, 120, 10, 20, 30}, {3}, ""},
        {"a reset at the last reading", {100, 110, 120, 130, 140, 150}, {5}, ""},
        {"a jump back without its reset", {100, 110, 120, 130, 20, 30, 40, 50}, {}, "jump@4"},
        {"a jump back at the last reading", {100, 110, 120, 130, 20}, {}, ""},
        {"one reading back, then on", {100, 110, 120, 130, 20, 150, 160, 170}, {}, "off@4~140"},
        {"a dial going down, reset up", {150, 140, 130, 120, 240, 230, 220, 210}, {}, "jump@4"},
    };
    for (const Case& c : cases) EXPECT_EQ(said(table("DXABS", c.dxabs, c.resets)), c.found) << c.what;
}

TEST(ReadingsChecks, ANumberRunIntoTheNextFieldFitsItsNeighboursBetter) {
    const ReadingsTable u = table("PRDG", {400, 40, 402, 404, 406});
    const std::size_t prdg = fieldOf("PRDG");
    EXPECT_TRUE(fitsNeighboursBetter(u, 1, prdg, 40.0f, 401.0f));
    EXPECT_FALSE(fitsNeighboursBetter(u, 4, prdg, 40.0f, 401.0f)) << "the last reading has no reading after";
    EXPECT_FALSE(fitsNeighboursBetter(u, 0, prdg, 40.0f, 401.0f)) << "the first none before";
    // Three times nearer to each neighbour, not just nearer.
    EXPECT_FALSE(fitsNeighboursBetter(u, 1, prdg, 398.0f, 401.0f));
    // A load of 0 is a reading; where 0 is no reading, the nearest read value is the witness.
    EXPECT_FALSE(fitsNeighboursBetter(table("PRDG", {400, 40, 0, 402}), 1, prdg, 40.0f, 401.0f));
    EXPECT_TRUE(fitsNeighboursBetter(table("QRDG", {400, 40, 0, 402}), 1, fieldOf("QRDG"), 40.0f, 401.0f));
}

} // namespace
} // namespace kamkes::test
