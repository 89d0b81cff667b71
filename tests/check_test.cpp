// kamkes --check: one small data file per slip and per error class with the exact line it gives,
// a file with several of them, the form editors read, and the reference files: no false errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

// Reads examples/example.dat under the source tree and splits it at each '\n'. The newline is
// dropped from each line, and any text after the last newline is not kept, so every test edits and
// counts only the lines that end in one.
std::vector<std::string> exampleLines() {
    const std::string text = readFile(fs::path(KAMKES_SOURCE_DIR) / "examples/example.dat");
    std::vector<std::string> lines;
    std::size_t from = 0;
    // from moves past each newline found, and the loop ends when no further '\n' follows, so a
    // text with n newlines gives n lines, empty ones included.
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        lines.push_back(text.substr(from, at - from));
    }
    return lines;
}

// Writes `text` over line `line` (from 1) from column `column`, padding the line with blanks.
struct Edit {
    // The line to change, counted from 1 among the lines as they stand after the earlier edits of
    // the same call, so a deletion shifts the numbers of the lines below it.
    int line;
    // Counted from 1 like the file's columns, so column 41 starts at index 40 of the line; the
    // cases pass 0 here for cuts and deletions, which do not read it.
    int column;
    std::string text;
    int cutAt = 0; // when not 0: the line ends after this column (text unused); -1: no line
};

// Builds a data file from the example by applying the edits in the order given, then, when
// keepLines is not 0, keeping just that many lines. Every line, edited or not, is written back
// with a trailing '\n'. With no edits and no keepLines it returns the example's lines as read.
std::string edited(const std::vector<Edit>& edits, std::size_t keepLines = 0) {
    std::vector<std::string> lines = exampleLines();
    for (const Edit& e : edits) {
        if (e.cutAt < 0) {
            lines.erase(lines.begin() + (e.line - 1));
            continue;
        }
        std::string& l = lines[static_cast<std::size_t>(e.line - 1)];
        if (e.cutAt > 0) {
            l.resize(static_cast<std::size_t>(e.cutAt));
            continue;
        }
        // The text overwrites exactly its own length from the column on and leaves the rest of the
        // line in place: {7, 41, "    1.826    17."} is 16 characters and so rewrites columns 41
        // to 56, the D and HTLC fields.
        const auto at = static_cast<std::size_t>(e.column - 1);
        if (l.size() < at + e.text.size()) l.resize(at + e.text.size(), ' ');
        l.replace(at, e.text.size(), e.text);
    }
    if (keepLines > 0) lines.resize(keepLines);
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Writes the data as d.dat into a fresh scratch directory and runs the program there with English
// messages and --check on it. The tests compare the status, the console output and the error
// output of the result.
RunResult check(const std::string& data) {
    ScratchDir dir;
    dir.write("d.dat", data);
    return runWithArgs(dir, {"--lang", "en", "--check", "d.dat"}, "none");
}

// One row of a case table: name labels failures through SCOPED_TRACE, and status is the exit
// status expected.
struct Case {
    const char* name;
    std::string data;
    std::string lines; // what --check writes before its summary
    int status;
};

TEST(Check, GivesEachSlipAndErrorAtItsLineAndColumn) {
    // Each expected text is compared as a prefix of the error output, so a case may end with the
    // summary line or leave it out.
    const Case cases[] = {
        {"not a number", edited({{2, 9, "     l.9"}}),
         "d.dat:2:9: error: test 1, record 2, TLP1MN (columns 9-16): 'l.9' is not a number: a letter "
         "l for a one? 1.9\n",
         1},
        {"a number one column off", edited({{7, 41, "    1.826    17."}}),
         "d.dat:7:45: warning: test 1, record 4: D (columns 41-48) and HTLC (columns 49-56) run "
         "together in '1.826', read as D=1.82 and HTLC=617; probably meant D=1.826 and HTLC=17 (the "
         "number one column to the left)\n"
         "d.dat:7:50: warning: test 1, record 4, HTLC (columns 49-56): blank inside the number '6  "
         "  17.', read as 617\n",
         0},
        {"a number one column right", edited({{7, 41, " 1.82  17.      "}}),
         "d.dat:7:46: warning: test 1, record 4, D (columns 41-48): blank inside the number '1.82  1', "
         "read as 1.821\n"
         "d.dat:7:48: warning: test 1, record 4: D (columns 41-48) and HTLC (columns 49-56) run "
         "together in '17.', read as D=1.821 and HTLC=7; probably meant D=1.82 and HTLC=17 (the "
         "number one column to the right)\n0 errors, 2 warnings\n",
         0},
        {"two numbers split one column left", edited({{7, 41, "   1.8217.5    3"}}),
         "d.dat:7:44: warning: test 1, record 4: D (columns 41-48) and HTLC (columns 49-56) run "
         "together in '1.8217.5', read as D=1.821 and HTLC=7.53; split one column to the left they "
         "would read D=1.82 and HTLC=17.53\n"
         "d.dat:7:52: warning: test 1, record 4, HTLC (columns 49-56): blank inside the number '7.5 "
         "   3', read as 7.53\n0 errors, 2 warnings\n",
         0},
        {"two numbers split one column right", edited({{7, 41, "      1.82.5   3"}}),
         "d.dat:7:47: warning: test 1, record 4: D (columns 41-48) and HTLC (columns 49-56) run "
         "together in '1.82.5', read as D=1 and HTLC=82.53; split one column to the right they would "
         "read D=1.8 and HTLC=2.53\n"
         "d.dat:7:53: warning: test 1, record 4, HTLC (columns 49-56): blank inside the number '82.5 "
         "  3', read as 82.53\n0 errors, 2 warnings\n",
         0},
        // Two fields written full width read as written: no other split is called for.
        {"two numbers that touch", edited({{7, 33, "    60.41.826   "}}), "0 errors, 0 warnings\n", 0},
        {"a blank inside a number", edited({{11, 9, "   7 00"}}),
         "d.dat:11:13: warning: test 1, readings record 2, DXABS (columns 9-15): blank inside the "
         "number '7 00', read as 700\n",
         0},
        {"text past column 72", edited({{8, 73, "  kontrol"}}),
         "d.dat:8:75: warning: test 1, record 5: columns 75-81 hold 'kontrol', which no field of "
         "the record reads\n",
         0},
        {"text in columns record 1 leaves unread", edited({{1, 57, "      7."}}),
         "d.dat:1:63: warning: test 1, record 1: columns 63-64 hold '7.', which no field of the "
         "record reads\n",
         0},
        {"a readings line that ends early", edited({{14, 0, "", 23}}),
         "d.dat:14:24: warning: test 1, readings record 5: the line ends at column 23: DTMLP2, DRPB "
         "and PRDG read as 0\n",
         0},
        {"a clock that goes back", edited({{16, 1, "      8"}}),
         "d.dat:16:1: warning: test 1, readings record 7: the clock goes back from 10:15 (readings "
         "record 6) to 10:08 (a blank hour repeats the hour before)\n",
         0},
        {"two readings at one clock time", edited({{16, 1, "     15"}}), "0 errors, 0 warnings\n", 0},
        {"B of 0 in an evaluated test", edited({{42, 25, "      0."}}),
         "d.dat:42:25: warning: test 3, record 4, B (columns 25-32): B is 0: the stresses (and a "
         "prismatic specimen's density) divide by it and the report prints NaN or Inf\n",
         0},
        // A screened test divides by no area.
        {"B of 0 in a screened test", edited({{7, 25, "      0."}}), "0 errors, 0 warnings\n", 0},
        {"L of 0 in an evaluated test", edited({{42, 17, "      0."}}),
         "d.dat:42:17: warning: test 3, record 4, L (columns 17-24): L is 0: the stresses (and a "
         "prismatic specimen's density) divide by it and the report prints NaN or Inf\n0 errors, 1 warning\n",
         0},
        // With no width the specimen's volume is 0 whatever its mass: the width's warning says it.
        {"B and WTSPEC of 0 for a prismatic specimen", edited({{63, 25, "      0."}, {66, 17, "      0."}}),
         "d.dat:63:25: warning: test 4, record 4, B (columns 25-32): B is 0: the stresses (and a "
         "prismatic specimen's density) divide by it and the report prints NaN or Inf\n0 errors, 1 warning\n",
         0},
        {"TO of -40", edited({{43, 49, "    -40."}}),
         "d.dat:43:49: warning: test 3, record 5, TO (columns 49-56): TO is -40: the drift rate "
         "SLRHC = (A - ZEROF) / (TO + 40) divides by 0 and the report prints NaN or Inf\n",
         0},
        {"WATCON of 0 for a prismatic specimen", edited({{66, 25, "      0."}}),
         "d.dat:66:25: warning: test 4, record 8, WATCON (columns 25-32): WATCON is 0: PORINL and "
         "VOIDRI are 0/0 and the report prints NaN\n",
         0},
        {"WATCON of -1 for a prismatic specimen", edited({{66, 25, "     -1."}}),
         "d.dat:66:25: warning: test 4, record 8, WATCON (columns 25-32): WATCON is -1: the dry "
         "density DDENSL divides by WATCON + 1 = 0 and the report prints NaN or Inf\n"
         "0 errors, 1 warning\n",
         0},
        {"WTSPEC of 0 for a prismatic specimen", edited({{66, 17, "      0."}}),
         "d.dat:66:17: warning: test 4, record 8, WTSPEC (columns 17-24): WTSPEC is 0: the void ratio "
         "VOIDRI divides by a saturation of 0 and the report prints NaN or Inf\n0 errors, 1 warning\n",
         0},
        // With no water the saturation is 0/0 whatever the mass: the water content's warning says it.
        {"WTSPEC and WATCON of 0", edited({{66, 17, "      0.      0."}}),
         "d.dat:66:25: warning: test 4, record 8, WATCON (columns 25-32): WATCON is 0: PORINL and "
         "VOIDRI are 0/0 and the report prints NaN\n0 errors, 1 warning\n",
         0},
        {"a number beyond single precision", edited({{7, 65, "    1E39"}}),
         "d.dat:7:65: warning: test 1, record 4, WEXTRA (columns 65-72): '1E39' is too large for a "
         "single-precision number and reads as Inf\n",
         0},
        {"a title line past 80 characters", edited({{5, 60, std::string(21, 'x') + " NOT KEPT"}}),
         "d.dat:5:82: warning: test 1, title line 2: 'NOT KEPT' is not read: a title keeps its first "
         "80 characters\n",
         0},
        {"NRDG out of its limits stops the check", edited({{9, 9, "     41."}}),
         "d.dat:9:9: error: test 1, record 6, NRDG (columns 9-16): NRDG is 41; a screened test "
         "needs 1 to 40 readings\n"
         "d.dat: check stopped at line 9: the lines after it cannot be told apart\n",
         1},
        {"PPRISM 2 stops the check", edited({{1, 41, "      2."}}),
         "d.dat:1:41: error: test 1, record 1, PPRISM (columns 41-48): PPRISM is 2; it must be 0 "
         "(in-situ wedge) or 1 (prismatic specimen)\n"
         "d.dat: check stopped at line 1: the lines after it cannot be told apart\n",
         1},
        {"an unreadable NRDG stops the check", edited({{9, 9, "      8,"}}),
         "d.dat:9:9: error: test 1, record 6, NRDG (columns 9-16): '8,' is not a number: a decimal "
         "comma? Numbers take a point: 8\n"
         "d.dat: check stopped at line 9: the lines after it cannot be told apart\n",
         1},
        {"the end of the file inside a test", edited({}, 12),
         "d.dat:13:1: error: test 1: end of file where readings record 4 was expected: the test has "
         "3 readings lines but NRDG is 8\n",
         1},
    };
    // For each case the test expects the exit status given, nothing on the console, and error
    // output that starts with the expected lines. ASSERT_GE makes the prefix comparison
    // meaningful. Being an ASSERT, it ends the whole test, not just the one case, when the output
    // is shorter than expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = check(c.data);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.console, "");
        ASSERT_GE(run.errors.size(), c.lines.size());
        EXPECT_EQ(run.errors.substr(0, c.lines.size()), c.lines);
    }
}

// The slips engineers make, each typed once into the example (test 2's readings are lines 27 to
// 38): every one with the whole of what --check says.
TEST(Check, NamesTheUsualSlipsByTheirCause) {
    // Unlike the table above, each case here gives the whole error output, summary included, and
    // it is compared for equality.
    const Case cases[] = {
        {"a dial reading one column right, into the reset flag", edited({{31, 9, "     641"}}),
         "d.dat:31:14: warning: test 2, readings record 5: DXABS (columns 9-15) and IRSTDX (column 16) "
         "run together in '641', read as DXABS=64 and IRSTDX=1; probably meant DXABS=641 and "
         "IRSTDX=0 (the number one column to the left)\n0 errors, 1 warning\n",
         0},
        {"a load reading one column right, into the failure-plane flag",
         edited({{32, 41, "     401"}}),
         "d.dat:32:46: warning: test 2, readings record 6: PRDG (columns 41-47) and IPARFL (column 48) "
         "run together in '401', read as PRDG=40 and IPARFL=1; probably meant PRDG=401 and IPARFL=0 "
         "(the number one column to the left)\n0 errors, 1 warning\n",
         0},
        {"a lost digit of a dial", edited({{33, 9, "     59"}}),
         "d.dat:33:9: warning: test 2, readings record 7, DXABS (columns 9-15): DXABS=59 is far off "
         "the readings around it; they suggest about 596 (a lost or an extra digit?)\n"
         "0 errors, 1 warning\n",
         0},
        {"a lost digit of the load", edited({{34, 41, "     44"}}),
         "d.dat:34:41: warning: test 2, readings record 8, PRDG (columns 41-47): PRDG=44 is far off "
         "the readings around it; they suggest about 438 (a lost or an extra digit?)\n"
         "0 errors, 1 warning\n",
         0},
        {"a reset flag where the dial moves on", edited({{31, 16, "1"}}),
         "d.dat:31:16: warning: test 2, readings record 5, IRSTDX (column 16): the reset flag is set "
         "but DXABS does not jump back (from 661 to 641); the reset stops the displacement at this "
         "reading\n0 errors, 1 warning\n",
         0},
        {"a dial that jumps with no reset flag", edited({{27, 9, "    219"}}),
         "d.dat:28:9: warning: test 2, readings record 2, DXABS (columns 9-15): DXABS jumps back from "
         "219 to 701 and goes on from there, but its reset flag IRSTDX is not set\n"
         "0 errors, 1 warning\n",
         0},
        {"a deleted readings line", edited({{38, 0, "", -1}}),
         "d.dat:26:9: error: test 2, record 6, NRDG (columns 9-16): test 2 has 11 readings lines but "
         "NRDG is 12: line 38 reads as text where readings record 12 is due (a readings line "
         "missing, or NRDG too large)\n"
         "d.dat: check stopped at line 38: the lines after it cannot be told apart\n"
         "1 error, 0 warnings\n",
         1},
        {"NRDG one too large", edited({{26, 9, "     13."}}),
         "d.dat:26:9: error: test 2, record 6, NRDG (columns 9-16): test 2 has 12 readings lines but "
         "NRDG is 13: line 39 reads as text where readings record 13 is due (a readings line "
         "missing, or NRDG too large)\n"
         "d.dat: check stopped at line 39: the lines after it cannot be told apart\n"
         "1 error, 0 warnings\n",
         1},
        {"NRDG one too small", edited({{26, 9, "     11."}}),
         "d.dat:26:9: error: test 2, record 6, NRDG (columns 9-16): test 2 has 12 readings lines but "
         "NRDG is 11: line 38 reads as a readings record but is taken as a line of the next test "
         "(NRDG too small, or a line too many)\n"
         "d.dat: check stopped at line 41: the lines after it cannot be told apart\n"
         "1 error, 0 warnings\n",
         1},
        {"a decimal comma", edited({{42, 25, "    15,7"}}),
         "d.dat:42:25: error: test 3, record 4, B (columns 25-32): '15,7' is not a number: a decimal "
         "comma? Numbers take a point: 15.7\n1 error, 0 warnings\n",
         1},
        {"a tab", edited({{28, 8, "\t"}}),
         "d.dat:28:8: error: test 2, readings record 2, IRMVOF (column 8): '\\x09' is not a number: a "
         "tab counts as one column; line the fields up with blanks\n1 error, 0 warnings\n",
         1},
        {"a letter O for a zero", edited({{42, 1, "     3O."}}),
         "d.dat:42:1: error: test 3, record 4, ALFN (columns 1-8): '3O.' is not a number: a letter O "
         "for a zero? 30\n1 error, 0 warnings\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = check(c.data);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.errors, c.lines);
    }
}

TEST(Check, ListsEveryProblemOfAFileInFileOrderWithTheSummary) {
    // The README's example: an error in test 1 does not hide the slips after it.
    const std::string data =
        edited({{42, 25, "      0."}, {16, 1, "      8"}, {2, 9, "     l.9"}, {14, 0, "", 23},
                {11, 9, "   7 00"}, {8, 73, "  kontrol"}, {7, 41, "    1.826    17."}});
    // The edits are applied in the order listed, which is not file order, and none deletes a line,
    // so each keeps the line number it names. The findings must still come out sorted by line.
    const RunResult run = check(data);
    EXPECT_EQ(run.status, 1);
    // Splits the error output into lines without their '\n', in the same way exampleLines splits
    // the example.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = run.errors.find('\n', from)) != std::string::npos; from = at + 1) {
        lines.push_back(run.errors.substr(from, at - from));
    }
    ASSERT_EQ(lines.size(), 9u) << run.errors;
    EXPECT_EQ(lines.back(), "1 error, 7 warnings");
    // The form editors read: file, line, column, severity, then the message. The loop's bound
    // leaves the summary line out of this check.
    const std::regex editorForm("^[^:]+:[0-9]+:[0-9]+: (error|warning): .+$");
    long lastLine = 0;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        EXPECT_TRUE(std::regex_match(lines[k], editorForm)) << lines[k];
        // Skips the six characters of "d.dat:" and reads the line number, with std::stol stopping
        // at the colon after it.
        const long line = std::stol(lines[k].substr(6));
        EXPECT_LE(lastLine, line) << lines[k];
        lastLine = line;
    }
    // The line of each finding in turn, with 7 listed twice for its two warnings.
    const std::vector<long> expectedLines = {2, 7, 7, 8, 11, 14, 16, 42};
    for (std::size_t k = 0; k < expectedLines.size(); ++k) {
        EXPECT_EQ(lines[k].rfind("d.dat:" + std::to_string(expectedLines[k]) + ":", 0), 0u)
            << lines[k];
    }
    // A run on the same file stops at the first error with the same line.
    ScratchDir dir;
    dir.write("d.dat", data);
    const RunResult runIt = runWithArgs(dir, {"--lang", "en", "d.dat", "o.out"}, "o.out");
    EXPECT_EQ(runIt.status, 1);
    EXPECT_EQ(runIt.errors, lines[0] + "\n");
}

// Every reference file the run reads without an error checks without an error; what a file with an
// error gets is that error (and only errors stop a check).
TEST(Check, FindsNoErrorInTheFilesThatRun) {
    // Each file is paired with the exit status a normal run of it gives. The example and the
    // benchmark run cleanly, and each reference case brings its own status.
    std::vector<std::pair<std::string, int>> files = {
        {(fs::path(KAMKES_SOURCE_DIR) / "examples/example.dat").string(), 0},
        {testDataPath("bench/b40x40.dat"), 0}};
    for (const ReferenceCase& c : referenceCases()) {
        files.emplace_back(testDataPath("golden/" + c.name + ".dat"), c.status);
    }
    for (const auto& [path, status] : files) {
        SCOPED_TRACE(path);
        ScratchDir dir;
        dir.write("d.dat", readFile(path));
        const RunResult run = runWithArgs(dir, {"--lang", "en", "--check", "d.dat"}, "none");
        // Any nonzero status of a normal run is expected as status 1 from --check.
        EXPECT_EQ(run.status, status == 0 ? 0 : 1) << run.errors;
        if (status == 0) {
            // The leading "\n" lets the summary match even when it is the first line of the
            // output, as it is when there are no findings.
            EXPECT_NE(("\n" + run.errors).find("\n0 errors, "), std::string::npos) << run.errors;
            // No finding on a file that runs cleanly may be an error, whatever warnings it has.
            EXPECT_EQ(run.errors.find(": error: "), std::string::npos) << run.errors;
        }
    }
}

// The valid files warn of nothing but what is really there: a title longer than 80 characters,
// text past column 72 (g0015 carries notes there on purpose), and a few readings far off the
// readings around them (a reading of -4125 among readings of about 870, which is what gives w0001
// its negative shear; a lateral-load ring reading of -5 among readings of about 290; a DY1ABS of
// 100 with its reset flag amid readings of about 1000), and the width B of 0 that width_zero
// carries on purpose. No clock warning on the benchmark file.
TEST(Check, WarnsOfNothingElseInTheValidFiles) {
    // The places, as "stem:line", at which a warning is allowed; these are the findings named in
    // the comment above the test.
    const std::set<std::string> real = {
        "b40x40:724",  "g0013:5",   "g0021:39", "g0019:104", "g0021:64", "w0001:13",
        "negative_shear_two_tests:13", "negative_shear_two_tests:46", "width_zero:24"};
    std::vector<fs::path> files = {fs::path(KAMKES_SOURCE_DIR) / "examples/example.dat",
                                   testDataPath("bench/b40x40.dat")};
    // From the golden directory only the .dat files whose names start with g or w are taken; every
    // .dat file under cases is taken.
    for (const auto& e : fs::directory_iterator(testDataPath("golden"))) {
        const std::string name = e.path().filename().string();
        if ((name[0] == 'g' || name[0] == 'w') && e.path().extension() == ".dat") files.push_back(e.path());
    }
    for (const auto& e : fs::directory_iterator(testDataPath("cases"))) {
        if (e.path().extension() == ".dat") files.push_back(e.path());
    }
    // Guards against passing on next to no files: more than 40 must be gathered.
    ASSERT_GT(files.size(), 40u);
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        ScratchDir dir;
        dir.write("d.dat", readFile(path));
        const RunResult run = runWithArgs(dir, {"--lang", "en", "--check", "d.dat"}, "none");
        EXPECT_EQ(run.status, 0) << run.errors;
        std::istringstream lines(run.errors);
        for (std::string line; std::getline(lines, line);) {
            // A finding starts with "d.dat:" followed by a line number; the summary line does not
            // and is skipped.
            if (line.rfind("d.dat:", 0) != 0) continue;
            // The key is the stem plus the number between the first and second colons:
            // "d.dat:724:9: warning: ..." on b40x40.dat gives "b40x40:724".
            const std::string at = path.stem().string() + ":" + line.substr(6, line.find(':', 6) - 6);
            // Text past column 72 in g0015 is allowed on any of its lines, so such a finding is
            // not looked up in real.
            if (path.stem() == "g0015" && line.find("which no field of the record reads") != std::string::npos) continue;
            EXPECT_EQ(real.count(at), 1u) << line;
            // No finding may name TIMHRS, whatever its line.
            EXPECT_EQ(line.find("TIMHRS"), std::string::npos) << line;
        }
    }
}

// --fields lists what it read up to an error and fails with it, like --check.
TEST(Fields, AnErrorInTheFileIsItsStatus) {
    const Case cases[] = {
        {"not a number", edited({{2, 9, "     l.9"}}),
         "d.dat:2:9: error: test 1, record 2, TLP1MN (columns 9-16): 'l.9' is not a number: a letter "
         "l for a one? 1.9\n",
         1},
        {"NRDG out of its limits", edited({{9, 9, "     41."}}),
         "d.dat:9:9: error: test 1, record 6, NRDG (columns 9-16): NRDG is 41; a screened test "
         "needs 1 to 40 readings\n",
         1},
        {"a warning only", edited({{16, 1, "      8"}}), "", 0},
    };
    // The same kind of case table, run with --fields instead of --check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        dir.write("d.dat", c.data);
        const RunResult run = runWithArgs(dir, {"--lang", "en", "--fields", "d.dat"}, "none");
        EXPECT_EQ(run.status, c.status);
        // For "a warning only" the expected text is empty, so this comparison holds whatever the
        // error output says. That case checks only the status 0 and the listing.
        EXPECT_EQ(run.errors.substr(0, c.lines.size()), c.lines);
        EXPECT_EQ(run.console.rfind("d.dat:1: test 1, record 1: ", 0), 0u) << run.console;
    }
}

// --fields on the unedited example: no error output, and a console line for each line of the file
// in the form "d.dat:<line>: test <n>, record <k>: NAME=value ...".
TEST(Fields, ListsEveryRecordWithItsValues) {
    ScratchDir dir;
    dir.write("d.dat", edited({}));
    const RunResult run = runWithArgs(dir, {"--lang", "en", "--fields", "d.dat"}, "none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.console.find("d.dat:7: test 1, record 4: ALFN=35 THETA=0 L=31 B=15.7 A=60.4 "
                               "D=1.826 HTLC=17 WLC=7.61 WEXTRA=0\n"),
              std::string::npos);
    // A readings line of test 4 lists its reset and failure flags as well as its readings, each
    // under its own name.
    EXPECT_NE(run.console.find("d.dat:67: test 4, readings record 1: TIMHRS=9 TIMMIN=41 IRMVOF=0 "
                               "DXABS=719 IRSTDX=0 DY1ABS=98 IRSTDY=0 DTMLP2=988 IRSTTM=0 DRPB=429 "
                               "IRSTRP=0 PRDG=232 IPARFL=0 QRDG=0 DEFSUP=0 PGRDG=0 GRADQ=0\n"),
              std::string::npos);
    // One line per line of the file.
    EXPECT_EQ(std::count(run.console.begin(), run.console.end(), '\n'),
              static_cast<long>(exampleLines().size()));
}

} // namespace
} // namespace kamkes::test
