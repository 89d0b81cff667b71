// Whatever the files of a run are, it ends with the report or with one clear error and exit
// status 1: files that cannot be read, reports that cannot be written, and data files that are
// huge or hold bytes no editor shows. Memory stays small however long a line or a file is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "under_asan.h"
#include "e2e_support.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

std::string example() { return readFile(fs::path(KAMKES_TEST_DATA) / "../../examples/example.dat"); }

// The report of the example data file, as a normal run writes it.
const std::string& exampleReport() {
    static const std::string report = [] {
        const RunResult run = runOnData(example());
        EXPECT_EQ(run.status, 0) << run.errors;
        return run.report;
    }();
    return report;
}

bool isPrefixOf(const std::string& part, const std::string& whole) {
    return whole.compare(0, part.size(), part) == 0;
}

// The largest resident size, in MB, of the child processes waited for so far.
long childPeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// --- Data files that cannot be read -------------------------------------------------------------

TEST(Robustness, ADirectoryAsDataFileIsRefusedBeforeTheOutputIsCreated) {
    ScratchDir dir;
    fs::create_directory(dir.path() / "d.dat");
    const RunResult run = runProgram(dir, "d.dat\no.out\n", "o.out", "", "--lang en");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "kamkes: cannot read data file 'd.dat': it is a directory\n");
    EXPECT_FALSE(run.reportWritten);
}

TEST(Robustness, ADataFileWithoutReadPermissionIsRefusedBeforeTheOutputIsCreated) {
    ScratchDir dir;
    dir.write("d.dat", example());
    fs::permissions(dir.path() / "d.dat", fs::perms::none);
    std::string prefix;
    if (geteuid() == 0) {
        // Permissions do not bind root: run the program as nobody, in a folder it may write to.
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
        fs::permissions(dir.path(), fs::perms::all);
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    const RunResult run = runProgram(dir, "d.dat\no.out\n", "o.out", prefix, "--lang en");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "kamkes: cannot open data file 'd.dat': Permission denied\n");
    EXPECT_FALSE(run.reportWritten);
}

TEST(Robustness, AReadErrorEndsTheRunWithTheReportSoFar) {
    // Reading a process's own memory from offset 0 fails with an I/O error on the first read.
    ScratchDir dir;
    fs::create_symlink("/proc/self/mem", dir.path() / "d.dat");
    const RunResult run = runProgram(dir, "d.dat\no.out\n", "o.out", "", "--lang en");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "kamkes: data file 'd.dat': read error after line 0: Input/output error\n");
    ASSERT_TRUE(run.reportWritten);
    EXPECT_FALSE(run.report.empty());
    EXPECT_TRUE(isPrefixOf(run.report, exampleReport().substr(0, 400))) << "the title line only";
}

// --- Reports that cannot be written -------------------------------------------------------------

// The run must end with exit status 1 and a message naming the output file, and leave no report:
// a report cut short by the machine is not the report, and nothing of it stays in its folder (no
// file at its name, no temporary file).
void expectWriteFailure(const RunResult& run, const fs::path& folder, const std::string& outputName,
                        const std::string& reason) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "kamkes: cannot write output file '" + outputName + "': " + reason + "\n");
    EXPECT_FALSE(run.reportWritten) << run.report.size() << " bytes";
    for (const auto& e : fs::directory_iterator(folder)) {
        EXPECT_NE(e.path().filename().string().rfind(".kamkes-", 0), 0u) << e.path();
    }
}

// An input error is an end the program chooses: its report so far stays, the error at its end.
std::string withInputErrorInTest4() {
    std::string data = example();
    return data.replace(data.find("    32.6     0.0    23.1"), 8, "    32.x");
}

TEST(Robustness, AFileSizeLimitIsAWriteFailure) {
    ScratchDir dir;
    dir.write("d.dat", example());
    // The limit must not end the process with SIGXFSZ: the write fails, and the run says so.
    const RunResult run = runProgram(dir, "d.dat\no.out\n", "o.out", "ulimit -f 8;", "--lang en");
    expectWriteFailure(run, dir.path(), "o.out", "File too large");
    // Under a limit that the report so far stays within, an input error leaves that report.
    dir.write("e.dat", withInputErrorInTest4());
    const RunResult early = runProgram(dir, "e.dat\ne.out\n", "e.out", "ulimit -f 100;", "--lang en");
    EXPECT_EQ(early.status, 1);
    EXPECT_NE(early.errors.find("e.dat:63:1: error: test 4"), std::string::npos) << early.errors;
    ASSERT_TRUE(early.reportWritten);
    const std::string body = exampleReport().substr(exampleReport().find('\n'));
    EXPECT_TRUE(isPrefixOf(early.report.substr(early.report.find('\n')), body));
    EXPECT_GT(early.report.size(), 8u * 512); // more than the limit above allows
}

TEST(Robustness, AFullFileSystemIsAWriteFailure) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    ScratchDir dir;
    dir.write("d.dat", example());
    const fs::path mountPoint = dir.path() / "full";
    fs::create_directory(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    struct Unmount {
        fs::path path;
        ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
    } unmount{mountPoint};
    ASSERT_LT(16u * 1024, exampleReport().size());
    const RunResult run = runProgram(dir, "d.dat\nfull/o.out\n", "full/o.out", "", "--lang en");
    expectWriteFailure(run, mountPoint, "full/o.out", "No space left on device");
}

TEST(Robustness, AConsoleThatCannotBeWrittenIsAFailure) {
    ScratchDir dir;
    dir.write("d.dat", example());
    dir.write("stdin.txt", "d.dat\no.out\n");
    const std::string cmd = "cd '" + dir.path().string() + "' && '" + KAMKES_BINARY +
                            "' --lang en <stdin.txt >/dev/full 2>stderr.txt";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(readFile(dir.path() / "stderr.txt"),
              "kamkes: cannot write to standard output\n");
    EXPECT_EQ(readFile(dir.path() / "o.out"), exampleReport()) << "the report itself is whole";
}

// --- Data files nobody meant to write -----------------------------------------------------------

// The CPU seconds of the child processes waited for so far.
double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(Robustness, ALineLongerThan64KiBIsAnInputErrorFoundWithoutReadingTheRest) {
    // No line of a data file comes near 64 KiB: a longer one means a file that is not data. It
    // is found as soon as the bound is passed, so a gigabyte line, a sparse file of 2 GiB without
    // a line end and /dev/zero end at once; a line of exactly 64 KiB is read like any other (the
    // columns beyond 72 are not data).
    const std::string data = example();
    const std::size_t firstEnd = data.find('\n');
    const std::string first = data.substr(0, firstEnd);
    struct Case {
        const char* what;
        std::string setUp; // shell commands making d.dat (or a link to it) in the folder
        int status;
        const char* errors;
    };
    const std::string tooLong = "d.dat:1:1: error: the line is longer than 65536 bytes; no line of "
                                "a data file is that long\n";
    const std::vector<Case> cases = {
        {"a gigabyte line", "truncate -s 1G d.dat && cat rest >>d.dat", 1, tooLong.c_str()},
        {"2 GiB of NUL bytes", "truncate -s 2G d.dat", 1, tooLong.c_str()},
        {"/dev/zero", "ln -s /dev/zero d.dat", 1, tooLong.c_str()},
        {"65537 bytes", "cat first >d.dat && truncate -s 65537 d.dat && cat rest >>d.dat", 1,
         tooLong.c_str()},
        {"65536 bytes", "cat first >d.dat && truncate -s 65536 d.dat && cat rest >>d.dat", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dir.write("first", first);
        dir.write("rest", data.substr(firstEnd));
        const double cpuBefore = childCpuSeconds();
        const RunResult run = runProgram(dir, "d.dat\no.out\n", "o.out", c.setUp + " &&", "--lang en");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.errors, c.errors);
        if (c.status == 0) EXPECT_EQ(run.report, exampleReport());
        else EXPECT_TRUE(isPrefixOf(run.report, exampleReport().substr(0, 400))) << "title line only";
        // /dev/zero has no end, so its case shows that the rest of a line is never read; the CPU
        // bound only catches a reader gone slow, with room for the sanitizer build on a loaded
        // machine, where a run of these cases has taken over a second.
        EXPECT_LT(childCpuSeconds() - cpuBefore, 5.0);
    }
    EXPECT_LT(childPeakMegabytes(), 256);
}

TEST(Robustness, TheLargestDataFileWithLongLinesIsReadInLinearTime) {
    // 40 tests of 40 readings, the most a data file holds, with every line padded by blanks to
    // 32 KiB (beyond the columns that carry data, below the longest line taken): 60 MB, read in
    // about a tenth of a second. A reader taking time quadratic in the length of a line, or in
    // the number of lines read so far (60 GB to go through again), needs ten seconds to hours;
    // the CPU limit stops it soon after the bound is passed.
    const std::string bench = readFile(testDataPath("bench/b40x40.dat"));
    std::string data;
    data.reserve(2000 * 32768);
    for (const std::string& line : lines(bench)) {
        data += line;
        data.append(32767 - line.size(), ' ');
        data += '\n';
    }
    ScratchDir dir;
    dir.write("d.dat", data);
    const double cpuBefore = childCpuSeconds();
    const RunResult run = runProgram(dir, "d.dat\no.out\n", "o.out", "ulimit -t 30;");
    const double cpu = childCpuSeconds() - cpuBefore;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.report == readFile(testDataPath("bench/b40x40.out"))) << "report differs";
    EXPECT_LT(cpu, 5.0) << "seconds of CPU time";
}

// The run on a gigabyte-sized answer takes seconds: its suite name ends in "Slow", which gives it
// the CTest label `slow` (`ctest -LE slow` leaves it out). The million-line input ends at its
// first fault and takes about as long as writing the file.

TEST(RobustnessSlow, AGigabyteAnswerAtThePromptIsReadInBoundedMemory) {
    // The answer "d.dat" followed by a gigabyte of NUL bytes: the name is its first 12
    // characters, and the rest of the line is passed over without being kept.
    ScratchDir dir;
    dir.write("d.dat", example());
    const RunResult run = runProgram(
        dir, "\no.out\n", "o.out",
        "printf d.dat >big && truncate -s 1G big && cat stdin.txt >>big && mv big stdin.txt &&");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.report.substr(run.report.find('\n')),
              exampleReport().substr(exampleReport().find('\n')));
    EXPECT_LT(childPeakMegabytes(), 256);
}

TEST(Robustness, MillionsOfLinesEndAtTheFirstFaultInBoundedMemory) {
    // A log of readings pasted after the last test: three of its lines become the next test's
    // title lines, the next three its records 4 to 6, whose PFIXDR field reads 138.
    std::string data = example();
    const std::string reading = "      3     700     138     410     750     221\n";
    data.reserve(data.size() + 3'000'000 * reading.size());
    for (int k = 0; k < 3'000'000; ++k) data += reading;
    const RunResult run = runOnData(data, "--lang en");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "d.dat:82:17: error: test 5, record 6, PFIXDR (columns 17-24): PFIXDR is "
                          "138; it must be 0, 1, 2 or 3\n");
    // The report ends with the echo of the three lines taken as titles.
    std::vector<std::string> report = lines(run.report);
    while (!report.empty() && report.back().empty()) report.pop_back();
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.back().find(reading.substr(0, reading.size() - 1)), std::string::npos)
        << report.back();
#if defined(KAMKES_TEST_UNDER_ASAN)
    EXPECT_LT(childPeakMegabytes(), 512);
#else
    EXPECT_LT(childPeakMegabytes(), 256);
#endif
}

TEST(Robustness, NulBytesInATitleLineAreKeptLikeAnyOtherCharacter) {
    const std::string data = example();
    const std::vector<std::string> records = lines(data);
    const std::size_t title = records[0].size() + records[1].size() + records[2].size() + 3;
    std::string withNul = data;
    withNul[title + 4] = '\0';
    const RunResult run = runOnData(withNul);
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> got = lines(run.report);
    const std::vector<std::string> want = lines(exampleReport());
    ASSERT_EQ(got.size(), want.size());
    int differing = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
    EXPECT_EQ(differing, 1) << "only the echo of that title line";
}

} // namespace
} // namespace kamkes::test
