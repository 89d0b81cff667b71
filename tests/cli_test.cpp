// The command line end to end: argument mode against the dialogue, file names, help and version,
// usage errors, and the installed program with its manual page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "report/console.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

const std::string kUsageLine =
    "Usage: kamkes [OPTION]... [DATAFILE OUTFILE]\n"
    "  or:  kamkes [--utf8] [--lang LANG] --check DATAFILE\n"
    "  or:  kamkes [--utf8] [--lang LANG] --fields DATAFILE\n"
    "  or:  kamkes [--lang LANG] --to-workbook DATAFILE BOOK\n"
    "  or:  kamkes [--lang LANG] --to-dat BOOK DATAFILE\n"
    "  or:  kamkes [--lang LANG] --template BOOK\n";
const std::string kGolden = testDataPath("golden/");
const std::string kTitleEnd =
    " VERİLERİNİN 8 Subat 2007 TARİHLİ KAMKES PROGRAMIYLA DEĞERLENDİRİLEN ÇIKTISI ***";

// What the dialogue writes before the program reads its two answers.
std::string dialoguePrefix() {
    std::ostringstream s;
    writeBanner(s);
    writeDataFilePrompt(s);
    writeOutputFilePrompt(s);
    return s.str();
}

std::string afterFirstLine(const std::string& text) { return text.substr(text.find('\n') + 1); }
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string exampleData() {
    const fs::path example = fs::path(KAMKES_SOURCE_DIR) / "examples/example.dat";
    return readFile(fs::exists(example) ? example : fs::path(kGolden + "g0001.dat"));
}

// Every reference case once more, now with the names on the command line: the report is the
// same byte for byte (the names are the dialogue's), the console the same without the dialogue.
class ArgumentMode : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ArgumentMode, GivesTheDialoguesReportAndConsole) {
    const ReferenceCase& c = GetParam();
    const std::string prefix = dialoguePrefix();
    const std::string console = readFile(kGolden + c.name + ".con");
    ASSERT_EQ(console.substr(0, prefix.size()), prefix);

    ScratchDir dir;
    dir.write("d.dat", readFile(kGolden + c.name + ".dat"));
    const RunResult run = runWithArgs(dir, {"d.dat", "o.out"}, "o.out", "ignored\nanswers\n");
    EXPECT_EQ(run.status, c.status) << run.errors;
    ASSERT_TRUE(run.reportWritten);
    EXPECT_TRUE(sameText("report", readFile(kGolden + c.name + ".out"), run.report));
    EXPECT_TRUE(sameText("console", console.substr(prefix.size()), run.console));
    if (c.status != 0) {
        EXPECT_NE(run.errors.find("d.dat"), std::string::npos) << run.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, ArgumentMode, ::testing::ValuesIn(referenceCases()),
                         [](const auto& info) { return info.param.name; });

// Names on the command line are taken whole; the title line shows each in a field of 12
// characters, padded when shorter, written whole when longer. Everything else is the report of
// the dialogue.
struct NamesCase {
    const char* label;
    std::vector<std::string> args; // as given; the program runs in the scratch folder
    std::string dataPath;          // where the data file is put
    std::string outputPath;        // where the report is expected
    bool utf8;                     // --utf8 is among the arguments
    std::string titleStart;        // the title line up to the data file's field, UTF-8
};
void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.label; }

class ArgumentNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ArgumentNames, AreUsedWholeAndShownInTheTitleLine) {
    const NamesCase& c = GetParam();
    const std::string data = exampleData();
    ScratchDir reference;
    reference.write("d.dat", data);
    const RunResult dialogue = runProgram(reference, "d.dat\no.out\n");
    ASSERT_EQ(dialogue.status, 0) << dialogue.errors;
    const std::string console = dialogue.console.substr(dialoguePrefix().size());

    ScratchDir dir;
    fs::create_directories((dir.path() / c.dataPath).parent_path());
    fs::create_directories((dir.path() / c.outputPath).parent_path());
    dir.write(c.dataPath, data);
    const RunResult run = runWithArgs(dir, c.args, c.outputPath);
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.reportWritten) << run.errors;
    const std::string report = c.utf8 ? run.report : convert(run.report, "CP857", "UTF-8");
    EXPECT_EQ(firstLine(report), c.titleStart + kTitleEnd);
    EXPECT_TRUE(sameText("report after the title line",
                         afterFirstLine(convert(dialogue.report, "CP857", "UTF-8")),
                         afterFirstLine(report)));
    EXPECT_EQ(run.console, c.utf8 ? convert(console, "CP857", "UTF-8") : console);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentNames,
    ::testing::Values(
        NamesCase{"ShortNamesPadded", {"ex.dat", "ex.out"}, "ex.dat", "ex.out", false,
                  " *** ex.out       :  ex.dat      "},
        NamesCase{"TwelveCharacters", {"abcdefgh.dat", "abcdefgh.out"}, "abcdefgh.dat",
                  "abcdefgh.out", false, " *** abcdefgh.out :  abcdefgh.dat"},
        NamesCase{"LongNamesWhole", {"wedge-tests-site-7.dat", "wedge-tests-site-7-report.out"},
                  "wedge-tests-site-7.dat", "wedge-tests-site-7-report.out", false,
                  " *** wedge-tests-site-7-report.out :  wedge-tests-site-7.dat"},
        NamesCase{"PathsWithBlanks", {"field data/2024/a.dat", "./reports/a.out"},
                  "field data/2024/a.dat", "reports/a.out", false,
                  " *** ./reports/a.out :  field data/2024/a.dat"},
        NamesCase{"OptionAfterTheNames", {"d.dat", "o.out", "--utf8"}, "d.dat", "o.out", true,
                  " *** o.out        :  d.dat       "},
        NamesCase{"DashedNamesAfterDoubleDash", {"--", "-d.dat", "-o.out"}, "-d.dat", "-o.out",
                  false, " *** -o.out       :  -d.dat      "},
        NamesCase{"Utf8NamesCountCharacters", {"--utf8", "ölçüm.dat", "çıktı.out"},
                  "ölçüm.dat", "çıktı.out", true, " *** çıktı.out    :  ölçüm.dat   "}),
    [](const auto& info) { return std::string(info.param.label); });

// The dialogue still takes the first 12 characters of an answer (in UTF-8 output, characters
// rather than bytes) and ignores the command line's rules for whole names.
TEST(Dialogue, CutsEachAnswerToTwelveCharacters) {
    struct Case {
        std::vector<std::string> args;
        std::string answers, dataName, outputName, titleStart;
    };
    const std::vector<Case> cases = {
        {{}, "abcdefghijklmnop.dat\nreport-of-today.out\n", "abcdefghijkl", "report-of-to",
         " *** report-of-to :  abcdefghijkl"},
        {{"--utf8"}, "ölçüm-verileri.dat\nçıktı.out\n", "ölçüm-verile", "çıktı.out",
         " *** çıktı.out    :  ölçüm-verile"},
        // Neither the carriage return of a CR LF line end nor trailing blanks are part of a name.
        {{}, "d.dat\r\no.out\r\n", "d.dat", "o.out", " *** o.out        :  d.dat       "},
        {{}, "d.dat   \no.out \n", "d.dat", "o.out", " *** o.out        :  d.dat       "},
        {{}, "d.dat  \r\nlong-name.out\r\n", "d.dat", "long-name.ou",
         " *** long-name.ou :  d.dat       "},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write(c.dataName, exampleData());
        const RunResult run = runWithArgs(dir, c.args, c.outputName, c.answers);
        EXPECT_EQ(run.status, 0) << c.answers << run.errors;
        ASSERT_TRUE(run.reportWritten) << c.answers << run.errors;
        const std::string report =
            c.args.empty() ? convert(run.report, "CP857", "UTF-8") : run.report;
        EXPECT_EQ(firstLine(report), c.titleStart + kTitleEnd);
    }
}

// A lone "-" is a file name like any other, not standard input or output.
TEST(ArgumentMode, ADashIsAFileName) {
    ScratchDir dir;
    dir.write("-", exampleData());
    const RunResult in = runWithArgs(dir, {"-", "o.out"}, "o.out");
    EXPECT_EQ(in.status, 0) << in.errors;
    ASSERT_TRUE(in.reportWritten);
    EXPECT_EQ(firstLine(convert(in.report, "CP857", "UTF-8")),
              " *** o.out        :  -           " + kTitleEnd);

    fs::rename(dir.path() / "-", dir.path() / "d.dat");
    const RunResult out = runWithArgs(dir, {"d.dat", "-"}, "-");
    EXPECT_EQ(out.status, 0) << out.errors;
    ASSERT_TRUE(out.reportWritten);
    EXPECT_EQ(afterFirstLine(out.report), afterFirstLine(in.report));
    EXPECT_EQ(out.console.find("KAMA"), std::string::npos) << "the report went to the console";
}

// The two files are handled as in the dialogue: the data file must exist, the output file must
// not, and nothing is created or touched when either fails.
TEST(ArgumentMode, RefusesAMissingDataFileAndAnExistingOutputFile) {
    ScratchDir dir;
    dir.write("d.dat", exampleData());
    dir.write("old.out", "earlier report\n");
    fs::create_directory(dir.path() / "folder");

    const RunResult missing = runWithArgs(dir, {"nothing.dat", "new.out"}, "new.out");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("nothing.dat"), std::string::npos) << missing.errors;
    EXPECT_FALSE(fs::exists(dir.path() / "new.out"));

    const RunResult existing = runWithArgs(dir, {"d.dat", "old.out"}, "old.out");
    EXPECT_EQ(existing.status, 1);
    EXPECT_NE(existing.errors.find("old.out"), std::string::npos) << existing.errors;
    EXPECT_EQ(readFile(dir.path() / "old.out"), "earlier report\n");

    const RunResult sameFile = runWithArgs(dir, {"d.dat", "d.dat"}, "d.dat");
    EXPECT_EQ(sameFile.status, 1);
    EXPECT_EQ(readFile(dir.path() / "d.dat"), exampleData());

    const RunResult noFolder = runWithArgs(dir, {"d.dat", "no/such/folder.out"}, "x");
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_NE(noFolder.errors.find("no/such/folder.out"), std::string::npos) << noFolder.errors;

    const RunResult folder = runWithArgs(dir, {"folder", "new.out"}, "new.out");
    EXPECT_EQ(folder.status, 1);
    EXPECT_FALSE(fs::exists(dir.path() / "new.out"));
}

TEST(Help, ShowsUsageOptionsExitStatusesAndAnExample) {
    ScratchDir dir;
    const RunResult help = runWithArgs(dir, {"--lang", "en", "--help"}, "none");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    EXPECT_EQ(help.console.rfind(kUsageLine, 0), 0u) << help.console;
    for (const char* part : {"--utf8", "--lang", "--check DATAFILE", "--fields DATAFILE", "--help",
                             "--version", "Exit status", "  2  ", "Example:", "kamkes --utf8 ",
                             "kamkes --check "}) {
        EXPECT_NE(help.console.find(part), std::string::npos) << part;
    }
    // Acted on as soon as met, like GNU tools: abbreviated, and with other arguments after it.
    EXPECT_EQ(runWithArgs(dir, {"--la=en", "--he"}, "none").console, help.console);
    const RunResult withMore =
        runWithArgs(dir, {"--utf8", "--help", "a", "b", "--lang", "en", "c"}, "none");
    EXPECT_EQ(withMore.status, 0);
    EXPECT_EQ(withMore.console, help.console);

    // Turkish by default, in the locale's encoding (UTF-8 here), code page 857 with --cp857.
    const RunResult turkish = runWithArgs(dir, {"--cp857", "--help"}, "none");
    EXPECT_EQ(turkish.status, 0);
    const std::string utf8 = convert(turkish.console, "CP857", "UTF-8");
    EXPECT_EQ(utf8.rfind("Kullanım: kamkes [SEÇENEK]... [VERİ ÇIKTI]\n", 0), 0u) << utf8;
    for (const char* part : {"--check VERİ", "--fields VERİ", "DOSYA:SATIR:SÜTUN: hata|uyarı",
                             "Çıkış durumu:", "Örnek:"}) {
        EXPECT_NE(utf8.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(runWithArgs(dir, {"--utf8", "--help"}, "none").console, utf8);
    EXPECT_EQ(runWithArgs(dir, {"--help"}, "none").console, utf8);
}

TEST(Version, NamesTheProgramAndItsVersion) {
    ScratchDir dir;
    for (const char* arg : {"--version", "--v"}) {
        const RunResult run = runWithArgs(dir, {arg}, "none");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.console, std::string("kamkes ") + KAMKES_VERSION + "\n");
        EXPECT_EQ(run.errors, "");
    }
}

// A wrong command line: one line naming the problem, the usage line and a pointer to --help, on
// standard error; exit status 2; no file touched, nothing asked.
TEST(UsageErrors, GiveAShortMessageAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--bogus", "--help"}, "unrecognized option '--bogus'"},
        {{"-h"}, "invalid option -- 'h'"},
        {{"-x", "d.dat", "o.out"}, "invalid option -- 'x'"},
        {{"--utf8=yes", "d.dat", "o.out"}, "option '--utf8' doesn't allow an argument"},
        {{"--c", "x", "d.dat", "o.out"}, "option '--c' is ambiguous"},
        {{"d.dat"}, "missing output file operand after 'd.dat'"},
        {{"--", "--help"}, "missing output file operand after '--help'"},
        {{"d.dat", "o.out", "extra"}, "extra operand 'extra'"},
        {{"--lang", "de", "d.dat", "o.out"},
         "invalid argument 'de' for '--lang'; valid arguments are 'tr' and 'en'"},
        {{"--lang=", "d.dat", "o.out"},
         "invalid argument '' for '--lang'; valid arguments are 'tr' and 'en'"},
        {{"--lang=EN", "d.dat", "o.out"},
         "invalid argument 'EN' for '--lang'; valid arguments are 'tr' and 'en'"},
        {{"--check"}, "option '--check' requires an argument"},
        {{"--check", "d.dat", "o.out"}, "--check takes exactly one data file: extra operand 'o.out'"},
        {{"--check", "d.dat", "--check", "d.dat"}, "--check takes exactly one data file"},
        {{"--fields=d.dat", "--html", "p.html"},
         "--fields combines with nothing but --utf8, --cp857 and --lang, not with --html"},
        {{"--check", "d.dat", "--xlsx", "w.xlsx"},
         "--check combines with nothing but --utf8, --cp857 and --lang, not with --xlsx"},
        {{"--check", "d.dat", "--fields", "d.dat"},
         "--check combines with nothing but --utf8, --cp857 and --lang, not with --fields"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("d.dat", exampleData());
        // In English here, asked for at the end: the language is found first, so a fault before
        // --lang is told in it (at the start where the end would be an operand or an argument).
        std::vector<std::string> args = c.args;
        const bool atStart = args.front() == "--" || args.back() == "--check";
        args.insert(atStart ? args.begin() : args.end(), {"--lang", "en"});
        const RunResult run = runWithArgs(dir, args, "o.out", "d.dat\no.out\n");
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_EQ(run.console, "") << c.problem;
        EXPECT_EQ(run.errors, "kamkes: " + c.problem + "\n" + kUsageLine +
                                  "Try 'kamkes --help' for more information.\n");
        EXPECT_FALSE(run.reportWritten) << c.problem;
    }
}

// The names in a scratch folder after a run, sorted, without the run's console files.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name != "stdin.txt" && name != "stdout.txt" && name != "stderr.txt") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// --check and --fields write no file: every option that belongs to a run on DATAFILE and OUTFILE
// (an export) is refused with them, before or after them, and nothing is made.
TEST(UsageErrors, CheckAndFieldsTakeNoOptionOfARun) {
    const std::vector<std::vector<std::string>> options = {
        {"--plots", "p"}, {"--csv", "c"}, {"--html", "h.html"}, {"--xlsx", "x.xlsx"}, {"--xlsx=x.xlsx"}, {"--xl", "x.xlsx"},
    };
    for (const std::string examined : {"--check", "--fields"}) {
        for (const auto& option : options) {
            const std::string name = option[0].substr(0, option[0].find('='));
            const std::string shown = name == "--xl" ? "--xlsx" : name;
            for (const bool first : {true, false}) {
                std::vector<std::string> args = option;
                args.insert(first ? args.end() : args.begin(), {examined, "d.dat"});
                SCOPED_TRACE(::testing::PrintToString(args));
                ScratchDir dir;
                dir.write("d.dat", exampleData());
                args.insert(args.begin(), {"--lang", "en"});
                const RunResult run = runWithArgs(dir, args, "o.out");
                EXPECT_EQ(run.status, 2);
                EXPECT_EQ(run.console, "");
                EXPECT_EQ(run.errors, "kamkes: " + examined +
                                          " combines with nothing but --utf8, --cp857 and --lang, not with " + shown +
                                          "\n" + kUsageLine + "Try 'kamkes --help' for more information.\n");
                EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"d.dat"});
            }
        }
    }
}

// The same for every option --help lists, those added later too: a mode of its own (--check,
// --fields, the converters) combines with nothing but the options of the console, in either order;
// with any other the command line is refused and nothing is written. The options of a run are
// those the help says need DATAFILE and OUTFILE.
TEST(UsageErrors, EveryModeRefusesEveryOtherOptionTheHelpListsButTheConsoles) {
    ScratchDir help;
    const RunResult h = runWithArgs(help, {"--lang", "en", "--help"}, "o.out");
    ASSERT_EQ(h.status, 0);
    const std::set<std::string> console = {"--utf8", "--cp857", "--lang", "--help", "--version"};
    std::set<std::string> ofARun;
    std::vector<std::vector<std::string>> options; // each as given: the name and its arguments
    std::istringstream lines(h.console);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("need DATAFILE and OUTFILE") != std::string::npos) {
            std::istringstream words(line);
            for (std::string w; words >> w;) {
                if (w.rfind("--", 0) == 0) ofARun.insert(w.substr(0, w.find_last_not_of(",.") + 1));
            }
        }
        const std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || at < 2 || line.compare(at, 2, "--") != 0) continue;
        std::istringstream words(line.substr(at));
        std::vector<std::string> option(1);
        words >> option[0];
        if (console.count(option[0]) != 0) continue;
        // the arguments: the capitals that follow the name one blank apart
        for (std::size_t end = at + option[0].size(); end + 1 < line.size() && line[end] == ' ' &&
                                                       std::isupper(static_cast<unsigned char>(line[end + 1]));) {
            const std::size_t next = std::min(line.find(' ', end + 1), line.size());
            const std::string placeholder = line.substr(end + 1, next - end - 1);
            option.push_back(placeholder == "DATAFILE" ? "d.dat" : "new" + std::to_string(option.size()));
            end = next;
        }
        options.push_back(option);
    }
    EXPECT_EQ(ofARun, (std::set<std::string>{"--plots", "--csv", "--html", "--pdf", "--xlsx", "--ags"}));
    std::size_t modes = 0;
    for (const auto& mode : options) {
        if (ofARun.count(mode[0]) != 0) continue;
        ++modes;
        for (const auto& other : options) {
            if (other[0] == mode[0]) continue;
            for (const bool first : {true, false}) {
                std::vector<std::string> args = first ? mode : other;
                const auto& second = first ? other : mode;
                args.insert(args.end(), second.begin(), second.end());
                SCOPED_TRACE(::testing::PrintToString(args));
                ScratchDir dir;
                dir.write("d.dat", exampleData());
                const RunResult run = runWithArgs(dir, args, "o.out");
                EXPECT_EQ(run.status, 2) << run.errors;
                EXPECT_EQ(run.console, "");
                EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"d.dat"});
            }
        }
    }
    EXPECT_GE(modes, 2u) << h.console; // --check and --fields at least
}

// The manual page: it renders without warnings, documents what --help lists, carries the
// program's version, and is installed with the program.
const fs::path kManPage = fs::path(KAMKES_SOURCE_DIR) / "man/kamkes.1";
const fs::path kTurkishManPage = fs::path(KAMKES_SOURCE_DIR) / "man/tr/kamkes.1";

bool haveCommand(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(ManPage, RendersWithoutWarnings) {
    if (!haveCommand("groff")) GTEST_SKIP() << "groff is not installed";
    ScratchDir dir;
    const std::string cmd = "groff -man -Tutf8 -ww -z " + quoted(kManPage.string()) + " 2>" +
                            quoted((dir.path() / "warnings").string());
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(readFile(dir.path() / "warnings"), "");
}

TEST(ManPage, RendersWithMan) {
    if (!haveCommand("man")) GTEST_SKIP() << "man is not installed";
    ScratchDir dir;
    const fs::path text = dir.path() / "page.txt";
    const std::string cmd = "MANWIDTH=80 man -l " + quoted(kManPage.string()) + " >" +
                            quoted(text.string()) + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string page = readFile(text);
    for (const char* part : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS",
                             "EXAMPLES", "kamkes"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
}

// The Turkish page: UTF-8 (man reads its coding line), rendered without warnings, with every
// option and the same version.
TEST(ManPage, TheTurkishPageRendersAndDocumentsEveryOption) {
    const std::string page = readFile(kTurkishManPage);
    EXPECT_EQ(page.rfind(".\\\" -*- coding: UTF-8 -*-\n", 0), 0u);
    for (const char* option :
         {"utf8", "cp857", "plots", "csv", "html", "xlsx", "lang", "check", "fields", "help",
          "version"}) {
        EXPECT_NE(page.find(std::string("\\-\\-") + option), std::string::npos) << option;
    }
    EXPECT_NE(page.find(std::string("\"kamkes ") + KAMKES_VERSION + "\""), std::string::npos);
    if (!haveCommand("groff")) GTEST_SKIP() << "groff is not installed";
    ScratchDir dir;
    const std::string cmd = "groff -k -man -Tutf8 -P-cbou -ww " + quoted(kTurkishManPage.string()) + " >" +
                            quoted((dir.path() / "page").string()) + " 2>" +
                            quoted((dir.path() / "warnings").string());
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(readFile(dir.path() / "warnings"), "");
    const std::string shown = readFile(dir.path() / "page");
    for (const char* part : {"AD", "ÖZET", "AÇIKLAMA", "SEÇENEKLER", "ÇIKIŞ DURUMU", "ÖRNEKLER"}) {
        EXPECT_NE(shown.find(part), std::string::npos) << part;
    }
}

TEST(ManPage, DocumentsEveryOptionAndTheVersion) {
    const std::string page = readFile(kManPage);
    for (const char* option :
         {"utf8", "cp857", "plots", "csv", "html", "xlsx", "ags", "lang", "check", "fields", "help",
          "version"}) {
        EXPECT_NE(page.find(std::string("\\-\\-") + option), std::string::npos) << option;
    }
    EXPECT_NE(page.find(std::string("\"kamkes ") + KAMKES_VERSION + "\""), std::string::npos)
        << "the .TH line should name version " << KAMKES_VERSION;
}

// The small data file the page shows runs as it stands.
TEST(ManPage, ExampleDataFileRuns) {
    const std::string page = readFile(kManPage);
    const std::size_t intro = page.find("A small data file");
    ASSERT_NE(intro, std::string::npos);
    const std::size_t start = page.find(".EX\n", intro) + 4;
    const std::size_t end = page.find(".EE\n", start);
    ASSERT_LT(start, end);
    const std::string data = page.substr(start, end - start);
    ASSERT_EQ(data.find('\\'), std::string::npos) << "escapes in the example";
    ScratchDir dir;
    dir.write("small.dat", data);
    const RunResult run = runWithArgs(dir, {"small.dat", "small.out"}, "small.out");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.report.find("GOLBASI CUT"), std::string::npos);
}

TEST(Install, PutsTheProgramAndTheManualPageUnderThePrefix) {
    ScratchDir prefix;
    const std::string cmd = quoted(KAMKES_CMAKE) + " --install " + quoted(KAMKES_BUILD_DIR) +
                            " --prefix " + quoted(prefix.path().string()) + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const fs::path program = prefix.path() / "bin/kamkes";
    const fs::path page = prefix.path() / "share/man/man1/kamkes.1";
    ASSERT_TRUE(fs::exists(program));
    EXPECT_TRUE(readFile(page) == readFile(kManPage));
    // The Turkish page where man looks under a Turkish locale.
    EXPECT_TRUE(readFile(prefix.path() / "share/man/tr/man1/kamkes.1") == readFile(kTurkishManPage));
    const fs::path version = prefix.path() / "version.txt";
    const std::string run = quoted(program.string()) + " --version >" + quoted(version.string());
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(readFile(version), std::string("kamkes ") + KAMKES_VERSION + "\n");
}

} // namespace
} // namespace kamkes::test
