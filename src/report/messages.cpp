#include "report/messages.h"

#ifndef KAMKES_VERSION
#error "KAMKES_VERSION must be defined by the build"
#endif

namespace kamkes::msg {
namespace {

constexpr const char* kUsageLine = "Usage: kamkes [OPTION]... [DATAFILE OUTFILE]\n";

constexpr const char* kHelp =
    "Evaluate wedge shear tests on soil: read the tests of DATAFILE and write the\n"
    "report to OUTFILE, a new file.\n"
    "\n"
    "Without file names, kamkes shows its banner and asks for the two names on the\n"
    "console; each answer is cut to 12 characters. With both names on the command\n"
    "line it runs without the dialogue and takes the names whole (paths allowed).\n"
    "OUTFILE must not exist: an existing file is never overwritten.\n"
    "\n"
    "The report is in code page 857. The console (banner, prompts, messages of the\n"
    "run) is in UTF-8 when standard output is a terminal whose locale uses UTF-8,\n"
    "else in code page 857.\n"
    "\n"
    "Options:\n"
    "      --utf8       write the console and the report in UTF-8 instead of code\n"
    "                   page 857; a title line of the data file may be UTF-8 or\n"
    "                   code page 857\n"
    "      --cp857      write the console in code page 857 even in a UTF-8\n"
    "                   terminal (also with --utf8, which then sets the report)\n"
    "      --plots DIR  also write SVG plots into DIR: test-NN.svg for every\n"
    "                   evaluated test, envelope.svg when the envelopes were fitted\n"
    "      --csv DIR    also write readings.csv, tests.csv and envelope.csv into DIR\n"
    "                   (DIR is made when missing; it then holds exactly this\n"
    "                   run's files of these names: others of an earlier run are\n"
    "                   removed)\n"
    "      --html FILE  also write the run as one HTML page to FILE, a new file:\n"
    "                   summary, every test with its parameters, curves and\n"
    "                   readings, the envelopes; self-contained and printable\n"
    "      --lang LANG  language of the page, the texts of the plots and the\n"
    "                   headers of the CSV files: tr (Turkish, the default) or en\n"
    "                   (English); the report is always Turkish\n"
    "      --help       display this help and exit\n"
    "      --version    output version information and exit\n"
    "\n"
    "--plots, --csv and --html need DATAFILE and OUTFILE.\n"
    "\n"
    "Exit status:\n"
    "  0  the run ended normally (also when an iteration limit stopped it)\n"
    "  1  a file could not be opened, read or written, or the data file is wrong\n"
    "  2  wrong command line\n"
    "\n"
    "Example:\n"
    "  kamkes --utf8 site3.dat site3.out\n"
    "  kamkes --lang en --html site3.html site3.dat site3.out\n"
    "\n"
    "Full documentation: man kamkes\n";


std::string testPrefix(int test) { return "test " + std::to_string(test); }

// The text of a field as a message shows it: trimmed of blanks, control characters as \xNN.
std::string shownField(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return "";
    text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    std::string shown;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[u >> 4];
            shown += hex[u & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string quoted(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q += '\'';
    q += s;
    q += '\'';
    return q;
}

} // namespace

std::string line(std::string_view text) { return "kamkes: " + std::string(text) + "\n"; }

std::string help() { return std::string(kUsageLine) + kHelp; }

std::string version() { return std::string("kamkes ") + KAMKES_VERSION + "\n"; }

std::string usageError(std::string_view problem) {
    return line(problem) + kUsageLine + "Try 'kamkes --help' for more information.\n";
}

std::string invalidShortOption(std::string_view letter) {
    return "invalid option -- " + quoted(letter);
}
std::string unrecognizedOption(std::string_view arg) { return "unrecognized option " + quoted(arg); }
std::string ambiguousOption(std::string_view arg) { return "option " + quoted(arg) + " is ambiguous"; }
std::string optionNeedsArgument(std::string_view name) {
    return "option '--" + std::string(name) + "' requires an argument";
}
std::string optionNeedsFolder(std::string_view name) {
    return "option '--" + std::string(name) + "' needs a folder name";
}
std::string optionNeedsFile(std::string_view name) {
    return "option '--" + std::string(name) + "' needs a file name";
}
std::string optionTakesNoArgument(std::string_view name) {
    return "option '--" + std::string(name) + "' doesn't allow an argument";
}
std::string invalidLang(std::string_view argument) {
    return "invalid argument " + quoted(argument) +
           " for '--lang'; valid arguments are 'tr' and 'en'";
}
std::string missingOutputOperand(std::string_view dataFile) {
    return "missing output file operand after " + quoted(dataFile);
}
std::string extraOperand(std::string_view operand) { return "extra operand " + quoted(operand); }
std::string exportsNeedFileNames() {
    return "--plots, --csv and --html need DATAFILE and OUTFILE on the command line";
}
std::string endOfInputAtPrompt(std::string_view what) {
    return "end of input where the " + std::string(what) + " name was expected";
}

std::string cannotOpenDataFile(const std::string& path, const std::string& why) {
    return "cannot open data file '" + path + "': " + why;
}
std::string dataFileIsADirectory(const std::string& path) {
    return "cannot read data file '" + path + "': it is a directory";
}
std::string readErrorAfterLine(const std::string& file, long line, const std::string& why) {
    return "data file '" + file + "': read error after line " + std::to_string(line) + ": " + why;
}
std::string readErrorInLine(const std::string& file, long line, const std::string& why) {
    return "data file '" + file + "': read error in line " + std::to_string(line) + ": " + why;
}
std::string cannotCreateOutput(const std::string& path, const std::string& why) {
    return "cannot create output file '" + path + "': " + why;
}
std::string cannotWriteOutput(const std::string& path, const std::string& why) {
    return "cannot write output file '" + path + "': " + why;
}
std::string cannotWriteConsole() { return "cannot write to standard output"; }
std::string badSourceDateEpoch(std::string_view value) {
    return "SOURCE_DATE_EPOCH " + quoted(value) +
           " is not a number of seconds since 1970; the current time is used";
}


std::string notANumber(int test, const std::string& record, std::string_view field, int first,
                       int last, std::string_view text) {
    return testPrefix(test) + ", " + record + ", " + std::string(field) + " (columns " +
           std::to_string(first) + "-" + std::to_string(last) + "): '" + shownField(text) +
           "' is not a number";
}

std::string endOfFileAt(int test, const std::string& record) {
    return testPrefix(test) + ": end of file where " + record + " was expected";
}

std::string pprismOutOfRange(int test) {
    return testPrefix(test) + ": PPRISM must be 0 (in-situ wedge) or 1 (prismatic specimen)";
}

std::string pfixdrOutOfRange(int test) { return testPrefix(test) + ": PFIXDR must be 0, 1, 2 or 3"; }

std::string tooManyTests(int test, int most) {
    return testPrefix(test) + ": a data file holds at most " + std::to_string(most) + " tests";
}

std::string readingsOutOfRange(int test, int nrdg, bool screened, int most) {
    const int least = screened ? 1 : 2;
    return testPrefix(test) + ": NRDG is " + std::to_string(nrdg) + "; " +
           (screened ? "a screened" : "an evaluated") + " test needs " + std::to_string(least) + " to " +
           std::to_string(most) + " readings";
}

std::string lineTooLong(std::size_t limit) {
    return "longer than " + std::to_string(limit) + " bytes; no line of a data file is that long";
}

std::string cannotWrite(const std::string& path, const std::string& why) {
    return "cannot write '" + path + "': " + why;
}

std::string cannotCreate(const std::string& path, const std::string& why) {
    return "cannot create '" + path + "': " + why;
}

std::string cannotRemove(const std::string& path, const std::string& why) {
    return "cannot remove '" + path + "': " + why;
}

std::string cannotCreateFolder(const std::string& path, const std::string& why) {
    return "cannot create folder '" + path + "': " + why;
}

std::string folderIsAFile(const std::string& path) {
    return "cannot use '" + path + "' as a folder: it is a file";
}

std::string notAFileName(const std::string& path) {
    return "cannot write '" + path + "': not a file name";
}

std::string exportIsKeptFile(const std::string& path, const std::string& role,
                             const std::string& keptName) {
    return "cannot write '" + path + "': it is the " + role + " '" + keptName +
           "' of this run, which is left as it was";
}

} // namespace kamkes::msg
