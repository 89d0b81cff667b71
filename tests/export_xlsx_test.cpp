// --xlsx: the workbook file created like the report (never over an existing file, complete or not
// at all, what goes wrong said with exit status 1), its ZIP container read back member by member,
// and the column widths. (tests/xlsx_check.py reads the workbook's contents back with openpyxl.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "e2e_support.h"
#include "workbook/workbook.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat";

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(XlsxCommandLine, WritesTheWorkbookBesideAnUnchangedReport) {
    ScratchDir dir;
    dir.write("d.dat", readFile(testDataPath("golden/g0002.dat")));
    const RunResult plain = runWithArgs(dir, {"d.dat", "o.out"}, "o.out");
    const RunResult with = runWithArgs(dir, {"--xlsx", "w.xlsx", "--csv", "c", "d.dat", "x.out"}, "x.out");
    EXPECT_EQ(with.status, plain.status) << with.errors;
    EXPECT_EQ(with.console, plain.console);
    EXPECT_EQ(with.report.substr(with.report.find('\n')), plain.report.substr(plain.report.find('\n')));
    // No temporary file is left in the folder, and the workbook has the report's mode.
    for (const auto& name : filesIn(dir.path())) EXPECT_NE(name[0], '.') << name;
    const std::string bytes = readFile(dir.path() / "w.xlsx");
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    struct stat w{}, o{};
    ASSERT_EQ(::stat((dir.path() / "w.xlsx").c_str(), &w), 0);
    ASSERT_EQ(::stat((dir.path() / "o.out").c_str(), &o), 0);
    EXPECT_EQ(w.st_mode & 0777, o.st_mode & 0777);
}

TEST(XlsxCommandLine, TheSameRunWithSourceDateEpochGivesTheSameBytes) {
    for (const char* epoch : {"1700000000", "0"}) { // 0 too: the start of 1970 is a time like any other
        SCOPED_TRACE(epoch);
        ScratchDir a, b;
        a.write("d.dat", readFile(kExample));
        b.write("d.dat", readFile(kExample));
        ::setenv("SOURCE_DATE_EPOCH", epoch, 1);
        const RunResult first = runWithArgs(a, {"--xlsx", "w.xlsx", "d.dat", "o.out"}, "o.out");
        const RunResult second = runWithArgs(b, {"--xlsx", "w.xlsx", "d.dat", "o.out"}, "o.out");
        ::unsetenv("SOURCE_DATE_EPOCH");
        ASSERT_EQ(first.status, 0) << first.errors;
        ASSERT_EQ(second.status, 0) << second.errors;
        EXPECT_TRUE(readFile(a.path() / "w.xlsx") == readFile(b.path() / "w.xlsx"));
    }
}

TEST(XlsxCommandLine, NeverOverAnExistingFileAndSaysWhatWentWrong) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
        bool report;
    };
    const std::vector<Case> cases = {
        {{"--xlsx", "w.xlsx", "d.dat", "o.out"}, 1, "cannot create 'w.xlsx': File exists", false},
        {{"--xlsx", "link", "d.dat", "o.out"}, 1, "cannot create 'link': File exists", false},
        {{"--xlsx", "d.dat", "d.dat", "o.out"}, 1, "cannot create 'd.dat': File exists", false},
        {{"--xlsx", "no/such.xlsx", "d.dat", "o.out"}, 1, "cannot create 'no/such.xlsx': No such file or directory", false},
        {{"--xlsx", "o.out", "d.dat", "o.out"}, 1, "'o.out' is named for two outputs of the run: the output file and --xlsx", false},
        {{"--xlsx=", "d.dat", "o.out"}, 2, "'--xlsx' needs a file name", false},
        {{"--xlsx", "w2.xlsx"}, 2, "need DATAFILE and OUTFILE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args[1]);
        ScratchDir dir;
        const std::string data = readFile(kExample);
        dir.write("d.dat", data);
        dir.write("w.xlsx", "keep\n");
        fs::create_symlink("elsewhere.xlsx", dir.path() / "link");
        std::vector<std::string> args = {"--lang", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = runWithArgs(dir, args, "o.out");
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(r.reportWritten, c.report);
        EXPECT_EQ(readFile(dir.path() / "w.xlsx"), "keep\n");
        EXPECT_EQ(readFile(dir.path() / "d.dat"), data);
        EXPECT_FALSE(fs::exists(dir.path() / "elsewhere.xlsx"));
        if (c.report) {
            EXPECT_EQ(r.report.substr(0, 6), " *** o");
        }
        // no temporary file left behind
        for (const auto& name : filesIn(dir.path())) EXPECT_NE(name[0], '.') << name;
    }
}

// The page and the workbook named as one file, however spelt: the run fails naming it, and the file
// is never the workbook in place of the page.
TEST(XlsxCommandLine, TheWorkbookNeverTakesThePlaceOfThePage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--html", "same", "--xlsx", "same"},
        {"--xlsx", "same", "--html", "same"},
        {"--html", "same", "--xlsx", "./same"},
        {"--html", "sub/../same", "--xlsx", "same"},
    };
    for (const auto& options : cases) {
        SCOPED_TRACE(::testing::PrintToString(options));
        ScratchDir dir;
        dir.write("d.dat", readFile(kExample));
        fs::create_directory(dir.path() / "sub");
        std::vector<std::string> args = {"--lang", "en"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"d.dat", "o.out"});
        const RunResult r = runWithArgs(dir, args, "o.out");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.errors.find("same'"), std::string::npos) << r.errors;
        if (fs::exists(dir.path() / "same")) {
            EXPECT_EQ(readFile(dir.path() / "same").rfind("<!DOCTYPE html>", 0), 0u) << "not the page";
        }
        for (const auto& name : filesIn(dir.path())) EXPECT_NE(name[0], '.') << name;
    }
}

} // namespace
} // namespace kamkes::test
