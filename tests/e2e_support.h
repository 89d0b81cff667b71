// Running the built program end to end in a scratch folder, as a user would at the console.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kamkes::test {

struct RunResult {
    int status = -1;        // exit status
    std::string console;    // everything written to standard output
    std::string errors;     // everything written to standard error
    bool reportWritten = false;
    std::string report;     // the output file, when one was written
};

// A fresh scratch folder, removed when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& p);

// Runs the program in `dir` with `input` on standard input; `reportName` is the output file to
// collect afterwards. `prefix` (optional) is put before the command, e.g. "ulimit -f 1;", and
// `options` after the program's name, e.g. "--lang en".
RunResult runProgram(const ScratchDir& dir, const std::string& input,
                     const std::string& reportName = "o.out", const std::string& prefix = "",
                     const std::string& options = "");

// Runs the program in `dir` with the given command-line arguments (passed as they are, no shell) and
// `input` on standard input; `reportName` (relative to `dir`) is the output file to collect.
RunResult runWithArgs(const ScratchDir& dir, const std::vector<std::string>& args,
                      const std::string& reportName, const std::string& input = "");

// A reference case of tests/data/golden: its name and the exit status it expects.
struct ReferenceCase {
    std::string name;
    int status;
};
std::vector<ReferenceCase> referenceCases();
inline void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

// Converts text between two encodings with the C library's iconv (independent of the program's
// own tables), e.g. convert(bytes, "CP857", "UTF-8").
std::string convert(const std::string& text, const char* from, const char* to);

// Runs the dialogue on a data file given as bytes, answering d.dat and o.out; `options` as for
// runProgram.
RunResult runOnData(const std::string& dataBytes, const std::string& options = "");

std::string testDataPath(const std::string& name);

// Succeeds when `actual` is `expected` byte for byte; otherwise names the first line where they
// differ, its number (from 1), the column (from 1) where they part, and both texts, e.g.
//   report differs at line 7, column 23:
//     expected: |...|
//     actual:   |...|
// A missing or extra line at the end shows as "(end of text)".
::testing::AssertionResult sameText(const std::string& what, const std::string& expected,
                                    const std::string& actual);
// The message above without the assertion: empty when the two are equal.
std::string firstDifference(const std::string& what, const std::string& expected,
                            const std::string& actual);

// A word for the shell, in single quotes.
std::string quoted(const std::string& word);

// A command run with a pseudo-terminal as its standard input, output and error, as in a terminal
// window of 80 columns: what the terminal received (with the terminal's CR before every LF) and
// the exit status (-1 when killed, e.g. after `timeoutSeconds`).
struct TerminalRun {
    int status = -1;
    std::string output;
};
TerminalRun runInTerminal(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                          const std::filesystem::path& dir, int timeoutSeconds = 120);

} // namespace kamkes::test
