// Input errors end the run with one clear message (data file, line, test, and for a field the
// record, the field's name, its columns and text), exit status 1, and the report flushed up to that point.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

const std::string kGeneral =
    "              1.      3.      0.     0.0             0.0\n"
    "     0.6     1.9    4.34    6.14            23.4    1.73\n"
    "       0     0.0      0.              0.            15.7        0.000254\n";
const std::string kTitles = "TEST ONE\nIN-SITU WEDGE\nDATE\n";
const std::string kRecords45 =
    "     34.       0     31.    15.7    60.4   1.826     17.    7.61       0\n"
    "       0    2.12     2.8     0.8      3.     1.5      2.    60.4\n";
std::string record6(const std::string& nrdg, const std::string& pfixdr = "") {
    std::string line = "     -1." + std::string(8 - nrdg.size(), ' ') + nrdg;
    line += std::string(8 - pfixdr.size(), ' ') + pfixdr + "\n";
    return line;
}
const std::string kReadings =
    " 15  22     719     126     424     750     181\n"
    "   22.5     437     374     310     783     688\n";

std::string test(const std::string& nrdg = "2.", const std::string& readings = kReadings) {
    return kTitles + kRecords45 + record6(nrdg) + readings;
}

// The baseline the error cases depart from: the same lines, untouched, give exit status 0 and
// nothing on standard error.
TEST(InputErrors, ACleanTwoReadingTestRunsToTheEnd) {
    const RunResult run = runOnData(kGeneral + test());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty());
    EXPECT_NE(run.report.find("TEST ONE"), std::string::npos);
}

// One case: a data file, the single error line it must give, and text that the report's last
// non-blank line must hold.
struct ErrorCase {
    const char* name;
    std::string data;
    std::string message; // the line on standard error, which locates the fault
    std::string lastReportText; // the last text the report holds
};

TEST(InputErrors, EndTheRunWithAMessageAndTheReportSoFar) {
    const std::string badField = kGeneral + kTitles +
                                 "     34.    3O.5     31.    15.7    60.4   1.826     17.\n" +
                                 kRecords45.substr(kRecords45.find('\n') + 1) + record6("2.") +
                                 kReadings;
    const std::string badReading =
        kGeneral + kTitles + kRecords45 + record6("2.") + " 15  22     719     126     4x4\n";
    // The explicit length of 24 keeps the bytes after the NUL; without it the string would stop
    // right after the 7.
    const std::string nulInField = kGeneral + kTitles + kRecords45 + record6("2.") +
                                   std::string(" 15  22     7\0009     126\n", 24) + kReadings;
    // The literal is split after \x7f because a hex escape takes every hex digit that follows and
    // would swallow the 9.
    const std::string delInField =
        kGeneral + kTitles + kRecords45 + record6("2.") + " 15  22     7\x7f" "9     126\n" + kReadings;
    // The expected messages give file:line:column, where the column is the bad field's first
    // column, or 1 at end of file. Unprintable bytes appear escaped, as \x00 and \x7F.
    const ErrorCase cases[] = {
        {"empty file", "", "d.dat:1:1: error: test 1: end of file where record 1 was expected", "----"},
        {"end inside record 2", kGeneral.substr(0, kGeneral.find('\n') + 1),
         "d.dat:2:1: error: test 1: end of file where record 2 was expected", "----"},
        {"end inside records 4-8", kGeneral + kTitles + kRecords45,
         "d.dat:9:1: error: test 1: end of file where record 6 was expected", "DATE"},
        {"end inside the readings", kGeneral + test("3."),
         "d.dat:12:1: error: test 1: end of file where readings record 3 was expected: the test has 2 "
         "readings lines but NRDG is 3",
         "ZEROF="},
        {"letter in a parameter field", badField,
         "d.dat:7:9: error: test 1, record 4, THETA (columns 9-16): '3O.5' is not a number: a letter O "
         "for a zero? 30.5",
         "DATE"},
        {"letter in a readings field", badReading,
         "d.dat:10:25: error: test 1, readings record 1, DTMLP2 (columns 25-31): '4x4' is not a "
         "number",
         "ZEROF="},
        {"NUL byte in a field", nulInField,
         "d.dat:10:9: error: test 1, readings record 1, DXABS (columns 9-15): '7\\x009' is not a "
         "number",
         "ZEROF="},
        {"DEL byte in a field", delInField,
         "d.dat:10:9: error: test 1, readings record 1, DXABS (columns 9-15): '7\\x7F9' is not a "
         "number",
         "ZEROF="},
        {"record 1 after a last test with PFIXDR 1",
         kGeneral + kTitles + kRecords45 + record6("2.", "1.") + kReadings,
         "d.dat:12:1: error: test 2: end of file where record 1 was expected", "142.0"},
        {"NRDG above 40", kGeneral + test("41."),
         "d.dat:9:9: error: test 1, record 6, NRDG (columns 9-16): NRDG is 41; an evaluated test "
         "needs 2 to 40 readings",
         "ZEROF="},
        {"NRDG 1 for an evaluated test", kGeneral + test("1.9"),
         "d.dat:9:9: error: test 1, record 6, NRDG (columns 9-16): NRDG is 1.9; an evaluated test "
         "needs 2 to 40 readings",
         "ZEROF="},
        {"NRDG 0 for a screened test",
         "      1.\n" + kGeneral.substr(kGeneral.find('\n') + 1) + test("0"),
         "d.dat:9:9: error: test 1, record 6, NRDG (columns 9-16): NRDG is 0; a screened test "
         "needs 1 to 40 readings",
         "ZEROF="},
        {"PPRISM 2", std::string(40, ' ') + "      2.\n" + kGeneral.substr(kGeneral.find('\n') + 1),
         "d.dat:1:41: error: test 1, record 1, PPRISM (columns 41-48): PPRISM is 2; it must be 0 "
         "(in-situ wedge) or 1 (prismatic specimen)",
         "----"},
        {"PPRISM 0.5", std::string(40, ' ') + "     0.5\n" + kGeneral.substr(kGeneral.find('\n') + 1),
         "d.dat:1:41: error: test 1, record 1, PPRISM (columns 41-48): PPRISM is 0.5; it must be 0 "
         "(in-situ wedge) or 1 (prismatic specimen)",
         "----"},
        {"PFIXDR 4", kGeneral + kTitles + kRecords45 + record6("2.", "4."),
         "d.dat:9:17: error: test 1, record 6, PFIXDR (columns 17-24): PFIXDR is 4; it must be 0, "
         "1, 2 or 3",
         "DATE"},
    };
    // Each case runs twice, once as a plain run and once under --check, and both runs must stop
    // with status 1.
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = runOnData(c.data, "--lang en");
        EXPECT_EQ(run.status, 1);
        // Equality rather than a search: the message must be the only line on standard error.
        EXPECT_EQ(run.errors, c.message + "\n");
        // --check names the same fault in the same line.
        ScratchDir dir;
        dir.write("d.dat", c.data);
        const RunResult check = runWithArgs(dir, {"--lang", "en", "--check", "d.dat"}, "none");
        EXPECT_EQ(check.status, 1);
        EXPECT_NE(check.errors.find(c.message + "\n"), std::string::npos) << check.errors;
        // ASSERT rather than EXPECT, because back() on an empty report would be undefined.
        ASSERT_TRUE(run.reportWritten);
        ASSERT_FALSE(run.report.empty());
        EXPECT_EQ(run.report.back(), '\n');
        // Finds the last non-blank line: trailing newlines are stripped, then the previous newline
        // marks where the line starts. For "A\nB\n\n", end becomes 3 and rfind('\n', 2) is 1, so
        // the line is "B".
        std::size_t end = run.report.size();
        while (end > 0 && run.report[end - 1] == '\n') --end;
        const std::size_t start = end == 0 ? 0 : run.report.rfind('\n', end - 1) + 1; // npos + 1 is 0
        const std::string lastText = run.report.substr(start, end - start);
        EXPECT_NE(lastText.find(c.lastReportText), std::string::npos) << "report ends: " << lastText;
    }
}

// Forty-one copies of the same clean test; the message must name test 41, since the first forty
// are each valid.
TEST(InputErrors, AFortyFirstTestIsRejectedAfterItsRecords) {
    std::string data = kGeneral;
    for (int k = 0; k < 41; ++k) data += test();
    const RunResult run = runOnData(data, "--lang en");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("test 41: a data file holds at most 40 tests"), std::string::npos)
        << run.errors;
    // The 41st test's title lines were echoed; nothing of its set-up.
    const std::size_t lastTitle = run.report.rfind("TEST ONE");
    EXPECT_EQ(run.report.find("ALFN=", lastTitle), std::string::npos);
}

// Each block has its own ScratchDir, so no file from one case is seen by the next. The answers to
// the two prompts, data file and then output file, go in on standard input.
TEST(InputErrors, FilesOfTheRun) {
    {
        SCOPED_TRACE("missing data file: no output file is created");
        ScratchDir dir;
        const RunResult run = runProgram(dir, "nothere.dat\no.out\n", "o.out", "", "--lang en");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("cannot open data file 'nothere.dat'"), std::string::npos);
        EXPECT_FALSE(run.reportWritten);
    }
    {
        // An output name that already exists stops the run, and the report read back is the file's
        // old content.
        SCOPED_TRACE("existing output file: left untouched");
        ScratchDir dir;
        dir.write("d.dat", kGeneral + test());
        dir.write("o.out", "keep me\n");
        const RunResult run = runProgram(dir, "d.dat\no.out\n", "o.out", "", "--lang en");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("cannot create output file 'o.out'"), std::string::npos);
        EXPECT_EQ(run.report, "keep me\n");
    }
    {
        SCOPED_TRACE("end of input at the prompts: no file created");
        // Empty input ends at the first prompt and "d.dat\n" ends at the second; neither leaves an
        // output file.
        for (const char* input : {"", "d.dat\n"}) {
            ScratchDir dir;
            dir.write("d.dat", kGeneral + test());
            const RunResult run = runProgram(dir, input, "o.out", "", "--lang en");
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.errors.find("end of input"), std::string::npos);
            EXPECT_FALSE(run.reportWritten);
        }
    }
    {
        // data.datXXXXXXX is cut to data.datXXXX and report.outYYYY to report.outYY, both 12
        // characters, and the run opens and writes the cut names.
        SCOPED_TRACE("names are cut to 12 characters");
        ScratchDir dir;
        dir.write("data.dat", kGeneral + test());
        const RunResult run = runProgram(dir, "data.datXXXXXXX\nreport.outYYYY\n", "report.outYY");
        EXPECT_EQ(run.status, 1); // data.datXXXX does not exist
        EXPECT_NE(run.errors.find("'data.datXXXX'"), std::string::npos) << run.errors;
        const RunResult ok = runProgram(dir, "data.dat\nreport.outYYYY\n", "report.outYY");
        EXPECT_EQ(ok.status, 0) << ok.errors;
        EXPECT_TRUE(ok.reportWritten);
        // The first 34 characters of the title line: " *** ", the cut output name, " :  ", then
        // the data name followed by five blanks.
        EXPECT_EQ(ok.report.substr(0, 34), " *** report.outYY :  data.dat     ");
    }
}

} // namespace
} // namespace kamkes::test
