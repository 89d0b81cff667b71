// --plots and --csv on the command line: the report stays the same bytes, the folders fill with
// the files of the run, and what goes wrong is said and gives exit status 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e_support.h"
#include "export_support.h"

namespace kamkes::test {
namespace {

const std::string kExample = std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat";

TEST(ExportCommandLine, ReportIsTheSameWithAndWithoutTheExports) {
    for (const char* name : {"g0002", "g0019", "w0002"}) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        dir.write("d.dat", readFile(testDataPath(std::string("golden/") + name + ".dat")));
        const RunResult plain = runWithArgs(dir, {"d.dat", "o.out"}, "o.out");
        const RunResult both =
            runWithArgs(dir, {"--plots", "p", "--csv=c", "d.dat", "x.out"}, "x.out");
        EXPECT_EQ(both.status, plain.status) << both.errors;
        EXPECT_EQ(both.console, plain.console);
        ASSERT_TRUE(both.reportWritten);
        // The title line names the output file; everything after it is the same.
        EXPECT_EQ(both.report.substr(both.report.find('\n')),
                  plain.report.substr(plain.report.find('\n')));
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "c" / "readings.csv"));
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "p" / "test-01.svg"));
    }
}

TEST(ExportCommandLine, AnInputErrorKeepsTheTestsEvaluatedBeforeIt) {
    ScratchDir dir;
    std::string data = readFile(kExample);
    data += "TITLE 1\nTITLE 2\nTITLE 3\n     3O.5\n"; // a fifth test with a wrong number
    dir.write("d.dat", data);
    const RunResult r = runWithArgs(dir, {"--csv", "c", "--plots", "p", "d.dat", "o.out"}, "o.out");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(parseCsv(readFile(dir.path() / "c" / "tests.csv")).size(), 1u + 3);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "p" / "test-04.svg"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "p" / "envelope.svg"));
    const auto runCsv = parseCsv(readFile(dir.path() / "c" / "run.csv"));
    ASSERT_EQ(runCsv.size(), 2u);
    EXPECT_EQ(runCsv[1][5], "1"); // the example's first test is only screened
    // The input error as standard error has it.
    EXPECT_FALSE(runCsv[1][6].empty());
    EXPECT_EQ("kamkes: " + runCsv[1][6] + "\n", r.errors);
}

// With SOURCE_DATE_EPOCH the files of a run repeat byte for byte; run.csv names where they come
// from.
TEST(ExportCommandLine, ProvenanceInRunCsvAndTheSameBytesWithSourceDateEpoch) {
    ::setenv("SOURCE_DATE_EPOCH", "1171000000", 1);
    ScratchDir a, b;
    for (const ScratchDir* dir : {&a, &b}) {
        dir->write("d.dat", readFile(kExample));
        const RunResult r = runWithArgs(*dir, {"--plots", "p", "--csv", "c", "d.dat", "o.out"}, "o.out");
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors, "");
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
    int files = 0;
    for (const char* sub : {"p", "c"}) {
        for (const auto& e : std::filesystem::directory_iterator(a.path() / sub)) {
            ++files;
            EXPECT_EQ(readFile(e.path()), readFile(b.path() / sub / e.path().filename()))
                << e.path().filename();
        }
    }
    EXPECT_EQ(files, 4 + 4);
    const auto runCsv = parseCsv(readFile(a.path() / "c" / "run.csv"));
    ASSERT_EQ(runCsv.size(), 2u);
    const std::vector<std::string> expected = {
        "d.dat", "o.out", KAMKES_VERSION, "2007-02-09T05:46:40Z", "0", "1", ""};
    EXPECT_EQ(runCsv[1], expected);
}

TEST(ExportCommandLine, WrongUseAndFoldersThatCannotBeMadeAreErrors) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
        bool report;
    };
    const std::vector<Case> cases = {
        {{"d.dat", "o.out", "--plots"}, 2, "requires an argument", false},
        {{"--csv=", "d.dat", "o.out"}, 2, "needs a folder name", false},
        {{"--plots", "p"}, 2, "need DATAFILE and OUTFILE", false},
        {{"--csv", "plain", "d.dat", "o.out"}, 1, "plain", false},
        {{"--plots", "no/such", "d.dat", "o.out"}, 1, "cannot create folder 'no/such'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        ScratchDir dir;
        dir.write("d.dat", readFile(kExample));
        dir.write("plain", "a file\n");
        const RunResult r = runWithArgs(dir, c.args, "o.out");
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(r.reportWritten, c.report);
    }
}

} // namespace
} // namespace kamkes::test
