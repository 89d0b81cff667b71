// The command line: no operands for the console dialogue, or the data file and the output file,
// with the options --utf8, --cp857, --plots DIR, --csv DIR, --html FILE, --pdf FILE, --xlsx FILE, --ags FILE,
// --lang tr|en, --help and --version; or --check DATAFILE or --fields DATAFILE alone (with
// --utf8, --cp857 and --lang at most); or the converters --to-workbook DATAFILE BOOK, --to-dat
// BOOK DATAFILE and --template BOOK (with the same). Long options may be abbreviated, `--` ends
// them; an option's argument follows it or comes
// after '='.
#pragma once

#include <string>
#include <vector>

#include "report/lang.h"

namespace kamkes {

struct CommandLine {
    enum class Mode {
        Dialogue, Files, Check, Fields, ToWorkbook, ToDat, Template, Help, Version, UsageError
    };
    Mode mode = Mode::Dialogue;
    bool utf8 = false;      // report and console in UTF-8
    bool cp857 = false;     // console in code page 857, whatever the terminal or --utf8
    std::string dataFile;   // Files, Check, Fields, ToWorkbook, ToDat (the workbook): taken whole
    std::string outputFile; // Files, ToWorkbook (the workbook), ToDat, Template: taken whole
    std::string plotsDir;   // folder for the SVG plots; empty when not asked for
    std::string csvDir;     // folder for the CSV files; empty when not asked for
    std::string htmlFile;   // the HTML page to create; empty when not asked for
    std::string pdfFile;    // the page printed to PDF, to create; empty when not asked for
    std::string xlsxFile;   // the workbook to create; empty when not asked for
    std::string agsFile;    // the AGS4 file to create; empty when not asked for
    Lang lang = Lang::Tr;   // language of the messages and the exports (the report stays Turkish)
    std::string problem;    // UsageError: what is wrong, e.g. "extra operand 'x'"
};

// What the arguments ask of the console: the language of --lang (the last valid one, Turkish
// without one), --utf8 and --cp857. Found before the command line is read, so that even a fault
// in it is told in that language and encoding.
struct ConsoleChoice {
    Lang lang = Lang::Tr;
    bool utf8 = false;
    bool cp857 = false;
};
ConsoleChoice consoleChoiceOf(const std::vector<std::string>& args);
// The language from main's arguments (the program's name first), without asking for memory.
Lang languageOf(int argc, const char* const* argv);

// Reads the arguments after the program name, left to right; --help and --version act as soon as
// they are met, like an error does.
CommandLine parseCommandLine(const std::vector<std::string>& args);

} // namespace kamkes
