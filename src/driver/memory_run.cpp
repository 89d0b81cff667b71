/*
 * runInMemory wraps runSteps. It opens the input from bytes, checks what an AGS file needs when
 * one is asked for, and runs the report into string streams while an ExportCollector gathers the
 * run's snapshot. Each requested export is then built from that snapshot. checkInMemory goes down
 * --check's path with an opener over the bytes. Both set the language for the call only and turn
 * bad_alloc into the out-of-memory message with status 1.
 */
#include "driver/memory_run.h"

#include <memory>
#include <new>
#include <sstream>

#include "ags/ags_export.h"
#include "convert/input_book.h"
#include "csv/csv_export.h"
#include "driver/check_run.h"
#include "driver/input_source.h"
#include "driver/report_run.h"
#include "driver/run.h"
#include "driver/run_time.h"
#include "html/html_page.h"
#include "input/input_error.h"
#include "plot/plot_files.h"
#include "report/messages.h"
#include "workbook/run_workbook.h"
#include "workbook/xlsx_file.h"

namespace kamkes {
namespace {

void runSteps(const MemoryRunRequest& q, MemoryRunResult& result) {
    std::ostringstream err;
    std::unique_ptr<RecordSource> data;
    try {
        // inputOfBytes takes its bytes by value, so the request's buffer is copied and stays as it
        // was.
        data = inputOfBytes(q.dataName, q.dataBytes);
    } catch (const InputError& e) {
        result.messages = inputErrorLine(e, q.enc.console);
        result.status = kExitFailure;
        return;
    }
    if (q.ags) {
        // Checked before the report begins, so a request for AGS that fails here gives only this
        // message and no report.
        if (const std::string problem = agsInputProblem(*data, q.dataName); !problem.empty()) {
            result.messages = msg::consoleLine(problem, q.enc.console);
            result.status = kExitFailure;
            return;
        }
    }
    std::ostringstream file;
    std::ostringstream console;
    Report out(file, console, q.enc);
    auto r = std::make_unique<TestRecord>();
    r->DATFIL = shownName(q.dataName, q.enc.report);
    r->OUTFIL = shownName(q.reportName, q.enc.report);
    auto collector = std::make_shared<ExportCollector>();
    collector->setProvenance({titleUtf8(q.dataName), titleUtf8(q.reportName), KAMKES_VERSION,
                             isoUtc(static_cast<std::time_t>(q.runSeconds)), q.runSeconds});
    // The exports below are built even when runToReport returns a failure, from whatever the
    // collector gathered.
    result.status = runToReport(*r, *data, out, collector.get(), err, q.enc.console);
    file.flush();
    console.flush();
    result.report = std::move(file).str();
    result.console = std::move(console).str();
    result.messages = std::move(err).str();

    const RunExport& run = collector->result();
    // The aliasing constructor points at the collector's result and keeps the whole collector
    // alive with it.
    result.run = std::shared_ptr<const RunExport>(collector, &run);
    if (q.plots) result.plots = plotFiles(run, q.lang);
    if (q.csv) result.csv = csvFiles(run, q.lang);
    if (q.html) result.html = htmlPage(run, q.lang);
    if (q.xlsx) result.xlsx = xlsxPackage(runWorkbook(run, q.lang));
    // As on the command line: no AGS file after an input error.
    if (q.ags && run.notes.inputError.empty()) result.ags = agsText(run, q.lang);
}

} // namespace

MemoryRunResult runInMemory(const MemoryRunRequest& request) {
    const msg::LanguageScope language(request.lang);
    MemoryRunResult result;
    try {
        runSteps(request, result);
    } catch (const std::bad_alloc&) {
        // The partial results are dropped, so the caller sees only the message.
        result = MemoryRunResult{};
        result.messages = std::string(msg::outOfMemory());
        result.status = kExitFailure;
    }
    return result;
}

MemoryCheckResult checkInMemory(const std::string& dataName, const std::string& dataBytes,
                                OutputEncodings enc, Lang lang) {
    const msg::LanguageScope language(lang);
    MemoryCheckResult result;
    std::ostringstream err;
    try {
        // The opener captures the name and bytes by reference; they outlive the call to
        // runCheckOn.
        result.status = runCheckOn([&] { return inputOfBytes(dataName, dataBytes); }, dataName, err, enc);
        result.messages = std::move(err).str();
    } catch (const std::bad_alloc&) {
        result.messages = std::string(msg::outOfMemory());
        result.status = kExitFailure;
    }
    return result;
}

std::string templateInMemory(Lang lang, std::int64_t runSeconds) {
    // The workbook is stamped with the caller's time, not the clock.
    return inputBookXlsx(InputBook{}, lang, runSeconds);
}

} // namespace kamkes
