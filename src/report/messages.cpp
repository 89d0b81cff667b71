#include "report/messages.h"

#ifndef KAMKES_VERSION
#error "KAMKES_VERSION must be defined by the build"
#endif

#include <cmath>

#include "report/field.h"

namespace kamkes::msg {
namespace {

constexpr const char* kUsageLine =
    "Usage: kamkes [OPTION]... [DATAFILE OUTFILE]\n"
    "  or:  kamkes [--utf8] --check DATAFILE\n"
    "  or:  kamkes [--utf8] --fields DATAFILE\n";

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
    "      --csv DIR    also write readings.csv, tests.csv, envelope.csv and run.csv\n"
    "                   into DIR (made when missing; it then holds exactly this\n"
    "                   run's files of these names: others of an earlier run are\n"
    "                   removed)\n"
    "      --html FILE  also write the run as one HTML page to FILE, a new file:\n"
    "                   summary, every test with its parameters, curves and\n"
    "                   readings, the envelopes; self-contained and printable\n"
    "      --xlsx FILE  also write the run as a spreadsheet workbook to FILE, a\n"
    "                   new file: tests, readings, envelope fits, parameters and\n"
    "                   more, numbers stored as numbers\n"
    "      --lang LANG  language of the page, the workbook, the texts of the plots\n"
    "                   and the headers of the CSV files: tr (Turkish, the\n"
    "                   default) or en (English); the report is always Turkish\n"
    "      --check DATAFILE   check the data file and write no file: every error\n"
    "                   and every likely slip on standard error, one line each as\n"
    "                   FILE:LINE:COLUMN: error|warning: TEXT, then a summary\n"
    "      --fields DATAFILE  print every record as the program reads it, one line\n"
    "                   each: FILE:LINE:, test, record, NAME=value for every field\n"
    "      --help       display this help and exit\n"
    "      --version    output version information and exit\n"
    "\n"
    "--plots, --csv, --html and --xlsx need DATAFILE and OUTFILE.\n"
    "\n"
    "Exit status:\n"
    "  0  the run ended normally (also when an iteration limit stopped it); --check\n"
    "     found no error (warnings allowed)\n"
    "  1  a file could not be opened, read or written, or the data file is wrong\n"
    "  2  wrong command line\n"
    "\n"
    "Example:\n"
    "  kamkes --utf8 site3.dat site3.out\n"
    "  kamkes --lang en --html site3.html site3.dat site3.out\n"
    "  kamkes --check site3.dat\n"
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

std::string columns(int first, int last) {
    return first == last ? "column " + std::to_string(first)
                         : "columns " + std::to_string(first) + "-" + std::to_string(last);
}

// "THETA (columns 9-16)", "IRSTDX (column 16)".
std::string withColumns(std::string_view field, int first, int last) {
    return std::string(field) + " (" + columns(first, last) + ")";
}

std::string assignment(std::string_view field, float value) {
    return std::string(field) + "=" + shortestNumber(value);
}

std::string side(int shift) { return shift < 0 ? "left" : "right"; }

// A clock time as the engineer wrote it: 10:05, or hours and minutes when not whole.
std::string clockTime(float hours, float minutes) {
    if (hours == std::trunc(hours) && minutes == std::trunc(minutes) && hours >= 0.0f &&
        hours < 1e6f && minutes >= 0.0f && minutes < 100.0f) {
        const int m = static_cast<int>(minutes);
        return std::to_string(static_cast<int>(hours)) + (m < 10 ? ":0" : ":") + std::to_string(m);
    }
    return shortestNumber(hours) + " h " + shortestNumber(minutes) + " min";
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
std::string takesOneDataFile(std::string_view option) {
    return std::string(option) + " takes exactly one data file";
}
std::string combinesOnlyWithUtf8(std::string_view option, std::string_view other) {
    return std::string(option) + " combines with nothing but --utf8, not with " + std::string(other);
}
std::string extraOperandAfter(std::string_view option, std::string_view operand) {
    return takesOneDataFile(option) + ": extra operand " + quoted(operand);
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
    return "--plots, --csv, --html and --xlsx need DATAFILE and OUTFILE on the command line";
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


std::string recordPlace(int test, const std::string& record) {
    return testPrefix(test) + ", " + record;
}

std::string fieldPlace(int test, const std::string& record, std::string_view field, int first,
                       int last) {
    return fieldPlace(recordPlace(test, record), field, first, last);
}

std::string fieldPlace(const std::string& place, std::string_view field, int first, int last) {
    return place + ", " + withColumns(field, first, last);
}

std::string notANumber(const std::string& fieldPlace, std::string_view text) {
    return fieldPlace + ": '" + shownField(text) + "' is not a number";
}

std::string endOfFileAt(int test, const std::string& record) {
    return testPrefix(test) + ": end of file where " + record + " was expected";
}

std::string pprismOutOfRange(const std::string& fieldPlace, float pprism) {
    return fieldPlace + ": PPRISM is " + shortestNumber(pprism) +
           "; it must be 0 (in-situ wedge) or 1 (prismatic specimen)";
}

std::string pfixdrOutOfRange(const std::string& fieldPlace, float pfixdr) {
    return fieldPlace + ": PFIXDR is " + shortestNumber(pfixdr) + "; it must be 0, 1, 2 or 3";
}

std::string readingsOutOfRange(const std::string& fieldPlace, float nrdg, bool screened, int most) {
    const int least = screened ? 1 : 2;
    return fieldPlace + ": NRDG is " + shortestNumber(nrdg) + "; " +
           (screened ? "a screened" : "an evaluated") + " test needs " + std::to_string(least) +
           " to " + std::to_string(most) + " readings";
}

std::string tooManyTests(int test, int most) {
    return testPrefix(test) + ": a data file holds at most " + std::to_string(most) + " tests";
}

std::string runTogether(const std::string& place, std::string_view first, int firstFrom,
                        int firstTo, std::string_view second, int secondFrom, int secondTo,
                        std::string_view token, float readFirst, float readSecond) {
    return place + ": " + withColumns(first, firstFrom, firstTo) + " and " +
           withColumns(second, secondFrom, secondTo) + " run together in '" + std::string(token) +
           "', read as " + assignment(first, readFirst) + " and " + assignment(second, readSecond);
}

std::string probablyMeant(std::string_view first, float valueFirst, std::string_view second,
                          float valueSecond, int shift) {
    return "; probably meant " + assignment(first, valueFirst) + " and " +
           assignment(second, valueSecond) + " (the number one column to the " + side(shift) + ")";
}

std::string splitElsewhere(std::string_view first, float valueFirst, std::string_view second,
                           float valueSecond, int shift) {
    return "; split one column to the " + side(shift) + " they would read " +
           assignment(first, valueFirst) + " and " + assignment(second, valueSecond);
}

std::string blankInside(const std::string& fieldPlace, std::string_view number, float value) {
    return fieldPlace + ": blank inside the number '" + std::string(number) + "', read as " +
           shortestNumber(value);
}

std::string unreadColumns(const std::string& place, int first, int last, std::string_view text) {
    return place + ": " + columns(first, last) + (first == last ? " holds '" : " hold '") +
           std::string(text) + "', which no field of the record reads";
}

std::string lineEndsBefore(const std::string& place, int lastColumn,
                           const std::vector<std::string_view>& fields) {
    std::string names;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) names += (k + 1 == fields.size()) ? " and " : ", ";
        names += fields[k];
    }
    return place + ": the line ends at column " + std::to_string(lastColumn) + ": " + names +
           (fields.size() == 1 ? " reads" : " read") + " as 0";
}

std::string tooLarge(const std::string& fieldPlace, std::string_view text, float value) {
    return fieldPlace + ": '" + std::string(text) +
           "' is too large for a single-precision number and reads as " + shortestNumber(value);
}

std::string titleTooLong(const std::string& place, int kept, std::string_view cut) {
    return place + ": '" + std::string(cut) + "' is not read: a title keeps its first " +
           std::to_string(kept) + " characters";
}

std::string zeroWidth(const std::string& fieldPlace) {
    return fieldPlace + ": B is 0: the stresses (and a prismatic specimen's density) divide by "
                        "it and the report prints NaN or Inf";
}

std::string zeroLength(const std::string& fieldPlace) {
    return fieldPlace + ": L is 0: the stresses (and a prismatic specimen's density) divide by "
                        "it and the report prints NaN or Inf";
}

std::string driftRateDivisorZero(const std::string& fieldPlace) {
    return fieldPlace + ": TO is -40: the drift rate SLRHC = (A - ZEROF) / (TO + 40) divides by "
                        "0 and the report prints NaN or Inf";
}

std::string waterContentMinusOne(const std::string& fieldPlace) {
    return fieldPlace + ": WATCON is -1: the dry density DDENSL divides by WATCON + 1 = 0 and "
                        "the report prints NaN or Inf";
}

std::string waterContentZero(const std::string& fieldPlace) {
    return fieldPlace + ": WATCON is 0: PORINL and VOIDRI are 0/0 and the report prints NaN";
}

std::string noSpecimenMass(const std::string& fieldPlace) {
    return fieldPlace + ": WTSPEC is 0: the void ratio VOIDRI divides by a saturation of 0 and "
                        "the report prints NaN or Inf";
}

std::string clockGoesBack(const std::string& place, float hours, float minutes, int before,
                          float hoursBefore, float minutesBefore) {
    return place + ": the clock goes back from " + clockTime(hoursBefore, minutesBefore) +
           " (readings record " + std::to_string(before) + ") to " + clockTime(hours, minutes) +
           " (a blank hour repeats the hour before)";
}

std::string checkStopped(const std::string& file, long line) {
    return file + ": check stopped at line " + std::to_string(line) +
           ": the lines after it cannot be told apart";
}

std::string checkSummary(int errors, int warnings) {
    auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + ' ' + (n == 1 ? one : many);
    };
    return count(errors, "error", "errors") + ", " + count(warnings, "warning", "warnings");
}

std::string lineTooLong(std::size_t limit) {
    return "the line is longer than " + std::to_string(limit) +
           " bytes; no line of a data file is that long";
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

std::string workbookTooLarge() { return "the workbook is too large for its ZIP container"; }

} // namespace kamkes::msg
