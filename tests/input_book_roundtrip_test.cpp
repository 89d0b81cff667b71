// Every data file of the tree through the input workbook and back: the workbook that
// --to-workbook makes runs to the report and console of the data file (only the title line's
// name differs), and the data file that --to-dat makes of that workbook runs to them again. A
// data file with an input error gives the same error line from --to-workbook, and no workbook.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> dataFiles() {
    std::vector<std::string> files;
    for (const char* dir : {"golden", "cases", "plots", "bench"}) {
        for (const auto& e : fs::directory_iterator(testDataPath(dir))) {
            if (e.path().extension() == ".dat") files.push_back(std::string(dir) + "/" + e.path().filename().string());
        }
    }
    files.push_back(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat");
    std::sort(files.begin(), files.end());
    return files;
}

std::string testName(const std::string& file) {
    std::string name = fs::path(file).parent_path().filename().string() + "_" + fs::path(file).stem().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// The report with the data file's name in its title line put back to d.dat (names of the same
// length: DATFIL is 12 characters).
std::string asIfFromDat(std::string report, const std::string& name) {
    const auto at = report.find(name);
    if (at != std::string::npos && at < report.find('\n')) {
        report.replace(at, name.size(), std::string("d.dat") + std::string(name.size() - 5, ' '));
    }
    return report;
}

void expectRoundTrip(const std::string& data) {
    ScratchDir dir;
    dir.write("d.dat", data);
    const RunResult dat = runProgram(dir, "d.dat\no.out\n", "o.out");
    const RunResult toBook = runWithArgs(dir, {"--to-workbook", "d.dat", "d.xlsx"}, "none");
    if (dat.status != 0) {
        EXPECT_EQ(toBook.status, 1);
        // The run's console in code page 857 through a pipe; a converter speaks the locale's UTF-8.
        EXPECT_EQ(toBook.errors, convert(dat.errors, "CP857", "UTF-8"));
        EXPECT_FALSE(fs::exists(dir.path() / "d.xlsx"));
        return;
    }
    ASSERT_EQ(toBook.status, 0) << toBook.errors;
    fs::remove(dir.path() / "o.out");
    const RunResult book = runProgram(dir, "d.xlsx\no.out\n", "o.out");
    EXPECT_EQ(book.status, 0) << book.errors;
    EXPECT_TRUE(sameText("report", dat.report, asIfFromDat(book.report, "d.xlsx")));
    EXPECT_TRUE(sameText("console", dat.console, book.console));

    const RunResult toDat = runWithArgs(dir, {"--to-dat", "d.xlsx", "e.dat"}, "none");
    ASSERT_EQ(toDat.status, 0) << toDat.errors;
    fs::remove(dir.path() / "o.out");
    const RunResult back = runProgram(dir, "e.dat\no.out\n", "o.out");
    EXPECT_EQ(back.status, 0) << back.errors;
    EXPECT_TRUE(sameText("report", dat.report, asIfFromDat(back.report, "e.dat")));
    EXPECT_TRUE(sameText("console", dat.console, back.console));
}

class RoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTrip, WorkbookAndBackRunAsTheDataFile) {
    expectRoundTrip(readFile(GetParam().front() == '/' ? GetParam() : testDataPath(GetParam())));
}

// Title lines that the workbook must escape (a control character, a text that looks like an
// escape) come back as they were.
TEST(RoundTrip, EscapedTitlesComeBackAsTheyWere) {
    std::string data = readFile(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat");
    const std::string title = "ANKARA - G";
    const auto at = data.find(title);
    ASSERT_NE(at, std::string::npos);
    data.replace(at, title.size(), std::string("CTRL-Z \x1A _x0041_ _x005F_ __x00e9_ _X0041_ _x00"));
    expectRoundTrip(data);
}

INSTANTIATE_TEST_SUITE_P(DataFiles, RoundTrip, ::testing::ValuesIn(dataFiles()),
                         [](const auto& info) { return testName(info.param); });

} // namespace
} // namespace kamkes::test
