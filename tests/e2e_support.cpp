/*
 * Runs the built program as a child process in a fresh temporary folder and collects what it
 * leaves: exit status, standard output, standard error and the report file. runProgram starts it
 * through a shell command line, and runWithArgs forks and execs it with an argument vector. Both
 * first write the input to stdin.txt in the folder and send the output streams to stdout.txt and
 * stderr.txt there, so every run overwrites those three files. runInTerminal gives the child a
 * pseudo-terminal and reads from it until the terminal closes or a deadline passes. The remaining
 * helpers compare texts line by line and convert between encodings with iconv.
 */
#include "e2e_support.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iconv.h>
#include <poll.h>
#include <pty.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace kamkes::test {

namespace fs = std::filesystem;

namespace {

// The program's messages follow the user's locale: every run of the tests in one UTF-8 locale,
// whatever the machine's, unless a test sets its own.
const bool kLocaleSet = setenv("LC_ALL", "C.UTF-8", 1) == 0;

} // namespace

ScratchDir::ScratchDir() {
    (void)kLocaleSet;
    std::random_device rd;
    // create_directory returns false when the name already exists, so this loop draws a new random
    // number until it makes a folder of its own. Any other failure throws from create_directory
    // instead of looping.
    for (;;) {
        path_ = fs::temp_directory_path() / ("kamkes-test-" + std::to_string(rd()));
        if (fs::create_directory(path_)) break;
    }
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind without notice.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
    // Binary mode writes the bytes unchanged, and an existing file of the same name is truncated.
    std::ofstream f(path_ / name, std::ios::binary);
    f << bytes;
}

std::string readFile(const fs::path& p) {
    // A file that cannot be opened gives an empty string rather than an error, so a missing
    // stdout.txt reads as no output.
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

RunResult runProgram(const ScratchDir& dir, const std::string& input, const std::string& reportName,
                     const std::string& prefix, const std::string& options) {
    // The program reads this file through the shell's < redirection, so all of its input is in
    // place before it starts.
    dir.write("stdin.txt", input);
    // For prefix "ulimit -f 1;" and options "--lang en" the shell runs: cd '<dir>' && ulimit -f 1;
    // '<binary>' --lang en <stdin.txt >stdout.txt 2>stderr.txt. The options are left unquoted so
    // that the shell splits them into words.
    const std::string cmd = "cd '" + dir.path().string() + "' && " + prefix + " '" +
                            std::string(KAMKES_BINARY) + "' " + options +
                            " <stdin.txt >stdout.txt 2>stderr.txt";
    const int raw = std::system(("/bin/sh -c \"" + cmd + "\"").c_str());
    RunResult r;
    // A run that did not end through exit gives -1; otherwise the status is the exit code, from 0
    // to 255.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.console = readFile(dir.path() / "stdout.txt");
    r.errors = readFile(dir.path() / "stderr.txt");
    const fs::path report = dir.path() / reportName;
    // Here the report counts as written whenever the file exists afterwards, even if it was
    // already there before the run; runWithArgs checks for that.
    r.reportWritten = fs::exists(report);
    if (r.reportWritten) r.report = readFile(report);
    return r;
}

RunResult runWithArgs(const ScratchDir& dir, const std::vector<std::string>& args,
                      const std::string& reportName, const std::string& input) {
    dir.write("stdin.txt", input);
    const fs::path report = dir.path() / reportName;
    // Recorded before the run so that a file left from earlier is not taken as this run's report.
    const bool existedBefore = fs::exists(report);
    std::vector<char*> argv;
    // execv needs mutable char pointers, so the path and each argument are copied into strings
    // that outlive the exec. argv[0] is the binary's path, and the list ends in a null pointer.
    std::string program = KAMKES_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child: move into the scratch folder, open the three files there and make them
        // descriptors 0, 1 and 2. The child exits with 126 when this setup fails and with 127 when
        // execv fails.
        if (chdir(dir.path().c_str()) != 0) _exit(126);
        const int in = open("stdin.txt", O_RDONLY);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int raw = 0;
    // Retries when a signal interrupts waitpid, so the status is read only after the child has
    // ended.
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.console = readFile(dir.path() / "stdout.txt");
    r.errors = readFile(dir.path() / "stderr.txt");
    // Both must hold: the file was absent before the run and is present after it.
    r.reportWritten = !existedBefore && fs::exists(report);
    if (r.reportWritten) r.report = readFile(report);
    return r;
}

std::vector<ReferenceCase> referenceCases() {
    std::vector<ReferenceCase> cases;
    // The first line is skipped as a header. Each later line whose first two whitespace-separated
    // fields read as a word and an integer becomes a case; any other line is dropped without
    // notice. A missing file gives an empty list.
    std::ifstream tsv(testDataPath("golden/expected.tsv"));
    std::string line;
    std::getline(tsv, line); // header
    while (std::getline(tsv, line)) {
        std::istringstream fields(line);
        ReferenceCase c;
        if (fields >> c.name >> c.status) cases.push_back(c);
    }
    return cases;
}

std::string convert(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    // iconv advances the input pointer and needs a writable buffer, so the text is copied first.
    // The output buffer holds four bytes per input byte plus 16.
    std::string in(text);
    std::string out(in.size() * 4 + 16, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // A single call converts the whole text; a return of (size_t)-1 is reported as text that is
    // not valid in the source encoding.
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) {
        throw std::runtime_error(std::string("iconv: text is not valid ") + from);
    }
    // outLeft counts the bytes iconv did not fill, so this trims the buffer to the converted
    // bytes.
    out.resize(out.size() - outLeft);
    return out;
}

RunResult runOnData(const std::string& dataBytes, const std::string& options) {
    ScratchDir dir;
    // The two lines of standard input answer the program's questions with the data file and then
    // the output file; the report is then collected from o.out.
    dir.write("d.dat", dataBytes);
    return runProgram(dir, "d.dat\no.out\n", "o.out", "", options);
}

namespace {

// The line of `text` that starts at `start`, without its line end.
struct TextLine {
    bool present = false;    // false past the end of the text
    std::string text;
    bool terminated = false; // a line end follows it
    std::size_t next = 0;    // where the next line starts
};

// Example: for "ab\ncd", start 0 gives text ab, terminated, next 3. Start 3 gives cd, not
// terminated, next 5. Start 5 gives present false.
TextLine lineAt(const std::string& text, std::size_t start) {
    TextLine l;
    if (start >= text.size()) return l;
    const std::size_t end = text.find('\n', start);
    l.present = true;
    l.terminated = end != std::string::npos;
    l.text = text.substr(start, (l.terminated ? end : text.size()) - start);
    l.next = l.terminated ? end + 1 : text.size();
    return l;
}

std::string shown(const TextLine& l) {
    if (!l.present) return "(end of text)";
    // The bars show where the line starts and ends, so leading and trailing blanks can be seen.
    return "|" + l.text + "|" + (l.terminated ? "" : " (no line end)");
}

} // namespace

std::string firstDifference(const std::string& what, const std::string& expected,
                            const std::string& actual) {
    // Equal texts give the empty string, which sameText takes as success.
    if (expected == actual) return "";
    std::size_t e = 0, a = 0;
    // Walks both texts a line at a time, each with its own offset. A pair of lines differs when
    // only one text has a line there, when the contents differ, or when only one of them has a
    // line end.
    for (std::size_t number = 1;; ++number) {
        const TextLine le = lineAt(expected, e), la = lineAt(actual, a);
        if (!le.present && !la.present) return what + " differs";
        if (le.present != la.present || le.text != la.text || le.terminated != la.terminated) {
            // column counts the leading characters the two lines share, so it stops at the first
            // one that differs. For expected |abc| and actual |abd| it stops at 2 and prints
            // column 3. When one line is a prefix of the other, it ends one past the shorter line.
            std::size_t column = 0;
            while (column < le.text.size() && column < la.text.size() &&
                   le.text[column] == la.text[column]) {
                ++column;
            }
            std::ostringstream out;
            out << what << " differs at line " << number << ", column " << column + 1 << ":\n"
                << "  expected: " << shown(le) << "\n"
                << "  actual:   " << shown(la);
            return out.str();
        }
        e = le.next;
        a = la.next;
    }
}

::testing::AssertionResult sameText(const std::string& what, const std::string& expected,
                                    const std::string& actual) {
    const std::string difference = firstDifference(what, expected, actual);
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference;
}

std::string testDataPath(const std::string& name) {
    return std::string(KAMKES_TEST_DATA) + "/" + name;
}

std::string quoted(const std::string& word) {
    std::string q = "'";
    // Each single quote inside the word is closed, escaped and reopened, so it's becomes
    // 'it'\''s'.
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TerminalRun runInTerminal(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                          const fs::path& dir, int timeoutSeconds) {
    // The copies give execve writable strings, and both pointer lists end in a null pointer.
    // execve does no PATH search, so argv[0] must be a path, and the child gets only the
    // environment in env.
    std::vector<std::string> args(argv);
    std::vector<std::string> vars(env);
    std::vector<char*> argp;
    std::vector<char*> envp;
    for (std::string& a : args) argp.push_back(a.data());
    for (std::string& v : vars) envp.push_back(v.data());
    argp.push_back(nullptr);
    envp.push_back(nullptr);
    struct winsize size {};
    size.ws_row = 24;
    size.ws_col = 80;
    int master = -1;
    // forkpty makes the terminal's slave side the child's standard input, output and error. The
    // parent gets the master side, through which all output arrives.
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) throw std::runtime_error("forkpty failed");
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    TerminalRun r;
    // One deadline covers the whole run. Each poll waits only for the time left, clamped at zero,
    // so a late pass polls without waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{master, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        // A timeout (ready is 0) or a poll error kills the child. waitpid below then returns, and
        // the status becomes -1.
        if (ready <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        // The loop ends on a read of 0 or on an error. Once the last process holding the terminal
        // has gone, reading the master fails with EIO.
        const ssize_t n = read(master, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // EIO: every process holding the terminal is gone
        r.output.append(buf, static_cast<std::size_t>(n));
    }
    close(master);
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

} // namespace kamkes::test
