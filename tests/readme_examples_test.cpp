// The command examples of README.md, run in order as a new user would type them, so that they
// cannot rot. The rules a README writer follows:
//
// - In a fenced block (```), a line starting with "$ " is a command; a command whose line ends
//   with a backslash goes on on the next line. The lines after it, up to the next "$ " line or
//   the end of the block, are what it prints.
// - All commands of the README run one after the other in one shell (/bin/sh), as typed in a
//   terminal of 80 columns with the locale C.UTF-8: it starts at the top of a fresh copy of the
//   source tree (the files git tracks; without git, or outside a git work tree, every file but
//   .git and what the build and the examples leave there) whose `build` is the program under
//   test, HOME is an empty folder of its own and PATH the system's; `cd` and `export` carry over
//   to the next command. Standard input is empty.
// - What a command prints (standard output and error together, as the terminal shows them) must
//   be the lines shown, no more and no fewer, as the terminal shows them (tabs as blanks, the CR
//   of a CR LF line end not compared); "..." in a shown line stands for any text. A command that shows a line starting with "kamkes: "
//   or an error in a data file ("FILE:LINE:COLUMN: error: ...", "hata" in Turkish) must end with a non-zero exit
//   status, every other one with 0.
// - A block that must not run here (it builds the tree itself, opens a pager, needs the network)
//   has the line "<!-- not run: REASON -->" right before its opening fence. A ```sh or
//   ```console block without "$ " lines must carry that line, so that no command slips past.
// - The README starts with its title: these rules live here, not in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

struct Example {
    int line = 0;                    // of the "$ " line in README.md
    std::string command;
    std::vector<std::string> shown;  // the output lines the README shows
};

struct ReadmeExamples {
    std::vector<Example> examples;
    std::vector<std::string> problems; // blocks that break the rules above
};

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// An error in a data file, as a run and --check show it: FILE:LINE:COLUMN: error: TEXT (hata in
// Turkish).
bool isDataFileError(const std::string& line) {
    static const std::regex form("[^:]+:[0-9]+:[0-9]+: (error|hata): .+");
    return std::regex_match(line, form);
}

ReadmeExamples readExamples(const fs::path& readme) {
    ReadmeExamples r;
    std::istringstream in(readFile(readme));
    std::string line;
    std::string lastText;     // the last non-blank line outside a block
    bool inBlock = false;
    bool runBlock = false;
    bool blockHasCommand = false;
    bool shellBlock = false;
    int blockStart = 0;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (startsWith(line, "```")) {
            if (!inBlock) {
                inBlock = true;
                runBlock = !startsWith(lastText, "<!-- not run");
                const std::string info = line.substr(3);
                shellBlock = info == "sh" || info == "console" || info == "shell";
                blockHasCommand = false;
                blockStart = number;
            } else {
                inBlock = false;
                if (runBlock && shellBlock && !blockHasCommand) {
                    r.problems.push_back("README.md:" + std::to_string(blockStart) +
                                         ": shell block without \"$ \" lines and not marked "
                                         "\"<!-- not run: ... -->\"");
                }
            }
            lastText.clear();
            continue;
        }
        if (!inBlock) {
            if (line.find_first_not_of(' ') != std::string::npos) lastText = line;
            continue;
        }
        if (!runBlock) continue;
        if (startsWith(line, "$ ")) {
            Example e{number, line.substr(2), {}};
            while (!e.command.empty() && e.command.back() == '\\' && std::getline(in, line)) {
                ++number;
                e.command += '\n' + line;
            }
            r.examples.push_back(e);
            blockHasCommand = true;
        } else if (blockHasCommand) {
            r.examples.back().shown.push_back(line);
        }
    }
    return r;
}

// A shown line against a printed one; "..." in the shown line stands for any text.
bool matchesShown(const std::string& shown, const std::string& printed) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = shown.find("...", from)) != std::string::npos; from = at + 3) {
        parts.push_back(shown.substr(from, at - from));
    }
    if (parts.empty()) return shown == printed;
    parts.push_back(shown.substr(from));
    if (!startsWith(printed, parts.front())) return false;
    std::size_t pos = parts.front().size();
    for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
        pos = printed.find(parts[k], pos);
        if (pos == std::string::npos) return false;
        pos += parts[k].size();
    }
    const std::string& last = parts.back();
    return printed.size() >= pos + last.size() &&
           printed.compare(printed.size() - last.size(), last.size(), last) == 0;
}

// The lines of what a terminal received as it shows them: without the CRs at their ends, tabs
// as blanks up to the next multiple of 8 columns (UTF-8 text, one column a character).
std::vector<std::string> terminalLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    std::string raw;
    while (std::getline(in, raw)) {
        while (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line;
        std::size_t column = 0;
        for (char c : raw) {
            if (c == '\t') {
                const std::size_t to = (column / 8 + 1) * 8;
                line.append(to - column, ' ');
                column = to;
            } else {
                line += c;
                if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "    | " + l + "\n";
    return s.empty() ? "    (nothing)\n" : s;
}

// Marks the end of a command's output in the terminal; never printed by the commands.
constexpr char kEnd = '\036';

// A shell command that copies the source tree as a new user has it into `tree`: the files git
// tracks, or, where git is missing or the tree is not a git work tree (an unpacked archive, a
// copy), every file but .git, the build folders, and the folders make run and the README's
// examples make (.gitignore names the same).
std::string copyTreeCommand(const fs::path& source, const fs::path& tree) {
    const std::string from = quoted(source.string());
    const std::string to = quoted(tree.string());
    if (std::system(("git -C " + from + " rev-parse --is-inside-work-tree >/dev/null 2>&1").c_str()) == 0) {
        return "git -C " + from + " ls-files -z | tar -C " + from + " --null -T - -cf - | tar -C " +
               to + " -xf -";
    }
    std::string excluded = " --exclude=./.git --exclude='./build*' --exclude=./run --exclude=./demo";
    const fs::path build = fs::weakly_canonical(KAMKES_BUILD_DIR).lexically_relative(
        fs::weakly_canonical(source));
    if (!build.empty() && *build.begin() != "..") {
        excluded += " --exclude=" + quoted("./" + build.string());
    }
    return "tar -C " + from + excluded + " -cf - . | tar -C " + to + " -xf -";
}

TEST(Readme, CommandExamplesRunAsWritten) {
    const fs::path source = KAMKES_SOURCE_DIR;
    const ReadmeExamples readme = readExamples(source / "README.md");
    for (const std::string& p : readme.problems) ADD_FAILURE() << p;
    ASSERT_GE(readme.examples.size(), 5u) << "README.md shows hardly any command";

    ScratchDir scratch;
    const fs::path tree = scratch.path() / "tree";
    const fs::path home = scratch.path() / "home";
    fs::create_directories(tree);
    fs::create_directories(home);
    const std::string copy = copyTreeCommand(source, tree);
    ASSERT_EQ(std::system(copy.c_str()), 0) << copy;
    fs::create_directory_symlink(KAMKES_BUILD_DIR, tree / "build");

    std::string script;
    for (const Example& e : readme.examples) {
        script += "{ " + e.command + "\n} </dev/null; printf '\\036%d\\036' $?\n";
    }
    scratch.write("examples.sh", script);
    const std::string path = fs::path(KAMKES_CMAKE).parent_path().string() +
                             ":/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
    const TerminalRun run = runInTerminal(
        {"/bin/sh", (scratch.path() / "examples.sh").string()},
        {"HOME=" + home.string(), "PATH=" + path, "LC_ALL=C.UTF-8", "LANG=C.UTF-8", "TERM=dumb"},
        tree);

    // The terminal's text: output, status, output, status, ... separated by kEnd.
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at; (at = run.output.find(kEnd, from)) != std::string::npos; from = at + 1) {
        pieces.push_back(run.output.substr(from, at - from));
    }
    for (std::size_t k = 0; k < readme.examples.size(); ++k) {
        const Example& e = readme.examples[k];
        const std::string where = "README.md:" + std::to_string(e.line) + ": $ " + e.command;
        if (2 * k + 1 >= pieces.size()) {
            ADD_FAILURE() << where << "\n  did not run; the shell stopped after:\n"
                          << run.output.substr(0, 2000);
            break;
        }
        const std::vector<std::string> printed = terminalLines(pieces[2 * k]);
        const int status = std::atoi(pieces[2 * k + 1].c_str());
        bool same = printed.size() == e.shown.size();
        for (std::size_t i = 0; same && i < printed.size(); ++i) {
            same = matchesShown(e.shown[i], printed[i]);
        }
        EXPECT_TRUE(same) << where << "\n  shows:\n" << listed(e.shown) << "  prints:\n"
                          << listed(printed);
        bool shownError = false;
        for (const std::string& l : e.shown) {
            shownError = shownError || startsWith(l, "kamkes: ") || isDataFileError(l);
        }
        if (shownError) {
            EXPECT_NE(status, 0) << where << "\n  shows an error but ends with status 0";
        } else {
            EXPECT_EQ(status, 0) << where << "\n  ends with status " << status;
        }
    }
}

// The set-up names every package tools/install-deps.sh installs for the build and the tests (the
// checked builds' packages, after `checked`, are the developers' business).
TEST(Readme, SetUpNamesEveryPackageTheScriptInstalls) {
    const fs::path source = KAMKES_SOURCE_DIR;
    std::string script = readFile(source / "tools" / "install-deps.sh");
    script = script.substr(0, script.find("= checked ]"));
    const std::string readme = readFile(source / "README.md");
    const std::string setUp = readme.substr(0, readme.find("\n## ", readme.find("## Set-up")));
    static const std::regex package(R"(need\+=\(([^)]+)\))");
    int packages = 0;
    for (std::sregex_iterator m(script.begin(), script.end(), package), end; m != end; ++m) {
        ++packages;
        const std::string name = (*m)[1].str();
        std::string inBackticks(1, '`');
        inBackticks.append(name).push_back('`');
        EXPECT_NE(setUp.find(inBackticks), std::string::npos)
            << "README.md's set-up does not name " << name;
    }
    EXPECT_GE(packages, 5) << "no packages found in tools/install-deps.sh";
}

TEST(Readme, ShownLinesMatchWithDotsForAnyText) {
    EXPECT_TRUE(matchesShown("abc", "abc"));
    EXPECT_FALSE(matchesShown("abc", "abcd"));
    EXPECT_TRUE(matchesShown("a...", "abcd"));
    EXPECT_TRUE(matchesShown("...d", "abcd"));
    EXPECT_TRUE(matchesShown("a...c...e", "abcde"));
    EXPECT_FALSE(matchesShown("a...c...e", "aXe"));
    EXPECT_FALSE(matchesShown("ab...bc", "abc")); // the two ends may not overlap
    EXPECT_TRUE(matchesShown("...", ""));
}

} // namespace
} // namespace kamkes::test
