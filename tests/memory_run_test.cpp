// The run in memory (driver/memory_run.h), which the page in a browser and the fuzz targets make:
// the same report as the program on files for every reference case, and the same console,
// messages and export files as the command line for the example workbook and a broken data file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "driver/memory_run.h"
#include "e2e_support.h"

namespace kamkes::test {
namespace {

MemoryRunResult inMemory(const std::string& name, const std::string& bytes, const std::string& report,
                         bool exports, Lang lang = Lang::Tr) {
    MemoryRunRequest q;
    q.dataName = name;
    q.dataBytes = bytes;
    q.reportName = report;
    q.lang = lang;
    q.plots = q.csv = q.html = q.xlsx = exports;
    q.ags = exports && name.ends_with(".xlsx");
    q.runSeconds = 1781049600;
    return runInMemory(q);
}

TEST(MemoryRun, EveryReferenceCaseGivesItsReport) {
    const std::string dir = testDataPath("golden/");
    for (const ReferenceCase& c : referenceCases()) {
        const MemoryRunResult run = inMemory("d.dat", readFile(dir + c.name + ".dat"), "o.out", false);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.messages;
        EXPECT_TRUE(sameText(c.name + " report", readFile(dir + c.name + ".out"), run.report));
        if (c.status != 0) {
            EXPECT_TRUE(std::regex_match(run.messages, std::regex("d\\.dat:[0-9]+:[0-9]+: hata: .+\n")))
                << c.name << ": " << run.messages;
        }
    }
}

// Every file the command line writes, byte for byte, for a workbook with every export and for a
// data file that an error ends after two tests (in English).
TEST(MemoryRun, SameFilesAsTheCommandLine) {
    ScratchDir dir;
    struct Case {
        std::string name, bytes;
        Lang lang;
    };
    std::string slip = readFile(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat");
    const std::string reading = "     12     641     138     373     750     510"; // test 3
    slip.replace(slip.find(reading), reading.size(), "     12     641     l38     373     750     510");
    const std::vector<Case> cases = {
        {"example.xlsx", readFile(std::string(KAMKES_SOURCE_DIR) + "/examples/example.xlsx"), Lang::Tr},
        {"slip.dat", slip, Lang::En},
    };
    ::setenv("SOURCE_DATE_EPOCH", "1781049600", 1);
    for (const Case& c : cases) {
        dir.write(c.name, c.bytes);
        const bool book = c.name.ends_with(".xlsx");
        std::vector<std::string> args = {"--plots", "p", "--csv", "c", "--html", "r.html", "--xlsx", "r.xlsx"};
        if (book) args.insert(args.end(), {"--ags", "r.ags"});
        if (c.lang == Lang::En) args.insert(args.end(), {"--lang", "en"});
        args.insert(args.end(), {c.name, "r.out"});
        const RunResult files = runWithArgs(dir, args, "r.out");
        const MemoryRunResult run = inMemory(c.name, c.bytes, "r.out", true, c.lang);
        EXPECT_EQ(files.status, book ? 0 : 1) << files.errors;
        EXPECT_EQ(run.status, files.status) << c.name;
        EXPECT_EQ(run.report, files.report) << c.name;
        EXPECT_EQ(run.console, files.console) << c.name;
        EXPECT_EQ(run.messages, files.errors) << c.name;
        const std::filesystem::path p = dir.path();
        EXPECT_EQ(run.html, readFile(p / "r.html")) << c.name;
        EXPECT_EQ(run.xlsx, readFile(p / "r.xlsx")) << c.name;
        if (book) {
            EXPECT_EQ(run.ags, readFile(p / "r.ags")) << c.name;
        }
        int plots = 0;
        for (const auto& [name, text] : run.plots) {
            EXPECT_EQ(text, readFile(p / "p" / name)) << name;
            ++plots;
        }
        EXPECT_EQ(plots, std::distance(std::filesystem::directory_iterator(p / "p"), {})) << c.name;
        ASSERT_EQ(run.csv.size(), 5u);
        for (const auto& [name, text] : run.csv) EXPECT_EQ(text, readFile(p / "c" / name)) << name;
        std::filesystem::remove_all(p / "p");
        std::filesystem::remove_all(p / "c");
        for (const char* f : {"r.out", "r.html", "r.xlsx", "r.ags"}) std::filesystem::remove(p / f);
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
}

// --check in memory writes what the command line writes on standard error.
TEST(MemoryRun, CheckSaysWhatTheCommandLineSays) {
    ScratchDir dir;
    std::string slips = readFile(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat");
    slips.replace(slips.find(" 1.9"), 4, " l.9");
    dir.write("slips.dat", slips);
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        // The messages of --check in code page 857, as the run in memory gives them by default.
        std::vector<std::string> args = {"--cp857", "--check", "slips.dat"};
        if (lang == Lang::En) args.insert(args.begin(), {"--lang", "en"});
        const RunResult files = runWithArgs(dir, args, "none");
        const MemoryCheckResult check = checkInMemory("slips.dat", slips, {}, lang);
        EXPECT_EQ(check.status, 1);
        EXPECT_EQ(check.messages, files.errors);
    }
    EXPECT_EQ(checkInMemory("empty.dat", "", {}, Lang::En).status, runWithArgs(dir, {"--check", "/dev/null"}, "none").status);
}

} // namespace
} // namespace kamkes::test
