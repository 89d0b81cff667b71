#include "driver/command_line.h"

#include "driver/check_run.h"
#include "driver/dialogue.h"
#include "driver/options.h"
#include "driver/run.h"
#include "report/messages.h"

namespace kamkes {
namespace {

// Help and version go to standard output; a failed write there is an error like any other.
int finishInfo(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return kExitOk;
    err << msg::line(msg::cannotWriteConsole());
    return kExitFailure;
}

} // namespace

int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& console,
                   std::ostream& err, bool utf8Terminal) {
    const CommandLine c = parseCommandLine(args);
    OutputEncodings enc;
    enc.report = c.utf8 ? Encoding::Utf8 : Encoding::Cp857;
    enc.console = !c.cp857 && (c.utf8 || utf8Terminal) ? Encoding::Utf8 : Encoding::Cp857;
    switch (c.mode) {
    case CommandLine::Mode::Help:
        console << msg::help();
        return finishInfo(console, err);
    case CommandLine::Mode::Version:
        console << msg::version();
        return finishInfo(console, err);
    case CommandLine::Mode::UsageError:
        err << msg::usageError(c.problem);
        return kExitUsage;
    case CommandLine::Mode::Check:
        return runCheck(c.dataFile, err, enc);
    case CommandLine::Mode::Fields:
        return runFields(c.dataFile, console, err, enc);
    case CommandLine::Mode::Files:
        return runNamedFiles(c.dataFile, c.outputFile, console, err, enc,
                             {c.plotsDir, c.csvDir, c.htmlFile, c.xlsxFile, c.lang});
    case CommandLine::Mode::Dialogue:
        break;
    }
    return runDialogue(in, console, err, enc);
}

} // namespace kamkes
