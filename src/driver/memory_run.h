// A run from bytes in memory to bytes in memory: the input's name and bytes and the options in,
// the report, the console, the messages and every export out as byte buffers. Nothing is read
// or written on disk. The page in a browser (web/) is built on it and the fuzz targets run it;
// the command line runs the same steps (driver/report_run.h) with its files around them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "export/export_folder.h"
#include "export/run_export.h"
#include "report/lang.h"
#include "report/text_encoding.h"

namespace kamkes {

struct MemoryRunRequest {
    std::string dataName;   // the input as the report's title line and the messages name it
    std::string dataBytes;  // a data file or an input workbook (.xlsx, .ods)
    std::string reportName; // the report as its title line names it
    OutputEncodings enc;    // of the report and of the console and messages
    Lang lang = Lang::Tr;   // of the messages and the exports
    bool plots = false, csv = false, html = false, xlsx = false, ags = false;
    std::int64_t runSeconds = 0; // the run's time, seconds since 1970 (the exports' provenance)
};

struct MemoryRunResult {
    int status = 0;        // as the command line's exit status: 0, or 1 for an input error
    std::string report;    // what a report file would hold (after an input error, what it keeps)
    std::string console;   // standard output of the run
    std::string messages;  // standard error: an input error, a missing identity for the AGS file
    NamedFiles plots;      // test-NN.svg, envelope.svg
    NamedFiles csv;        // readings.csv, tests.csv, envelope.csv, run.csv
    std::string html, xlsx, ags; // each empty when not asked for
    // The snapshot the exports are made from; null when the run ended before the report began.
    std::shared_ptr<const RunExport> run;
};

// Runs the program, its messages in the request's language. Memory running out ends the run with the program's message, status 1.
MemoryRunResult runInMemory(const MemoryRunRequest& request);

// --check on the input in memory: its lines and summary as the command line writes them on
// standard error, and the exit status.
struct MemoryCheckResult {
    int status = 0;
    std::string messages;
};
MemoryCheckResult checkInMemory(const std::string& dataName, const std::string& dataBytes,
                                OutputEncodings enc, Lang lang);

// An empty input workbook (--template) with its texts in the language, stamped with the time.
std::string templateInMemory(Lang lang, std::int64_t runSeconds);

} // namespace kamkes
