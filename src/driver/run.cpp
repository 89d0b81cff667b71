#include "driver/run.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "ags/ags_export.h"
#include "csv/csv_export.h"
#include "driver/check_run.h"
#include "driver/fd_stream.h"
#include "driver/input_source.h"
#include "driver/report_file.h"
#include "driver/report_run.h"
#include "driver/run_outputs.h"
#include "driver/run_time.h"
#include "export/export_folder.h"
#include "export/pending_files.h"
#include "html/html_page.h"
#include "html/html_pdf.h"
#include "input/input_error.h"
#include "plot/plot_files.h"
#include "report/messages.h"
#include "workbook/run_workbook.h"

namespace kamkes {

namespace {

// Writes every export the run asked for. Throws ExportError. An AGS file goes to a database,
// which would take a part for the whole: after an input error it is not written (`err` says so).
void writeExports(const ExportDirs& exports, const RunExport& run, const KeptFiles& kept,
                  std::ostream& err, Encoding enc, const std::string& browser) {
    if (!exports.plots.empty()) writePlotFiles(exports.plots, run, kept, exports.lang);
    if (!exports.csv.empty()) writeCsvFiles(exports.csv, run, kept, exports.lang);
    if (!exports.html.empty()) writeHtmlFile(exports.html, run, kept, exports.lang);
    if (!exports.pdf.empty()) writePdfFile(exports.pdf, run, kept, exports.lang, browser);
    if (!exports.xlsx.empty()) writeWorkbook(exports.xlsx, run, kept, exports.lang);
    if (!exports.ags.empty()) {
        if (run.notes.inputError.empty()) {
            writeAgsFile(exports.ags, run, kept, exports.lang);
        } else {
            err << msg::consoleLine(msg::agsNotAfterInputError(exports.ags), enc);
        }
    }
}

// Moves the finished report into place; false (after saying why) when it cannot be.
bool finishReport(ReportFile& report, const std::string& path, std::ostream& err, Encoding enc) {
    const int failed = report.finish();
    if (failed == 0) return true;
    err << msg::consoleLine(failed == ReportFile::kReplaced
                                ? msg::cannotCreateOutput(path, msg::replacedDuringRun())
                                : msg::cannotWriteOutput(path, msg::systemError(failed)),
                            enc);
    return false;
}

} // namespace

int runOnFiles(const RunFiles& files, std::ostream& console, std::ostream& err,
               OutputEncodings enc, const ExportDirs& exports) {
    std::unique_ptr<RecordSource> data;
    try {
        data = openInput(files.dataPath);
    } catch (const InputError& e) {
        err << inputErrorLine(e, enc.console);
        return kExitFailure;
    }

    // An AGS file keys its rows by the identity of the tests: a data file holds none, and a
    // workbook must have it filled in. Both are known before the report begins.
    if (!exports.ags.empty()) {
        if (const std::string problem = agsInputProblem(*data, files.dataPath); !problem.empty()) {
            err << msg::consoleLine(problem, enc.console);
            return kExitFailure;
        }
    }

    // The page is printed to PDF by a browser: without one the run stops before the report.
    std::string browser;
    if (!exports.pdf.empty()) {
        browser = findChromium();
        if (browser.empty()) {
            err << msg::consoleLine(msg::pdfNeedsChromium(), enc.console);
            return kExitFailure;
        }
    }

    // A signal that ends the run removes the files it has begun (the report's too).
    pending::removeOnSignals();
    // A file size limit is a write failure like a full disk: the write fails with EFBIG and the
    // run ends with its message, instead of the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);

    // The report's name is taken first, exclusively: a name that exists stops the run before
    // anything is done, and what is there is never touched.
    std::unique_ptr<ReportFile> report;
    try {
        report = std::make_unique<ReportFile>(files.outputPath);
    } catch (const std::system_error& e) {
        err << msg::consoleLine(msg::cannotCreateOutput(files.outputPath, msg::systemError(e.code().value())),
                                enc.console);
        return kExitFailure;
    }
    KeptFiles kept;
    // A workbook is read whole when it is opened: the file is looked at again by name.
    const int dataFd = data->fd() >= 0 ? data->fd() : ::open(files.dataPath.c_str(), O_RDONLY | O_CLOEXEC);
    kept.add(msg::dataFileRole(), files.dataPath, dataFd, files.dataPath);
    if (dataFd >= 0 && dataFd != data->fd()) ::close(dataFd);
    report->keep(kept, msg::outputFileRole(), files.outputPath);

    // Every other output before the report is begun: folders made and locked, targets checked.
    // A run that stops here leaves no report and none of the folders it made.
    RunOutputs outputs(exports);
    int fd = -1;
    try {
        outputs.prepare(*report, files.outputPath, kept, [&](const std::string& folder) {
            err << msg::consoleLine(msg::waitingForFolder(folder), enc.console);
            err.flush();
        });
        fd = report->begin();
    } catch (const ExportError& e) {
        err << msg::consoleLine(e.what(), enc.console);
        return kExitFailure;
    } catch (const std::system_error& e) {
        err << msg::consoleLine(msg::cannotCreateOutput(files.outputPath, msg::systemError(e.code().value())),
                                enc.console);
        return kExitFailure;
    }
    report->keep(kept, msg::outputFileRole(), files.outputPath);
    FdBuf fileBuf(fd);
    std::ostream file(&fileBuf);
    Report out(file, console, enc);

    auto r = std::make_unique<TestRecord>();
    r->DATFIL = files.dataShown;
    r->OUTFIL = files.outputShown;
    int status = kExitOk;
    ExportCollector collector;
    const bool exporting = !exports.plots.empty() || !exports.csv.empty() ||
                           !exports.html.empty() || !exports.pdf.empty() || !exports.xlsx.empty() ||
                           !exports.ags.empty();
    if (exporting) {
        std::string problem;
        const std::time_t when = runTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), problem);
        if (!problem.empty()) err << msg::consoleLine(problem, enc.console);
        collector.setProvenance({titleUtf8(files.dataPath), titleUtf8(files.outputPath),
                                 KAMKES_VERSION, isoUtc(when), static_cast<std::int64_t>(when)});
    }
    status = runToReport(*r, *data, out, exporting ? &collector : nullptr, err, enc.console);
    file.flush();
    console.flush();
    // A report that could not be written whole is no report: nothing stays under its name.
    if (!fileBuf.close()) {
        err << msg::consoleLine(msg::cannotWriteOutput(files.outputPath, fileBuf.errorText()), enc.console);
        return kExitFailure;
    }
    if (!console) {
        // The report is whole; the console's text is in it too. No export is written.
        err << msg::consoleLine(msg::cannotWriteConsole(), enc.console);
        finishReport(*report, files.outputPath, err, enc.console);
        return kExitFailure;
    }
    // The exports, then the report: a run whose exports fail leaves no report, and the same
    // command can be run again.
    // The files the exports created where none was (the page, the workbook, the AGS file) go with
    // a run that ends without its report, as on a signal.
    try {
        writeExports(exports, collector.result(), kept, err, enc.console, browser);
    } catch (const ExportError& e) {
        err << msg::consoleLine(e.what(), enc.console);
        pending::removeCreated();
        return kExitFailure;
    }
    {
        // No signal between the report in place and the created files kept.
        const pending::Hold hold;
        if (!finishReport(*report, files.outputPath, err, enc.console)) {
            pending::removeCreated();
            return kExitFailure;
        }
        pending::keepCreated();
    }
    outputs.keepFolders();
    return status;
}

std::string shownName(const std::string& name, Encoding enc) {
    return visibleControls(outsideText(name, enc));
}

int runNamedFiles(const std::string& dataFile, const std::string& outputFile,
                  std::ostream& console, std::ostream& err, OutputEncodings enc,
                  const ExportDirs& exports) {
    return runOnFiles({dataFile, outputFile, shownName(dataFile, enc.report),
                       shownName(outputFile, enc.report)},
                      console, err, enc, exports);
}

} // namespace kamkes
