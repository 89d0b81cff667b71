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
    // The input error as standard error has it (there in code page 857, here in UTF-8).
    EXPECT_FALSE(runCsv[1][6].empty());
    EXPECT_EQ(runCsv[1][6] + "\n", convert(r.errors, "CP857", "UTF-8"));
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
    EXPECT_EQ(files, 5 + 5); // three tests, all tests of the file, one set; five CSV files
    const auto runCsv = parseCsv(readFile(a.path() / "c" / "run.csv"));
    ASSERT_EQ(runCsv.size(), 2u);
    const std::vector<std::string> expected = {
        "d.dat", "o.out", KAMKES_VERSION, "2007-02-09T05:46:40Z", "0", "1", "",
        "", "", "", "", ""}; // the project's identity: none in a data file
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
        {{"--csv", "c"}, 2, "need DATAFILE and OUTFILE", false},
        {{"--csv", "plain", "d.dat", "o.out"}, 1, "plain", false},
        {{"--plots", "no/such", "d.dat", "o.out"}, 1, "cannot create folder 'no/such'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        ScratchDir dir;
        dir.write("d.dat", readFile(kExample));
        dir.write("plain", "a file\n");
        std::vector<std::string> args = {"--lang", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = runWithArgs(dir, args, "o.out");
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(r.reportWritten, c.report);
    }
}

// A CSV file of a run, its cells addressed by the header's name (without the unit).
struct CsvFile {
    std::vector<std::vector<std::string>> records;

    std::size_t column(const std::string& name) const {
        const auto& header = records.at(0);
        for (std::size_t k = 0; k < header.size(); ++k) {
            if (header[k].substr(0, header[k].find(" (")) == name) return k;
        }
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    // The cell of `name` in data record `row` (1-based, after the header).
    const std::string& cell(std::size_t row, const std::string& name) const {
        return records.at(row).at(column(name));
    }
};

// Runs a data file of tests/data with --csv and reads one of the files written.
CsvFile csvOfRun(const std::string& data, const std::string& file) {
    ScratchDir dir;
    dir.write("d.dat", readFile(testDataPath(data)));
    const RunResult r = runWithArgs(dir, {"--csv", "c", "d.dat", "o.out"}, "o.out");
    EXPECT_EQ(r.status, 0) << r.errors;
    return {parseCsv(readFile(dir.path() / "c" / file))};
}

TEST(ExportCommandLine, EveryRowOfTheEnvelopeFileNamesItsStressesAndReading) {
    const CsvFile e = csvOfRun("../../examples/example.dat", "envelope.csv");
    ASSERT_EQ(e.records.size(), 7u);
    const char* planes[] = {"GERÇEK KESME DÜZLEMİ (TNSAVE, SS)",
                            "ORTALAMA KESME DÜZLEMİ (TNSAVP, SSAVP)", "BASİT ANALİZ (TNNB, SSNB)"};
    for (std::size_t row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(e.cell(row, "SÜTUN"), std::to_string(row));
        EXPECT_EQ(e.cell(row, "KESME DÜZLEMİ"), planes[(row - 1) % 3]);
        EXPECT_EQ(e.cell(row, "OKUMA"),
                  row <= 3 ? "EN YÜKSEK DAYANIM (IMAXP)" : "DENEY SONU (IENDTS)");
        EXPECT_EQ(e.cell(row, "DENEY SAYISI"), "3");
    }
}

TEST(ExportCommandLine, ATestThatWasNotCollectedHasNoEnvelopeRow) {
    // g0007: tests 1 and 2 are collected, test 3 (PARREG 0, the last) is not, so no envelope
    // is fitted either.
    const CsvFile t = csvOfRun("golden/g0007.dat", "tests.csv");
    ASSERT_EQ(t.records.size(), 4u);
    EXPECT_EQ(t.cell(1, "ZARF SATIRI"), "1");
    EXPECT_EQ(t.cell(2, "ZARF SATIRI"), "2");
    EXPECT_EQ(t.cell(3, "ZARF SATIRI"), "");
    EXPECT_EQ(csvOfRun("golden/g0007.dat", "envelope.csv").records.size(), 1u);
}

TEST(ExportCommandLine, TheOriginEnvelopesCorrelationInAllItsDigits) {
    // Both sums of squares are divided by N - 1 before their ratio is taken: over the eight
    // tests of g0015 that division shows in the last digit of COFORG for the end-of-test stresses
    // on the average plane (0.52842224 when the division is left out or made by N).
    const CsvFile e = csvOfRun("golden/g0015.dat", "envelope.csv");
    ASSERT_EQ(e.records.size(), 7u);
    EXPECT_EQ(e.cell(5, "DENEY SAYISI"), "8");
    EXPECT_EQ(e.cell(5, "COFORG"), "0.5284223");
}

} // namespace
} // namespace kamkes::test
