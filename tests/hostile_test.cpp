// The program in a hostile environment, end to end: exports aimed at the report or the data
// file, symbolic links at export targets, folders holding an earlier run's files, runs that fail
// before their report exists, closed standard descriptors, files that are not data, too little
// memory. Every case looks at the whole folder before and after the run: nothing changes but the
// files the run may write, the status and message are right, and the report is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "under_asan.h"
#include "e2e_support.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

// Every entry below `root` (the run's console and error files left out): a folder, a symbolic
// link with its target, or a file with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = it->path().lexically_relative(root).string();
        if (rel == "out.txt" || rel == "err.txt") continue;
        if (it->is_symlink()) out[rel] = "link to " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) out[rel] = "folder";
        else if (it->is_regular_file()) out[rel] = "file " + readFile(it->path());
        else out[rel] = "other";
    }
    return out;
}

struct ShellRun {
    int status = -1; // -1 when ended by a signal
    std::string errors;
};

// Runs `command` with sh in the folder; "$K" in it is the program.
ShellRun runShell(const ScratchDir& dir, const std::string& command) {
    ::setenv("K", KAMKES_BINARY, 1);
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const std::string script = "cd '" + dir.path().string() + "' && { " + command + "\n}";
    const int raw = std::system(script.c_str());
    ShellRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.errors = readFile(dir.path() / "err.txt");
    return r;
}

std::string exampleData() { return readFile(fs::path(KAMKES_TEST_DATA) / "../../examples/example.dat"); }

// The example's report after its title line (which names the output file).
std::string afterTitle(const std::string& report) {
    const std::size_t nl = report.find('\n');
    return nl == std::string::npos ? "" : report.substr(nl + 1);
}

const std::string& exampleReportBody() {
    static const std::string body = [] {
        ScratchDir dir;
        dir.write("d.dat", exampleData());
        runShell(dir, "\"$K\" d.dat o.out >out.txt 2>err.txt");
        return afterTitle(readFile(dir.path() / "o.out"));
    }();
    return body;
}

bool allowed(const std::string& path, const std::vector<std::string>& mayChange) {
    for (const std::string& m : mayChange) {
        if (path == m) return true;
        if (m.size() > 2 && m.ends_with("/*") && path.starts_with(m.substr(0, m.size() - 1)) &&
            path.find('/', m.size() - 1) == std::string::npos)
            return true;
    }
    return false;
}

struct Case {
    const char* what;
    std::string setUp;   // shell commands run before, in a folder holding the example as d.dat
    std::string command; // the run; its standard output and error go to out.txt and err.txt
    int status;
    std::string errors;                 // standard error, whole
    std::string report;                 // the report file; empty when the run makes none
    std::vector<std::string> mayChange; // paths the run may create, change or remove ("c/*")
    std::vector<std::string> after;     // shell tests that must hold afterwards
};

// In English: the cases below read the messages.
const std::string kRun = "\"$K\" --lang en ";
const std::string kOut = " >out.txt 2>err.txt";

TEST(Hostile, NothingButTheProgramsOwnFilesChangesAndTheReportIsWhole) {
    const std::vector<Case> cases = {
        // Outputs that cannot be written are refused before the report is begun: no report, and
        // no folder is made.
        {"the report named like a CSV file in the CSV folder", "mkdir c",
         kRun + "--csv c d.dat c/readings.csv" + kOut, 1,
         "kamkes: cannot create output file 'c/readings.csv': --csv writes a file of this name "
         "into 'c'\n",
         "", {}, {}},
        {"CSV export onto the data file", "mv d.dat readings.csv",
         kRun + "--csv . readings.csv r.out" + kOut, 1,
         "kamkes: cannot write './readings.csv': it is the data file 'readings.csv' of this run, "
         "which is left as it was\n",
         "", {}, {}},
        {"the data file reached through a linked folder", "mkdir c && mv d.dat c/tests.csv && ln -s c via",
         kRun + "--csv c via/tests.csv o.out" + kOut, 1,
         "kamkes: cannot write 'c/tests.csv': it is the data file 'via/tests.csv' of this run, "
         "which is left as it was\n",
         "", {}, {}},
        {"a symbolic link at the target pointing to the data file", "mkdir c && ln -s ../d.dat c/tests.csv",
         kRun + "--csv c d.dat o.out" + kOut, 1,
         "kamkes: cannot write 'c/tests.csv': it is the data file 'd.dat' of this run, which is "
         "left as it was\n",
         "", {}, {}},
        {"the page and the workbook given one name", "",
         kRun + "--html x --xlsx x d.dat o.out" + kOut, 1,
         "kamkes: 'x' is named for two outputs of the run: --html and --xlsx\n", "", {}, {}},
        {"the page named like a CSV file in the CSV folder the run makes", "",
         kRun + "--csv c --html c/run.csv d.dat o.out" + kOut, 1,
         "kamkes: cannot create 'c/run.csv': --csv writes a file of this name into 'c'\n", "", {}, {}},
        {"a page name of 257 bytes", "",
         kRun + "--plots p --html " + std::string(252, 'a') + ".html d.dat o.out" + kOut, 1,
         "kamkes: cannot create '" + std::string(252, 'a') + ".html': File name too long\n", "", {}, {}},
        // A file found only as the run writes (a plot's name depends on the data): the run fails
        // and leaves no report, so that the same command can run again.
        {"a hard link to the data file in the export folder", "mkdir p && ln d.dat p/envelope.svg",
         kRun + "--plots p d.dat o.out" + kOut, 1,
         "kamkes: cannot write 'p/envelope.svg': it is the data file 'd.dat' of this run, which "
         "is left as it was\n",
         "", {}, {}},
        {"a symbolic link at the target pointing elsewhere",
         "mkdir c && echo precious >precious.txt && ln -s ../precious.txt c/tests.csv",
         kRun + "--csv c d.dat o.out" + kOut, 0, "", "o.out", {"o.out", "c/*"},
         {"test ! -L c/tests.csv", "grep -q NRDG c/tests.csv"}},
        {"a folder of an earlier run's plots",
         "mkdir p && for f in test-01 test-07 test-123 envelope; do echo old >p/$f.svg; done && "
         "echo mine >p/notes.txt && echo mine >p/test-07.svg.bak && ln -s ../d.dat p/test-08.svg",
         kRun + "--plots p d.dat o.out" + kOut, 0, "", "o.out", {"o.out", "p/*"},
         {"test \"$(LC_ALL=C ls p | tr '\\n' ' ')\" = "
          "'envelope.svg notes.txt set-01.svg test-02.svg test-03.svg test-04.svg test-07.svg.bak '",
          "grep -q '<svg' p/envelope.svg"}},
        {"the data file has a plot's name in the plots folder", "mkdir p && mv d.dat p/test-09.svg",
         kRun + "--plots p p/test-09.svg o.out" + kOut, 0, "", "o.out",
         {"o.out", "p/test-02.svg", "p/test-03.svg", "p/test-04.svg", "p/envelope.svg", "p/set-01.svg"}, {}},
        {"the data file named by a link that has a plot's name", "mkdir p && ln -s ../d.dat p/test-09.svg",
         kRun + "--plots p p/test-09.svg o.out" + kOut, 0, "", "o.out",
         {"o.out", "p/test-02.svg", "p/test-03.svg", "p/test-04.svg", "p/envelope.svg", "p/set-01.svg"}, {}},
        {"a folder where an export file goes", "mkdir -p c/envelope.csv/x",
         kRun + "--csv c d.dat o.out" + kOut, 1,
         "kamkes: cannot write 'c/envelope.csv': Is a directory\n", "", {}, {}},
        {"an existing report: no folder is made", "echo mine >o.out",
         kRun + "--plots p --csv c d.dat o.out" + kOut, 1,
         "kamkes: cannot create output file 'o.out': File exists\n", "", {}, {}},
        {"a missing data file: no folder is made", "mkdir p",
         kRun + "--plots p --csv c missing.dat o.out" + kOut, 1,
         "kamkes: cannot open data file 'missing.dat': No such file or directory\n", "", {}, {}},
        {"a second folder that cannot be made: the first is removed", "echo mine >c",
         kRun + "--plots p --csv c d.dat o.out" + kOut, 1,
         "kamkes: cannot use 'c' as a folder: it is a file\n", "", {}, {}},
        {"/dev/zero as data file, with exports", "",
         kRun + "--plots p --csv c /dev/zero o.out" + kOut, 1,
         "/dev/zero:1:1: error: the line is longer than 65536 bytes; no line of a data file is "
         "that long\n",
         "", {"o.out", "p", "c", "c/*"}, {"test -z \"$(ls p)\"", "test $(wc -l <c/tests.csv) = 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dir.write("d.dat", exampleData());
        if (!c.setUp.empty()) {
            ASSERT_EQ(runShell(dir, c.setUp).status, 0);
        }
        const auto before = snapshot(dir.path());
        const ShellRun run = runShell(dir, c.command);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.errors, c.errors);
        const auto now = snapshot(dir.path());
        std::set<std::string> paths;
        for (const auto& [p, v] : before) paths.insert(p);
        for (const auto& [p, v] : now) paths.insert(p);
        for (const std::string& p : paths) {
            const auto b = before.find(p), a = now.find(p);
            const bool same = b != before.end() && a != now.end() && b->second == a->second;
            if (!same) {
                EXPECT_TRUE(allowed(p, c.mayChange))
                    << p << " changed: " << (b == before.end() ? "(none)" : b->second) << " -> "
                    << (a == now.end() ? "(none)" : a->second);
            }
        }
        if (!c.report.empty()) {
            EXPECT_EQ(afterTitle(readFile(dir.path() / c.report)), exampleReportBody());
        }
        for (const std::string& test : c.after) {
            EXPECT_EQ(runShell(dir, test).status, 0) << test;
        }
    }
}

// Debian's python3 (with openpyxl) when there is one, else the first on the path.
std::string python() { return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// The exports read back by readers that owe nothing to the program: "" when all are well-formed,
// else the faults found.
std::string exportFaults(const ScratchDir& dir, const std::string& paths) {
    const ShellRun r = runShell(dir, python() + " '" + KAMKES_SOURCE_DIR +
                                         "/tests/export_form_check.py' " + paths + " >err.txt 2>&1");
    return r.status == 0 ? "" : "status " + std::to_string(r.status) + ": " + r.errors;
}

const std::string kEveryExport = "--plots p --csv c --html x.html --xlsx x.xlsx ";

TEST(Hostile, TextsFromOutsideLeaveEveryExportWellFormed) {
    if (runShell(ScratchDir(), python() + " -c 'import xml.etree.ElementTree' 2>/dev/null").status != 0) {
        GTEST_SKIP() << "python3 is not installed";
    }
    // A title line typed twice: the input error quotes the next title line, in code page 857, in
    // the run's notes of every export.
    {
        ScratchDir dir;
        dir.write("d.dat", exampleData());
        const ShellRun run = runShell(dir, "sed '61p' d.dat >extra.dat && " + kRun + kEveryExport +
                                               "extra.dat o.out" + kOut);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("'TAR\x98H: 0"), std::string::npos) << run.errors;
        EXPECT_EQ(exportFaults(dir, "p c x.html x.xlsx"), "");
        EXPECT_NE(readFile(dir.path() / "c/run.csv").find("'TARİH: 0"), std::string::npos);
        EXPECT_NE(readFile(dir.path() / "p/test-02.svg").find("&apos;TARİH: 0"), std::string::npos);
    }
    // File names with a line end, a carriage return and DEL, and a title with DEL: the report's
    // title line stays one line, the workbook gives the name back as it is, the page and the plots
    // show the characters by their signs.
    {
        ScratchDir dir;
        std::string data = exampleData();
        data.insert(data.find("TAR\x98H: 06.11"), "\x7F");
        dir.write("d.dat", data);
        const ShellRun run = runShell(dir, "cp d.dat \"$(printf 'd\\r\\177.dat')\" && " + kRun +
                                               kEveryExport + "\"$(printf 'd\\r\\177.dat')\" "
                                               "\"$(printf 'o\\n.out')\"" + kOut);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(exportFaults(dir, "p c x.html x.xlsx"), "");
        const std::string report = readFile(dir.path() / "o\n.out");
        EXPECT_EQ(report.substr(0, report.find('\n')).find(" *** o\\x0A.out"), 0u) << report.substr(0, 200);
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'),
                  std::count(exampleReportBody().begin(), exampleReportBody().end(), '\n') + 1);
        EXPECT_NE(readFile(dir.path() / "x.html").find("d\xE2\x90\x8D\xE2\x90\xA1.dat"), std::string::npos);
        if (runShell(dir, python() + " -c 'import openpyxl' 2>/dev/null").status == 0) {
            // openpyxl leaves the workbook's own escape _xHHHH_ as it is; a spreadsheet decodes it.
            EXPECT_EQ(runShell(dir, python() + " -c \"import openpyxl, re\n"
                                               "wb = openpyxl.load_workbook('x.xlsx')\n"
                                               "cells = [re.sub('_x([0-9A-F]{4})_', lambda m: chr(int(m.group(1), 16)), v) "
                                               "for ws in wb for row in ws.iter_rows(values_only=True) for v in row "
                                               "if isinstance(v, str)]\n"
                                               "assert 'd\\r\\x7f.dat' in cells and 'o\\n.out' in cells\"" + kOut)
                          .status,
                      0);
        }
    }
    // An escape sequence in a file name reaches the terminal as text.
    {
        ScratchDir dir;
        const ShellRun run = runShell(dir, kRun + "\"$(printf 'm\\033[2J.dat')\" o.out" + kOut);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, "kamkes: cannot open data file 'm\\x1B[2J.dat': No such file or directory\n");
    }
}

// The folder at the end of `parts` below `base`, made when `make`, opened one folder at a time
// (no path is too long that way). -1 when it cannot be.
int openDeep(const fs::path& base, const std::vector<std::string>& parts, bool make) {
    int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY);
    for (const std::string& part : parts) {
        if (make) ::mkdirat(fd, part.c_str(), 0777);
        const int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        if (next < 0) return -1;
        fd = next;
    }
    return fd;
}

TEST(Hostile, AnExportFolderOfAPathAsLongAsCanBeHoldsOnlyThisRunsFiles) {
    // A folder path of 4,085 bytes: with a file name after it, longer than a path may be. The
    // earlier run's plot is still found and removed.
    std::vector<std::string> parts;
    std::string folder;
    for (int k = 0; k <= 16; ++k) {
        parts.push_back(k < 16 ? std::string(250, static_cast<char>('a' + k)) : std::string(69, 'z'));
        folder += (k > 0 ? "/" : "") + parts.back();
    }
    ASSERT_EQ(folder.size(), 4085u);
    ScratchDir dir;
    dir.write("d.dat", exampleData());
    int fd = openDeep(dir.path(), parts, true);
    ASSERT_GE(fd, 0);
    for (const char* name : {"test-07.svg", "notes.txt"}) ::close(::openat(fd, name, O_CREAT | O_WRONLY, 0666));
    ::close(fd);
    const ShellRun run = runShell(dir, kRun + "--plots " + folder + " d.dat o.out" + kOut);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    fd = openDeep(dir.path(), parts, false);
    ASSERT_GE(fd, 0);
    std::set<std::string> names;
    DIR* list = ::fdopendir(fd);
    while (const dirent* e = ::readdir(list)) {
        if (e->d_name[0] != '.') names.insert(e->d_name);
    }
    ::closedir(list);
    EXPECT_EQ(names, (std::set<std::string>{"envelope.svg", "notes.txt", "set-01.svg", "test-02.svg", "test-03.svg", "test-04.svg"}));
    // rm walks the folders one by one; a removal by whole paths would fail as the run once did.
    EXPECT_EQ(runShell(dir, "rm -rf " + parts[0]).status, 0);
}

// The names below a folder that the program gives its temporary files.
std::vector<std::string> tempFilesIn(const fs::path& root) {
    std::vector<std::string> found;
    for (const auto& [name, what] : snapshot(root)) {
        if (fs::path(name).filename().string().rfind(".kamkes-", 0) == 0) found.push_back(name);
    }
    return found;
}

TEST(Hostile, ASignalAtTheFirstRenameLeavesNoTemporaryFileNoReportAndNoFolderOfItsOwn) {
    if (runShell(ScratchDir(), "strace -o /dev/null true 2>/dev/null").status != 0) {
        GTEST_SKIP() << "strace is not installed or cannot trace here";
    }
    // The first rename moves the first plot into place; the signal comes as it returns. Every
    // other file the run had begun goes: the plots' and the CSV files' temporary files, the
    // report's temporary file and its empty file, the CSV folder the run made.
    ScratchDir whole;
    whole.write("d.dat", exampleData());
    ASSERT_EQ(runShell(whole, kRun + "--plots p --csv c d.dat o.out" + kOut).status, 0);
    for (const char* sig : {"SIGINT", "SIGTERM", "SIGHUP"}) {
        SCOPED_TRACE(sig);
        ScratchDir dir;
        dir.write("d.dat", exampleData());
        const ShellRun run = runShell(dir, std::string("strace -o /dev/null -e trace=renameat -e inject=renameat:signal=") +
                                               sig + ":when=1 " + kRun + "--plots p --csv c d.dat o.out" + kOut +
                                               "; echo $? >status.txt");
        const int signo = std::string(sig) == "SIGINT" ? SIGINT : std::string(sig) == "SIGTERM" ? SIGTERM : SIGHUP;
        EXPECT_EQ(readFile(dir.path() / "status.txt"), std::to_string(128 + signo) + "\n");
        EXPECT_EQ(tempFilesIn(dir.path()), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(dir.path() / "o.out"));
        EXPECT_FALSE(fs::exists(dir.path() / "c"));
        EXPECT_EQ(snapshot(dir.path() / "p"),
                  (std::map<std::string, std::string>{{"test-02.svg", snapshot(whole.path() / "p")["test-02.svg"]}}));
    }
}

// A run that ends without its report leaves none of the files it created where none was (the
// page, the workbook): the same command then runs again. A full disk as the workbook is moved
// into place, and a signal as the page has just been, each after the page was created; and each
// converter ended by a signal as its file is made durable or has just been moved into place.
TEST(Hostile, ARunEndedByAFullDiskOrASignalLeavesNothingInTheWayOfTheSameCommand) {
    if (runShell(ScratchDir(), "strace -o /dev/null true 2>/dev/null").status != 0) {
        GTEST_SKIP() << "strace is not installed or cannot trace here";
    }
    const std::string exportRun = kRun + "--plots p --html x.html --xlsx x.xlsx d.dat o.out";
    struct Ended {
        const char* what;
        std::string inject; // strace's options
        std::string command;
        std::string output; // what the command makes, gone afterwards
        int status;         // of the run, as the shell gives it
    };
    const Ended cases[] = {
        {"a full disk at the workbook", "-e trace=renameat2 -e inject=renameat2:error=ENOSPC:when=2", exportRun,
         "o.out", 1},
        {"SIGTERM after the page", "-e trace=renameat2 -e inject=renameat2:signal=SIGTERM:when=1", exportRun,
         "o.out", 128 + SIGTERM},
        {"SIGHUP as --to-workbook's file is made durable", "-e trace=fsync -e inject=fsync:signal=SIGHUP",
         kRun + "--to-workbook d.dat b.xlsx", "b.xlsx", 128 + SIGHUP},
        {"SIGINT after --to-workbook's file is in place", "-e trace=renameat2 -e inject=renameat2:signal=SIGINT",
         kRun + "--to-workbook d.dat b.xlsx", "b.xlsx", 128 + SIGINT},
        {"SIGTERM after --template's file is in place", "-e trace=renameat2 -e inject=renameat2:signal=SIGTERM",
         kRun + "--template b.xlsx", "b.xlsx", 128 + SIGTERM},
    };
    for (const Ended& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dir.write("d.dat", exampleData());
        runShell(dir, "strace -f -o /dev/null " + c.inject + " " + c.command + kOut + "; echo $? >status.txt");
        EXPECT_EQ(readFile(dir.path() / "status.txt"), std::to_string(c.status) + "\n");
        EXPECT_EQ(tempFilesIn(dir.path()), std::vector<std::string>{});
        for (const char* name : {"o.out", "x.html", "x.xlsx", "b.xlsx"}) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
        const ShellRun again = runShell(dir, c.command + kOut);
        EXPECT_EQ(again.status, 0) << again.errors;
        EXPECT_TRUE(fs::exists(dir.path() / c.output));
    }
}

TEST(Hostile, TemporaryFilesThatEndedRunsLeftAreRemovedThoseOfLiveRunsKept) {
    if (runShell(ScratchDir(), "command -v flock >/dev/null").status != 0) GTEST_SKIP() << "flock is not installed";
    ScratchDir dir;
    dir.write("d.dat", exampleData());
    // Left by runs that ended: old and held by nobody, in every folder the run writes into.
    // Kept: one a live run holds, one newer than this run, names of other kinds, a folder.
    const std::string setUp =
        "mkdir p c pages && for f in p/.kamkes-aaaaaaaaaa.tmp c/.kamkes-bbbbbbbbbb.tmp .kamkes-cccccccccc.tmp "
        "pages/.kamkes-eeeeeeeeee.tmp p/.kamkes-held000000.tmp p/.kamkes-short.tmp p/.kamkes-AAAAAAAAAA.tmp; "
        "do echo old >$f && touch -d '1 hour ago' $f; done && mkdir p/.kamkes-folder0000.tmp && "
        "echo new >p/.kamkes-future0000.tmp && touch -d '1 hour' p/.kamkes-future0000.tmp";
    ASSERT_EQ(runShell(dir, setUp).status, 0);
    // The live run: a process that holds its file locked until it is told to go.
    const ShellRun run = runShell(dir, "mkfifo go && (flock p/.kamkes-held000000.tmp sh -c 'echo held >held; read x <go' &) && "
                                       "while [ ! -e held ]; do sleep 0.05; done && " + kRun +
                                       "--plots p --csv c --html pages/x.html d.dat o.out" + kOut + "; echo >go; rm go held");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(tempFilesIn(dir.path()),
              (std::vector<std::string>{"p/.kamkes-AAAAAAAAAA.tmp", "p/.kamkes-folder0000.tmp",
                                        "p/.kamkes-future0000.tmp", "p/.kamkes-held000000.tmp",
                                        "p/.kamkes-short.tmp"}));
}

// A small file system mounted in the folder for the test's life (as root; otherwise the test is
// skipped): `options` as mount(8) takes them, e.g. "size=200k" or "ro".
class SmallFileSystem {
public:
    SmallFileSystem(const fs::path& at, unsigned long flags, const std::string& options) : at_(at) {
        fs::create_directory(at);
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at.c_str(), "tmpfs", flags, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

TEST(Hostile, AFullFileSystemLeavesNoReportCutShortAndAnInputErrorItsReportSoFar) {
    struct Full {
        const char* what;
        const char* size;    // of the file system
        std::string command; // the run, in the folder above it
        int status;
        std::string errors;
        bool report; // full/o.out exists afterwards
    };
    const Full cases[] = {
        {"the report itself does not fit", "size=200k",
         kRun + "--plots full/p --csv full/c --html full/x.html --xlsx full/x.xlsx b40.dat full/o.out", 1,
         "kamkes: cannot write output file 'full/o.out': No space left on device\n", false},
        {"the report fits, its exports do not", "size=1200k",
         kRun + "--plots full/p --csv full/c b40.dat full/o.out", 1,
         "kamkes: cannot write 'full/p/test-", false},
        {"an input error: the report so far fits, and stays", "size=400k",
         kRun + "--plots full/p --csv full/c --html full/x.html --xlsx full/x.xlsx extra.dat full/o.out", 1,
         "extra.dat:63:1: error: test 4, record 4, ALFN (columns 1-8): 'TAR", true},
        {"a file size limit", "size=20m",
         "ulimit -f 400 && " + kRun + "--plots full/p --csv full/c b40.dat full/o.out", 1,
         "kamkes: cannot write output file 'full/o.out': File too large\n", false},
    };
    for (const Full& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dir.write("d.dat", exampleData());
        dir.write("b40.dat", readFile(std::string(KAMKES_TEST_DATA) + "/bench/b40x40.dat"));
        const SmallFileSystem full(dir.path() / "full", 0, c.size);
        if (!full.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
        const ShellRun run = runShell(dir, "sed '61p' d.dat >extra.dat && (" + c.command + kOut + ")");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.errors.substr(0, c.errors.size()), c.errors) << run.errors;
        EXPECT_EQ(tempFilesIn(dir.path()), std::vector<std::string>{});
        EXPECT_EQ(fs::exists(dir.path() / "full/o.out"), c.report);
        if (c.report) {
            ScratchDir plain;
            plain.write("extra.dat", readFile(dir.path() / "extra.dat"));
            runShell(plain, "mkdir full && " + kRun + "extra.dat full/o.out" + kOut);
            EXPECT_EQ(readFile(dir.path() / "full/o.out"), readFile(plain.path() / "full/o.out"));
        }
    }
}

TEST(Hostile, AReadOnlyFolderIsRefusedBeforeTheReport) {
    ScratchDir dir;
    dir.write("d.dat", exampleData());
    const SmallFileSystem ro(dir.path() / "ro", MS_RDONLY, "size=16k");
    if (!ro.mounted()) GTEST_SKIP() << "mounting a read-only file system needs root";
    struct Case {
        std::string options;
        std::string errors;
    };
    const Case cases[] = {
        {"--html ro/x.html", "kamkes: cannot create 'ro/x.html': Read-only file system\n"},
        {"--xlsx ro/x.xlsx", "kamkes: cannot create 'ro/x.xlsx': Read-only file system\n"},
        {"--plots ro", "kamkes: cannot write 'ro': Read-only file system\n"},
        {"--csv c --plots ro", "kamkes: cannot write 'ro': Read-only file system\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const auto before = snapshot(dir.path());
        const ShellRun run = runShell(dir, kRun + c.options + " d.dat o.out" + kOut);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

// What a run leaves in its export folders, told apart by the data file it read: the report the
// files name, the plots and the rows of the CSV files.
std::string exportsOf(const fs::path& dir) {
    const std::string run = readFile(dir / "c/run.csv");
    const std::size_t line2 = run.find('\n') + 1;
    std::string plots;
    for (const auto& [name, what] : snapshot(dir / "p")) plots += name + " ";
    auto lines = [](const std::string& text) { return std::to_string(std::count(text.begin(), text.end(), '\n')); };
    return run.substr(line2, run.find(',', line2 + 1 + run.substr(line2).find(',')) - line2) + " | " + plots + "| " +
           lines(readFile(dir / "c/tests.csv")) + " " + lines(readFile(dir / "c/readings.csv")) + " " +
           lines(readFile(dir / "c/envelope.csv"));
}

TEST(HostileSlow, TwoRunsIntoOneFolderEachWriteItsFilesWhole) {
    // The benchmark's 40 tests and its first 38, into the same new folders at the same moment:
    // the second run waits for the first, both end well, and the folders hold one run's files.
    ScratchDir dir;
    const std::string bench = readFile(std::string(KAMKES_TEST_DATA) + "/bench/b40x40.dat");
    dir.write("a.dat", bench);
    std::size_t cut = 0;
    for (int k = 0; k < 1820; ++k) cut = bench.find('\n', cut) + 1;
    dir.write("b.dat", bench.substr(0, cut));
    std::map<std::string, std::string> alone;
    for (const char* run : {"a", "b"}) {
        ASSERT_EQ(runShell(dir, kRun + "--plots p --csv c " + run + ".dat " + run + ".out" + kOut).status, 0);
        alone[run] = exportsOf(dir.path());
        runShell(dir, "rm -rf p c " + std::string(run) + ".out");
    }
    ASSERT_NE(alone["a"], alone["b"]);
    for (int pair = 0; pair < 50; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        const ShellRun run = runShell(dir, "rm -rf p c a.out b.out; " + kRun + "--plots p --csv c a.dat a.out >/dev/null 2>a.err & " +
                                               kRun + "--plots p --csv c b.dat b.out >/dev/null 2>b.err & "
                                               "wait %1; a=$?; wait %2; b=$?; echo $a $b >err.txt");
        EXPECT_EQ(run.errors, "0 0\n") << readFile(dir.path() / "a.err") << readFile(dir.path() / "b.err");
        const std::string now = exportsOf(dir.path());
        EXPECT_TRUE(now == alone["a"] || now == alone["b"]) << now;
        EXPECT_TRUE(fs::exists(dir.path() / "a.out") && fs::exists(dir.path() / "b.out"));
    }
}

TEST(HostileSlow, ARunKilledAtAnyMomentLeavesNoTemporaryFileAndNoReportCutShort) {
    // SIGTERM and SIGHUP at moments spread over the run: afterwards there is the whole report or
    // none, each export file whole or as before (none), and no temporary file. The moments are
    // spread over the time a whole run takes on this machine, so that most of them fall inside
    // a run on a fast machine and on a loaded one alike.
    ScratchDir dir;
    dir.write("d.dat", readFile(std::string(KAMKES_TEST_DATA) + "/bench/b40x40.dat"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runShell(dir, kRun + "--plots p --csv c --html x.html d.dat o.out" + kOut).status, 0);
    const double runTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto whole = snapshot(dir.path());
    int killed = 0;
    for (int k = 0; k < 30; ++k) {
        const std::string delay = std::to_string(k * runTime / 30), sig = k % 2 == 0 ? "TERM" : "HUP";
        SCOPED_TRACE(sig + " after " + delay + " s");
        runShell(dir, "rm -rf o.out p c x.html; " + kRun + "--plots p --csv c --html x.html d.dat o.out >out.txt 2>err.txt & "
                      "sleep " + delay + "; kill -" + sig + " $! 2>/dev/null; wait $!; echo $? >status.txt");
        if (readFile(dir.path() / "status.txt") != "0\n") ++killed;
        EXPECT_EQ(tempFilesIn(dir.path()), std::vector<std::string>{});
        for (const auto& [name, what] : snapshot(dir.path())) {
            if (name == "status.txt" || name == "d.dat") continue;
            ASSERT_TRUE(whole.count(name)) << name;
            EXPECT_EQ(what, whole.at(name)) << name;
        }
    }
    EXPECT_GT(killed, 5);
}

TEST(Hostile, ClosedStandardDescriptorsNeverBecomeTheReport) {
    // Closed descriptors are opened on /dev/null at start: the report, the data file and the
    // exports get descriptors of their own, and console text or an error cannot land in them.
    const std::string golden = std::string(KAMKES_TEST_DATA) + "/golden/";
    struct Fds {
        const char* data;         // a reference case
        const char* redirections; // appended to the command
        int status;
    };
    const Fds cases[] = {
        {"w0001", ">&-", 0},                 // the negative-shear warning goes to the console
        {"w0001", "<&- >&- 2>&-", 0},
        {"w0001", "<&- >out.txt 2>err.txt", 0},
        {"letter_in_field", ">out.txt 2>&-", 1}, // the input error goes to standard error
        {"letter_in_field", ">&- 2>&-", 1},
    };
    for (const Fds& c : cases) {
        SCOPED_TRACE(std::string(c.data) + " " + c.redirections);
        ScratchDir dir;
        dir.write("d.dat", readFile(golden + c.data + ".dat"));
        const ShellRun run = runShell(dir, kRun + "--csv c d.dat o.out " + c.redirections);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(afterTitle(readFile(dir.path() / "o.out")),
                  afterTitle(readFile(golden + c.data + ".out")));
        EXPECT_EQ(readFile(dir.path() / "c/readings.csv").find("kamkes"), std::string::npos);
    }
}

TEST(Hostile, OutOfMemoryAnywhereIsOneLineAndStatus1AndNoReportCutShort) {
#if defined(KAMKES_TEST_UNDER_ASAN)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit here";
#else
    // Address-space limits from the least the program starts with up to one that is enough:
    // every run ends with the whole report and files, or with the one line, status 1 and no
    // report at all (memory running out is no end the run chooses). Never a crash, a raw message,
    // half an export file or a temporary file left.
    ScratchDir dir;
    dir.write("d.dat", readFile(std::string(KAMKES_TEST_DATA) + "/bench/b40x40.dat"));
    // The same output name as below: the exports name the report.
    const ShellRun full = runShell(dir, kRun + "--plots p --csv c d.dat o.out" + kOut + " && mv o.out full.out");
    ASSERT_EQ(full.status, 0) << full.errors;
    const std::string fullReport = afterTitle(readFile(dir.path() / "full.out"));
    const auto fullPlots = snapshot(dir.path() / "p");
    const auto fullCsv = snapshot(dir.path() / "c");

    int outOfMemory = 0, whole = 0;
    for (int kb = 1024; kb < 256 * 1024 && whole == 0; kb += kb < 4096 ? 256 : kb / 32) {
        SCOPED_TRACE(std::to_string(kb) + " KiB");
        ShellRun run = runShell(dir, "exec 2>/dev/null; rm -rf o.out p c && (ulimit -v " + std::to_string(kb) +
                                         " && " + kRun + "--plots p --csv c d.dat o.out" + kOut + ")");
        if (run.status != 0 && run.status != 1) continue; // did not even start
        const std::string report = afterTitle(readFile(dir.path() / "o.out"));
        if (run.status == 0) {
            ++whole;
            EXPECT_EQ(run.errors, "");
            EXPECT_EQ(report, fullReport);
            EXPECT_EQ(snapshot(dir.path() / "p"), fullPlots);
            EXPECT_EQ(snapshot(dir.path() / "c"), fullCsv);
            continue;
        }
        EXPECT_EQ(run.errors, "kamkes: out of memory\n");
        EXPECT_FALSE(fs::exists(dir.path() / "o.out"));
        ++outOfMemory;
        // No export file is ever half written, and no temporary file stays.
        for (const auto& [name, what] : snapshot(dir.path())) {
            EXPECT_EQ(name.find(".kamkes-"), std::string::npos) << name;
        }
        for (const char* folder : {"p", "c"}) {
            if (!fs::exists(dir.path() / folder)) continue;
            const auto& complete = std::string(folder) == "p" ? fullPlots : fullCsv;
            for (const auto& [name, bytes] : snapshot(dir.path() / folder)) {
                ASSERT_TRUE(complete.count(name)) << name;
                EXPECT_EQ(bytes, complete.at(name)) << name;
            }
        }
    }
    EXPECT_EQ(whole, 1);
    EXPECT_GT(outOfMemory, 10);
#endif
}

} // namespace
} // namespace kamkes::test
