#include "driver/command_line.h"

#include "driver/check_run.h"
#include "driver/convert_run.h"
#include "driver/dialogue.h"
#include "driver/options.h"
#include "driver/run.h"
#include "report/messages.h"

namespace kamkes {
namespace {

// Help and version go to standard output; a failed write there is an error like any other.
int finishInfo(std::ostream& out, std::ostream& err, Encoding enc) {
    out.flush();
    if (out) return kExitOk;
    err << msg::consoleLine(msg::cannotWriteConsole(), enc);
    return kExitFailure;
}

} // namespace

int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& console,
                   std::ostream& err, bool utf8Terminal, Encoding locale) {
    const ConsoleChoice choice = consoleChoiceOf(args);
    msg::setLanguage(choice.lang);
    const CommandLine c = parseCommandLine(args);
    OutputEncodings enc;
    enc.report = c.utf8 ? Encoding::Utf8 : Encoding::Cp857;
    // The run's console (the dialogue and the messages of a run) as it always was; every other
    // mode only speaks messages, in the user's locale wherever they go.
    const bool run = c.mode == CommandLine::Mode::Dialogue || c.mode == CommandLine::Mode::Files;
    enc.console = c.cp857 ? Encoding::Cp857 : c.utf8 ? Encoding::Utf8 : run ? (utf8Terminal ? Encoding::Utf8 : Encoding::Cp857) : locale;
    if (c.mode == CommandLine::Mode::UsageError) {
        // Read up to the fault only: the console options after it count too.
        enc.console = choice.cp857 ? Encoding::Cp857 : choice.utf8 ? Encoding::Utf8 : locale;
    }
    switch (c.mode) {
    case CommandLine::Mode::Help:
        console << programText(msg::help(), enc.console);
        return finishInfo(console, err, enc.console);
    case CommandLine::Mode::Version:
        console << msg::version();
        return finishInfo(console, err, enc.console);
    case CommandLine::Mode::UsageError:
        err << programText(msg::usageError(c.problem), enc.console);
        return kExitUsage;
    case CommandLine::Mode::Check:
        return runCheck(c.dataFile, err, enc);
    case CommandLine::Mode::Fields:
        return runFields(c.dataFile, console, err, enc);
    case CommandLine::Mode::ToWorkbook:
        return runToWorkbook(c.dataFile, c.outputFile, err, enc, c.lang);
    case CommandLine::Mode::ToDat:
        return runToDat(c.dataFile, c.outputFile, err, enc);
    case CommandLine::Mode::Template:
        return runTemplate(c.outputFile, err, c.lang, enc);
    case CommandLine::Mode::Files:
        return runNamedFiles(c.dataFile, c.outputFile, console, err, enc,
                             {c.plotsDir, c.csvDir, c.htmlFile, c.pdfFile, c.xlsxFile, c.agsFile, c.lang});
    case CommandLine::Mode::Dialogue:
        break;
    }
    return runDialogue(in, console, err, enc);
}

} // namespace kamkes
