// The CSV building blocks and the writing of the export folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <unistd.h>

#include "csv/csv.h"
#include "csv/csv_export.h"
#include "e2e_support.h"
#include "export_support.h"
#include "plot/plot_files.h"
#include "report/messages.h"

namespace kamkes::test {
namespace {

// Each case checks the exact text and, for finite values, that strtof reads it back to the same
// float; signbit is compared too, because -0 == 0 would pass the equality alone. NaN and the
// infinities are checked by text only, since NaN never compares equal to itself.
TEST(CsvNumber, ReadsBackToTheSameFloatInTheShortestForm) {
    struct Case {
        float v;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},          {-0.0f, "-0"},         {0.1f, "0.1"},     {123.45f, "123.45"},
        {-26.933739f, "-26.933739"}, {1.0e20f, "1e+20"}, {3.4028235e38f, "3.4028235e+38"},
        {1.0e-45f, "1e-45"}, {16777216.0f, "16777216"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Inf"},
        {-std::numeric_limits<float>::infinity(), "-Inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvNumber(c.v), c.text);
        if (std::isfinite(c.v)) {
            const float back = std::strtof(csvNumber(c.v).c_str(), nullptr);
            EXPECT_EQ(std::signbit(back), std::signbit(c.v));
            EXPECT_EQ(back, c.v);
        }
    }
    // Every float of a wide sweep reads back to itself.
    for (float v = 1.0e-6f; v < 1.0e7f; v *= 1.0001f) {
        // Multiplying by 1.0001 each step visits about ln(1e13)/ln(1.0001), roughly 299,000 floats
        // between 1e-6 and 1e7. ASSERT stops at the first one that fails, so a bad formatter gives
        // one message, not thousands.
        ASSERT_EQ(std::strtof(csvNumber(v).c_str(), nullptr), v) << csvNumber(v);
    }
}

// Only a comma, a double quote, a line feed or a carriage return makes csvField quote a field, and
// inner quotes are doubled. Tab, escape, UTF-8 letters and the empty string pass through as they
// are.
TEST(CsvRecord, QuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"TNSAVE (kPa)", "TNSAVE (kPa)"}, {"a,b", "\"a,b\""},  {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},  {"", ""},            {"ŞĞÜ", "ŞĞÜ"},
        {"a\rreturn", "\"a\rreturn\""},   {"tab\tand\x1B", "tab\tand\x1B"},
    };
    for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.field);
    // Cells join in call order, an empty cell leaves nothing between its two commas, and line()
    // ends the record with CRLF.
    EXPECT_EQ(CsvRecord().integer(3).text("a,b").empty().number(0.5f).line(), "3,\"a,b\",,0.5\r\n");
}

// The names are sorted because directory_iterator gives no fixed order; the listings can then be
// compared with literal vectors.
std::vector<std::string> folderNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kExample = std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat";

TEST(ExportFiles, TheFolderHoldsExactlyThisRunsFilesAndNothingElseIsTouched) {
    ScratchDir scratch;
    const ExportRun r = runWithExport(kExample);
    const auto csv = scratch.path() / "csv";
    const auto svg = scratch.path() / "svg";
    // Both folders exist beforehand with stale entries, so the writers must replace and prune, not
    // just create.
    std::filesystem::create_directory(svg);
    std::filesystem::create_directory(csv);
    scratch.write("csv/readings.csv", "old contents\n");
    scratch.write("csv/notes.txt", "kept\n");
    // An earlier run's plots: tests this run does not have, and files that only look alike.
    for (const char* name : {"test-01.svg", "test-07.svg", "test-123.svg", "test-4.svg", "test-ab.svg",
                             "test-0x.svg", "test-+1.svg", "test-.svg", "test-02.svg.bak", "Test-05.svg",
                             "envelope.svg"})
        scratch.write(std::string("svg/") + name, "old\n");
    std::filesystem::create_directory(svg / "test-09.svg"); // not a file: left alone
    writeCsvFiles(csv, r.run, KeptFiles{});
    writePlotFiles(svg, r.run, KeptFiles{});

    EXPECT_EQ(readFile(csv / "notes.txt"), "kept\n");
    // The old one-line readings.csv is replaced, not appended to: a header plus 12 + 12 + 10
    // records.
    EXPECT_EQ(parseCsv(readFile(csv / "readings.csv")).size(), 1u + 12 + 12 + 10);
    EXPECT_EQ(parseCsv(readFile(csv / "tests.csv")).size(), 1u + 3);
    EXPECT_EQ(parseCsv(readFile(csv / "envelope.csv")).size(), 1u + 6);
    EXPECT_EQ(parseCsv(readFile(csv / "run.csv")).size(), 1u + 1);
    // notes.txt survives, so the CSV writer deletes none but its own file names.
    EXPECT_EQ(folderNames(csv),
              (std::vector<std::string>{"envelope.csv", "notes.txt", "readings.csv", "run.csv",
                                        "sets.csv", "tests.csv"}));
    // test-01, test-07 and test-123 are removed because this run writes no such plot. One-digit,
    // non-digit, signed, empty, wrong-case and suffixed names stay, and so does the folder named
    // test-09.svg.
    EXPECT_EQ(folderNames(svg),
              (std::vector<std::string>{"Test-05.svg", "envelope.svg", "set-01.svg", "test-+1.svg", "test-.svg",
                                        "test-02.svg", "test-02.svg.bak", "test-03.svg", "test-04.svg",
                                        "test-09.svg", "test-0x.svg", "test-4.svg", "test-ab.svg"}));
    // An envelope.svg that already exists is overwritten with this run's plot.
    EXPECT_NE(readFile(svg / "envelope.svg"), "old\n");
}

TEST(ExportFiles, ARunWithoutEnvelopeGivesTheEnvelopeHeaderAndRemovesAnOldEnvelopePlot) {
    ScratchDir scratch;
    ExportRun r = runWithExport(kExample);
    writePlotFiles(scratch.path(), r.run, KeptFiles{});
    ASSERT_TRUE(std::filesystem::exists(scratch.path() / "envelope.svg"));
    // Dropping the envelope from the same loaded run stands for a run in which no envelope was
    // fitted.
    r.run.envelope.reset();
    writeCsvFiles(scratch.path(), r.run, KeptFiles{});
    writePlotFiles(scratch.path(), r.run, KeptFiles{});
    // envelope.csv is still written, holding only its header.
    EXPECT_EQ(parseCsv(readFile(scratch.path() / "envelope.csv")).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "envelope.svg"));
    // Plots and spreadsheet files share the folder: each export removes only its own names.
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "test-02.svg"));
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "readings.csv"));
}

TEST(RunNotes, TheIterationLimitAndScreenedTestsAreNoted) {
    const ExportRun limit = runWithExport(testDataPath("plots/iteration_limit.dat"));
    ASSERT_TRUE(limit.run.stopped);
    // The stopped test is held apart from tests, so only two evaluated tests remain.
    EXPECT_EQ(limit.run.stopped->number, 3);
    EXPECT_EQ(limit.run.tests.size(), 2u); // the third test hit the limit
    EXPECT_FALSE(limit.run.envelope);
    // In run.csv's single data record, index 4 reads 1 when a test was stopped and index 5 reads 1
    // for the example's screened test.
    EXPECT_EQ(parseCsv(runCsv(limit.run)).at(1).at(4), "1");
    const ExportRun example = runWithExport(kExample);
    EXPECT_FALSE(example.run.stopped);
    EXPECT_EQ(parseCsv(runCsv(example.run)).at(1).at(5), "1"); // the screened test
}

TEST(ExportFiles, AFolderThatCannotBeMadeOrWrittenIsAnErrorNamingIt) {
    // English messages make the substring checks below independent of the default language.
    const msg::LanguageScope english(Lang::En);
    ScratchDir scratch;
    scratch.write("plain", "a file\n");
    const ExportRun r = runWithExport(kExample);
    struct Case {
        std::filesystem::path dir;
        const char* says;
    };
    // One path is a regular file; the other lies under a parent that does not exist either.
    const Case cases[] = {
        {scratch.path() / "plain", "it is a file"},
        {scratch.path() / "no" / "such", "cannot create folder"},
    };
    for (const auto& c : cases) {
        try {
            writeCsvFiles(c.dir, r.run, KeptFiles{});
            // Reaching this line means writeCsvFiles returned without throwing ExportError.
            ADD_FAILURE() << c.dir << " accepted";
        } catch (const ExportError& e) {
            // The message must hold both the folder's path and its reason.
            EXPECT_NE(std::string(e.what()).find(c.dir.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // Permissions do not bind root; as any other user a read-only folder takes no file.
    if (::geteuid() != 0) {
        const auto locked = scratch.path() / "locked";
        std::filesystem::create_directory(locked);
        // Read and execute without write let the owner list the folder but create no entry in it.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
        EXPECT_THROW(writePlotFiles(locked, r.run, KeptFiles{}), ExportError);
        EXPECT_THROW(writeCsvFiles(locked, r.run, KeptFiles{}), ExportError);
        // Write permission is restored first, and the emptiness check then shows that neither
        // writer left a partial file behind.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
        EXPECT_TRUE(std::filesystem::is_empty(locked));
    }
}

} // namespace
} // namespace kamkes::test
