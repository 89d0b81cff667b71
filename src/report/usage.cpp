/*
 * Holds the command-line texts, namely the usage line, the help text and the version line, and
 * writes them to the stream it is given. The usage line appears in both the help and the error
 * message, so an option added to kHelp belongs in kUsageLine as well. The version comes from
 * KAMKES_VERSION, which must be defined when the code is built.
 */
#include "report/usage.h"

#ifndef KAMKES_VERSION
#error "KAMKES_VERSION must be defined by the build"
#endif

namespace kamkes {
namespace {

// Carries its own line end, so the text that follows it in writeHelp and writeUsageError starts on
// a new line.
constexpr const char* kUsageLine = "Usage: kamkes [--utf8] [--cp857] [--plots DIR] [--csv DIR] [--lang tr|en] [DATAFILE OUTFILE]\n";

// Text only: the options, exit statuses and file rules it lists are not checked or enforced here.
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
    "                   removed; --plots and --csv need DATAFILE and OUTFILE)\n"
    "      --lang LANG  texts of the plots and headers of the CSV files in Turkish\n"
    "                   (tr, the default) or English (en); the report is always\n"
    "                   Turkish\n"
    "      --help       display this help and exit\n"
    "      --version    output version information and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the run ended normally (also when an iteration limit stopped it)\n"
    "  1  a file could not be opened, read or written, or the data file is wrong\n"
    "  2  wrong command line\n"
    "\n"
    "Example:\n"
    "  kamkes --utf8 site3.dat site3.out\n"
    "\n"
    "Full documentation: man kamkes\n";

} // namespace

// The help is the usage line followed directly by the long text.
void writeHelp(std::ostream& out) { out << kUsageLine << kHelp; }

// The program name and the version set at build time, on one line.
void writeVersion(std::ostream& out) { out << "kamkes " << KAMKES_VERSION << '\n'; }

// The program name, the problem, the usage line and a pointer to --help, in that order.
void writeUsageError(std::ostream& err, const std::string& problem) {
    err << "kamkes: " << problem << '\n'
        << kUsageLine << "Try 'kamkes --help' for more information.\n";
}

} // namespace kamkes
