// Small data files of tests/data/cases run end to end, each showing one behaviour in the report
// (and on the console) that the reference cases do not reach: the lines and fields below are
// read from the report in UTF-8 (--utf8 keeps every column where it is).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "export_support.h"

namespace kamkes::test {
namespace {

struct CaseRun {
    RunResult run;
    std::vector<std::string> report; // lines of the report
    std::vector<std::string> console;
};

CaseRun runCase(const std::string& name) {
    ScratchDir dir;
    dir.write("d.dat", readFile(testDataPath("cases/" + name)));
    CaseRun c;
    c.run = runWithArgs(dir, {"--utf8", "d.dat", "o.out"}, "o.out");
    c.report = lines(c.run.report);
    c.console = lines(c.run.console);
    return c;
}

// Index of the n-th line (0-based) at or after `from` that holds `text`; npos when none.
std::size_t findLine(const std::vector<std::string>& ls, const std::string& text,
                     std::size_t from = 0, int n = 0) {
    for (std::size_t k = from; k < ls.size(); ++k) {
        if (ls[k].find(text) != std::string::npos && n-- == 0) return k;
    }
    return std::string::npos;
}

// The text of a table field: `width` columns from the 1-based column `start`.
std::string field(const std::string& line, int start, int width) {
    std::string padded = line;
    if (padded.size() < static_cast<std::size_t>(start - 1 + width))
        padded.resize(static_cast<std::size_t>(start - 1 + width), ' ');
    return padded.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(width));
}

// Row i (1-based) of the k-th (0-based) table of that title: the rows start 6 lines below the
// title of "ÇİZELGE 1", "ÇİZELGE 2" and 8 lines below that of "ÇİZELGE 3".
std::string tableRow(const std::vector<std::string>& ls, const std::string& title, int k, int i) {
    const std::size_t at = findLine(ls, title, 0, k);
    EXPECT_NE(at, std::string::npos) << title << " #" << k;
    if (at == std::string::npos) return "";
    const std::size_t head = title == "ÇİZELGE 3" ? 8 : 6;
    return ls.at(at + head + static_cast<std::size_t>(i));
}

// The negative-shear watch starts afresh with every test: two tests that both show a shear
// displacement beyond -1.6 mm are both named, each with its own count, in the report and in the
// framed warning on the console.
TEST(ReportCases, NegativeShearWarningNamesEveryTestThatShowsIt) {
    const CaseRun c = runCase("negative_shear_two_tests.dat");
    ASSERT_EQ(c.run.status, 0) << c.run.errors;
    for (const auto* out : {&c.report, &c.console}) {
        const std::size_t tests = findLine(*out, " DENEY NO.");
        ASSERT_NE(tests, std::string::npos);
        EXPECT_EQ(out->at(tests + 1), "     1     2");
        const std::size_t counts = findLine(*out, "SONUÇLARINDA, 1.6 MM DEN BÜYÜK");
        ASSERT_EQ(counts, tests + 2);
        EXPECT_EQ(out->at(counts + 1), "     1     1");
    }
}

// A test whose lateral-ring readings are given while the device weight WQ is left blank: the
// lateral-load line is never worked out (no device), so its angles and the device's weight share
// stay 0 at every reading; the ring reading still acts as a horizontal load. The first test of
// the file is the same test with the device, so the second also shows that nothing of the
// device's line carries over into the next test.
TEST(ReportCases, LateralRingReadingsWithoutADeviceWeight) {
    const CaseRun c = runCase("lateral_ring_without_device.dat");
    ASSERT_EQ(c.run.status, 0) << c.run.errors;
    ASSERT_NE(findLine(c.report, "WQ  = 0.00 (kg)"), std::string::npos);
    const bool lateral[] = {false, true, true, false, true, true, false};
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE("reading " + std::to_string(i));
        const std::string with = tableRow(c.report, "ÇİZELGE 3", 0, i);
        const std::string without = tableRow(c.report, "ÇİZELGE 3", 1, i);
        if (!lateral[i - 1]) {
            // No ring reading: no lateral load at all without a device; with one, the rod's
            // weight along the device's line once that line is known. The lateral-load columns
            // are blank in both.
            EXPECT_EQ(field(without, 32, 6), "   0.0");
            EXPECT_EQ(field(with, 32, 6), i == 1 ? "   0.0" : "   0.4");
            EXPECT_EQ(field(without, 38, 40), std::string(40, ' '));
            continue;
        }
        EXPECT_NE(field(with, 51, 6), "   0.0") << with; // GRDQC of the device's line
        // GRDQC, ANGLQ, WQNC and PWQRTI
        EXPECT_EQ(field(without, 51, 27), "   0.0   0.0     0.0    0.0") << without;
        // The ring's load itself: the same reading gives (nearly) the same load in both tests.
        const int slatldWith = std::stoi(field(with, 32, 6));
        const int slatldWithout = std::stoi(field(without, 32, 6));
        EXPECT_GT(slatldWithout, 250);
        EXPECT_LE(std::abs(slatldWith - slatldWithout), 1);
    }
    // The stresses at the first reading with a ring load, and at the peak and the end of the test.
    const std::size_t table4 = findLine(c.report, "ÇİZELGE 4", 0, 1);
    ASSERT_NE(table4, std::string::npos);
    EXPECT_EQ(c.report.at(table4 + 12), "  96.5   101.4  75.7    76.3   96.5   101.4    75.7    76.3"
                                         "    96.2   101.1   75.3  75.8    203.1   0.04  152.5   0.06"
                                         "      12.0");
    EXPECT_EQ(tableRow(c.report, "ÇİZELGE 1", 1, 2),
              "     3.0   0.03    0.4   0.3   0.0  -0.0  48.7   48.7   52.6   52.6   0.927   0.927"
              "   78.4    26.7  36.0    0.0    1    0   5435.");
}

// A single evaluation of a deflected lateral-load support (only the second reading has a
// deflection) is enough for the line of the most passes under "ÇİZELGE 4".
TEST(ReportCases, OneDeflectedSupportEvaluationGivesTheIterationLine) {
    const CaseRun c = runCase("one_deflected_support.dat");
    ASSERT_EQ(c.run.status, 0) << c.run.errors;
    const std::size_t table4 = findLine(c.report, "ÇİZELGE 4");
    ASSERT_NE(table4, std::string::npos);
    EXPECT_EQ(c.report.at(table4 + 14),
              " *** GRDQ İÇİN MAKSİMUM İTERASYON SAYISI = 2 (T=   1.0 dakika olduğunda.)");
}

// The gauge reading and its deviation DP in "ÇİZELGE 2": a negative reading is printed like a
// positive one; only a blank (zero) reading leaves both fields blank.
TEST(ReportCases, ANegativeGaugeReadingIsPrinted) {
    const CaseRun c = runCase("gauge_readings.dat");
    ASSERT_EQ(c.run.status, 0) << c.run.errors;
    const struct {
        int reading;
        const char* pgrdgAndDp;
    } rows[] = {{2, "             "}, {3, " -12.5 -100.0"}, {4, "             "}, {5, "  20.0 -100.0"}};
    for (const auto& row : rows) {
        EXPECT_EQ(field(tableRow(c.report, "ÇİZELGE 2", 0, row.reading), 34, 13), row.pgrdgAndDp)
            << "reading " << row.reading;
    }
}

} // namespace
} // namespace kamkes::test
