#include "driver/run.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "ags/ags_export.h"
#include "csv/csv_export.h"
#include "driver/check_run.h"
#include "driver/fd_stream.h"
#include "driver/input_source.h"
#include "driver/report_run.h"
#include "driver/run_time.h"
#include "export/export_folder.h"
#include "html/html_page.h"
#include "input/input_error.h"
#include "plot/plot_files.h"
#include "report/messages.h"
#include "spreadsheet/book_source.h"
#include "workbook/run_workbook.h"

namespace kamkes {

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
        std::string problem;
        if (const auto* book = dynamic_cast<const WorkbookSource*>(data.get())) {
            std::vector<TestIdentity> tests;
            for (int k = 1; k <= book->testCount(); ++k) tests.push_back({k, book->sample(k)});
            const std::vector<std::string> problems = agsIdentityProblems(book->project(), tests);
            if (!problems.empty()) problem = msg::agsIdentityMissing(files.dataPath, problems);
        } else {
            problem = msg::agsNeedsWorkbook(files.dataPath);
        }
        if (!problem.empty()) {
            err << msg::consoleLine(problem, enc.console);
            return kExitFailure;
        }
    }

    // The export folders before the report: a folder that cannot be made stops the run early.
    // A run that stops before its report exists leaves none of the folders it made.
    std::vector<std::string> madeDirs;
    const auto removeMadeDirs = [&] {
        for (const std::string& d : madeDirs) ::rmdir(d.c_str());
    };
    try {
        for (const std::string* dir : {&exports.plots, &exports.csv}) {
            if (!dir->empty() && prepareExportDir(*dir)) madeDirs.push_back(*dir);
        }
        // The page and the workbook are created like the report: a name already taken (or a
        // folder that is missing) stops the run before the report.
        for (const std::string* file : {&exports.html, &exports.xlsx, &exports.ags}) {
            if (!file->empty()) checkNewFile(*file);
        }
    } catch (const ExportError& e) {
        removeMadeDirs();
        err << msg::consoleLine(e.what(), enc.console);
        return kExitFailure;
    }

    // A file size limit is a write failure like a full disk: the write fails with EFBIG and the
    // run ends with its message, instead of the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Created exclusively: an existing file of that name is never touched.
    const int fd =
        ::open(files.outputPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int openErr = errno;
        removeMadeDirs();
        err << msg::consoleLine(msg::cannotCreateOutput(files.outputPath, msg::systemError(openErr)), enc.console);
        return kExitFailure;
    }
    KeptFiles kept;
    // A workbook is read whole when it is opened: the file is looked at again by name.
    const int dataFd = data->fd() >= 0 ? data->fd() : ::open(files.dataPath.c_str(), O_RDONLY | O_CLOEXEC);
    kept.add(msg::dataFileRole(), files.dataPath, dataFd, files.dataPath);
    if (dataFd >= 0 && dataFd != data->fd()) ::close(dataFd);
    kept.add(msg::outputFileRole(), files.outputPath, fd);
    FdBuf fileBuf(fd);
    std::ostream file(&fileBuf);
    Report out(file, console, enc);

    auto r = std::make_unique<TestRecord>();
    r->DATFIL = files.dataShown;
    r->OUTFIL = files.outputShown;
    int status = kExitOk;
    ExportCollector collector;
    const bool exporting = !exports.plots.empty() || !exports.csv.empty() ||
                           !exports.html.empty() || !exports.xlsx.empty() || !exports.ags.empty();
    if (exporting) {
        std::string problem;
        const std::time_t when = runTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), problem);
        if (!problem.empty()) err << msg::consoleLine(problem, enc.console);
        collector.setProvenance({titleUtf8(files.dataPath), titleUtf8(files.outputPath),
                                 KAMKES_VERSION, isoUtc(when), static_cast<std::int64_t>(when)});
    }
    try {
        runReport(*r, *data, out, exporting ? &collector : nullptr);
    } catch (const InputError& e) {
        err << inputErrorLine(e, enc.console);
        std::string note = inputErrorLine(e, Encoding::Utf8);
        note.pop_back(); // the line end
        collector.inputError(note);
        status = kExitFailure;
    }
    file.flush();
    console.flush();
    if (!fileBuf.close()) {
        err << msg::consoleLine(msg::cannotWriteOutput(files.outputPath, fileBuf.errorText()), enc.console);
        return kExitFailure;
    }
    if (!console) {
        err << msg::consoleLine(msg::cannotWriteConsole(), enc.console);
        return kExitFailure;
    }
    try {
        if (!exports.plots.empty())
            writePlotFiles(exports.plots, collector.result(), kept, exports.lang);
        if (!exports.csv.empty()) writeCsvFiles(exports.csv, collector.result(), kept, exports.lang);
        if (!exports.html.empty()) {
            writeHtmlFile(exports.html, collector.result(), kept, exports.lang);
        }
        if (!exports.xlsx.empty()) writeWorkbook(exports.xlsx, collector.result(), kept, exports.lang);
        if (!exports.ags.empty()) writeAgsFile(exports.ags, collector.result(), kept, exports.lang);
    } catch (const ExportError& e) {
        err << msg::consoleLine(e.what(), enc.console);
        return kExitFailure;
    }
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
