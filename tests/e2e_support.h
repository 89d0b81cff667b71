// Running the built program end to end in a scratch folder, as a user would at the console.
#pragma once

#include <filesystem>
#include <string>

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
// collect afterwards. `prefix` (optional) is put before the command, e.g. "ulimit -f 1;".
RunResult runProgram(const ScratchDir& dir, const std::string& input,
                     const std::string& reportName = "o.out", const std::string& prefix = "");

// Runs the dialogue on a data file given as bytes, answering d.dat and o.out.
RunResult runOnData(const std::string& dataBytes);

std::string testDataPath(const std::string& name);

} // namespace kamkes::test
