// Reference cases: data files with the report, console and exit status an independent
// implementation produced for them. Every byte must agree; a difference is shown at its first
// line, with the column where expected and actual text part.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

class Golden : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(Golden, ReportConsoleAndStatusAgree) {
    const ReferenceCase& c = GetParam();
    const std::string dir = testDataPath("golden/");
    const RunResult run = runOnData(readFile(dir + c.name + ".dat"));
    EXPECT_EQ(run.status, c.status) << run.errors;
    ASSERT_TRUE(run.reportWritten);
    EXPECT_TRUE(sameText("report", readFile(dir + c.name + ".out"), run.report));
    EXPECT_TRUE(sameText("console", readFile(dir + c.name + ".con"), run.console));
    if (c.status != 0) {
        // FILE:LINE:COLUMN: hata: TEXT (Turkish, the default language)
        EXPECT_TRUE(std::regex_match(run.errors, std::regex("d\\.dat:[0-9]+:[0-9]+: hata: .+\n")))
            << run.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, Golden, ::testing::ValuesIn(referenceCases()),
                         [](const auto& info) { return info.param.name; });

// A run with no reference cases would pass without checking anything.
TEST(GoldenCases, AreThere) { EXPECT_GE(referenceCases().size(), 40u); }

// The first differing line is named with its number, the column where the texts part and both
// texts; a text that ends early shows as the end of text.
TEST(GoldenDifference, NamesTheFirstDifferingLineAndColumn) {
    EXPECT_EQ(firstDifference("report", "a\nbcd\ne\n", "a\nbcd\ne\n"), "");
    EXPECT_EQ(firstDifference("report", "a\nbcd\ne\n", "a\nbXd\nf\n"),
              "report differs at line 2, column 2:\n  expected: |bcd|\n  actual:   |bXd|");
    EXPECT_EQ(firstDifference("console", "a\nb\n", "a\n"),
              "console differs at line 2, column 1:\n  expected: |b|\n  actual:   (end of text)");
    EXPECT_EQ(firstDifference("report", "a\nb\n", "a\nb"),
              "report differs at line 2, column 2:\n  expected: |b|\n  actual:   |b| (no line end)");
}

TEST(Benchmark, LargestAcceptedFileGivesTheReferenceReport) {
    const RunResult run = runOnData(readFile(testDataPath("bench/b40x40.dat")));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(sameText("report", readFile(testDataPath("bench/b40x40.out")), run.report));
}

} // namespace
} // namespace kamkes::test
