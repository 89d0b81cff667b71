// Reference cases: data files with the report, console and exit status an independent
// implementation produced for them. Every byte must agree.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

struct GoldenCase {
    std::string name;
    int status;
};

std::vector<GoldenCase> loadCases() {
    std::vector<GoldenCase> cases;
    std::ifstream tsv(testDataPath("golden/expected.tsv"));
    std::string line;
    std::getline(tsv, line); // header
    while (std::getline(tsv, line)) {
        std::istringstream fields(line);
        GoldenCase c;
        std::string report;
        if (fields >> c.name >> c.status >> report) cases.push_back(c);
    }
    return cases;
}

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ReportConsoleAndStatusAgree) {
    const GoldenCase& c = GetParam();
    const std::string dir = testDataPath("golden/");
    const RunResult run = runOnData(readFile(dir + c.name + ".dat"));
    EXPECT_EQ(run.status, c.status) << run.errors;
    ASSERT_TRUE(run.reportWritten);
    EXPECT_TRUE(run.report == readFile(dir + c.name + ".out")) << "report differs";
    EXPECT_TRUE(run.console == readFile(dir + c.name + ".con")) << "console differs";
    if (c.status != 0) {
        EXPECT_NE(run.errors.find("d.dat"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("line"), std::string::npos) << run.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, Golden, ::testing::ValuesIn(loadCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kamkes::test

namespace kamkes::test {
namespace {

TEST(Benchmark, LargestAcceptedFileGivesTheReferenceReport) {
    const RunResult run = runOnData(readFile(testDataPath("bench/b40x40.dat")));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.report == readFile(testDataPath("bench/b40x40.out")));
}

} // namespace
} // namespace kamkes::test
