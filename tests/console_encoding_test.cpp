// The console in the terminal's encoding: a terminal whose locale uses UTF-8 gets the banner, the
// prompts and the run's messages in UTF-8; any other console (a pipe, a file, a terminal in
// another locale) gets code page 857 as always. --utf8 and --cp857 decide whatever the terminal
// is; the report file never follows the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

// The program run in a terminal of the given locale, its answers from a pipe.
TerminalRun runInLocale(const ScratchDir& dir, const std::string& locale, const std::string& args,
                        const std::string& answers) {
    dir.write("answers.txt", answers);
    TerminalRun run = runInTerminal(
        {"/bin/sh", "-c", quoted(KAMKES_BINARY) + " " + args + " <answers.txt"},
        {"LC_ALL=" + locale, "PATH=/usr/bin:/bin"}, dir.path(), 60);
    std::string text; // the terminal's CR LF back to LF
    for (std::size_t k = 0; k < run.output.size(); ++k) {
        if (!(run.output[k] == '\r' && k + 1 < run.output.size() && run.output[k + 1] == '\n')) {
            text += run.output[k];
        }
    }
    run.output = text;
    return run;
}

struct ConsoleCase {
    const char* locale;
    const char* args;
    bool consoleUtf8;
    bool reportUtf8;
};

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.locale << " '" << c.args << "'"; }

class TerminalConsole : public ::testing::TestWithParam<ConsoleCase> {};

// The dialogue of a reference case with the negative-shear warning: banner, prompts and the
// framed warning of the run, byte for byte in the console's encoding.
TEST_P(TerminalConsole, SpeaksTheTerminalsEncodingUnlessAnOptionDecides) {
    const ConsoleCase& c = GetParam();
    const std::string golden = testDataPath("golden/w0001");
    ScratchDir dir;
    dir.write("d.dat", readFile(golden + ".dat"));
    const TerminalRun run = runInLocale(dir, c.locale, c.args, "d.dat\no.out\n");
    EXPECT_EQ(run.status, 0) << run.output;

    const std::string console = readFile(golden + ".con");
    const std::string want = c.consoleUtf8 ? convert(console, "CP857", "UTF-8") : console;
    EXPECT_TRUE(sameText("console", want, run.output));
    const std::string report = readFile(golden + ".out");
    EXPECT_TRUE(sameText("report", c.reportUtf8 ? convert(report, "CP857", "UTF-8") : report,
                         readFile(dir.path() / "o.out")));
}

INSTANTIATE_TEST_SUITE_P(Locales, TerminalConsole,
                         ::testing::Values(ConsoleCase{"C.UTF-8", "", true, false},
                                           ConsoleCase{"C", "", false, false},
                                           ConsoleCase{"POSIX", "", false, false},
                                           ConsoleCase{"C.UTF-8", "--cp857", false, false},
                                           ConsoleCase{"C", "--utf8", true, true},
                                           ConsoleCase{"C.UTF-8", "--utf8 --cp857", false, true}));

// Named files in a UTF-8 terminal: the iteration-limit message of the run in UTF-8, the report
// in code page 857.
TEST(TerminalConsole, RunMessagesOfNamedFilesFollowTheTerminal) {
    const std::string golden = testDataPath("golden/g0016");
    ScratchDir dir;
    dir.write("d.dat", readFile(golden + ".dat"));
    const TerminalRun run = runInLocale(dir, "C.UTF-8", "d.dat o.out", "");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string console = readFile(golden + ".con");
    const std::string afterPrompts = console.substr(console.find(".OUT) :  \n") + 10);
    ASSERT_NE(afterPrompts.find("TERASYON"), std::string::npos);
    EXPECT_TRUE(sameText("console", convert(afterPrompts, "CP857", "UTF-8"), run.output));
    EXPECT_TRUE(sameText("report", readFile(golden + ".out"), readFile(dir.path() / "o.out")));
}

// Answers typed in a UTF-8 terminal are cut to 12 characters, not 12 bytes.
TEST(TerminalConsole, CutsAnswersToTwelveCharactersOfTheTerminal) {
    ScratchDir dir;
    dir.write("ölçümler-202", readFile(testDataPath("golden/g0001.dat")));
    const TerminalRun run =
        runInLocale(dir, "C.UTF-8", "", "ölçümler-2026.dat\nsonuç-çıktı.out\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir.path() / "sonuç-çıktı."));
}

// What `make run` shows at its end (tools/show_report.sh): the report's first lines in the
// terminal's encoding (ASCII stands in where the locale has no Turkish letters), cut to the
// terminal's 80 columns, and where the whole report is.
TEST(ReportPreview, ShowsTheFirstLinesReadableAndWhereTheReportIs) {
    ScratchDir dir;
    const std::string report = readFile(testDataPath("golden/g0001.out"));
    dir.write("g.out", report);
    const std::string script = std::string(KAMKES_SOURCE_DIR) + "/tools/show_report.sh";
    const std::string title = report.substr(0, 80);
    for (const bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "C.UTF-8" : "C");
        const TerminalRun run = runInTerminal(
            {"/bin/sh", script, "g.out", "3"},
            {std::string("LC_ALL=") + (utf8 ? "C.UTF-8" : "C"), "TERM=xterm", "PATH=/usr/bin:/bin"},
            dir.path(), 60);
        EXPECT_EQ(run.status, 0) << run.output;
        std::istringstream text(run.output);
        std::vector<std::string> lines;
        for (std::string l; std::getline(text, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        auto has = [&](const std::string& line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        if (utf8) {
            EXPECT_TRUE(has(convert(title, "CP857", "UTF-8"))) << run.output;
        } else {
            EXPECT_TRUE(std::all_of(run.output.begin(), run.output.end(),
                                    [](char c) { return (c & 0x80) == 0; }))
                << run.output;
            const std::string ascii = title.substr(0, title.find('\x98')); // up to "VER"
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.size() == 80 && l.compare(0, ascii.size(), ascii) == 0;
            })) << run.output;
        }
        EXPECT_TRUE(has("The whole report: " + fs::canonical(dir.path() / "g.out").string()))
            << run.output;
    }
}

} // namespace
} // namespace kamkes::test
