#include "e2e_support.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

namespace kamkes::test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::random_device rd;
    for (;;) {
        path_ = fs::temp_directory_path() / ("kamkes-test-" + std::to_string(rd()));
        if (fs::create_directory(path_)) break;
    }
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream f(path_ / name, std::ios::binary);
    f << bytes;
}

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

RunResult runProgram(const ScratchDir& dir, const std::string& input, const std::string& reportName,
                     const std::string& prefix) {
    dir.write("stdin.txt", input);
    const std::string cmd = "cd '" + dir.path().string() + "' && " + prefix + " '" +
                            std::string(KAMKES_BINARY) +
                            "' <stdin.txt >stdout.txt 2>stderr.txt";
    const int raw = std::system(("/bin/sh -c \"" + cmd + "\"").c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.console = readFile(dir.path() / "stdout.txt");
    r.errors = readFile(dir.path() / "stderr.txt");
    const fs::path report = dir.path() / reportName;
    r.reportWritten = fs::exists(report);
    if (r.reportWritten) r.report = readFile(report);
    return r;
}

RunResult runOnData(const std::string& dataBytes) {
    ScratchDir dir;
    dir.write("d.dat", dataBytes);
    return runProgram(dir, "d.dat\no.out\n");
}

std::string testDataPath(const std::string& name) {
    return std::string(KAMKES_TEST_DATA) + "/" + name;
}

} // namespace kamkes::test
