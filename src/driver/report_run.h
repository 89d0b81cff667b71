// Everything after the dialogue: the report title line, the run-wide constants and the loop over
// the tests, on a data file that is open and a report that is ready to be written. The command
// line (run.cpp) and the run in memory (memory_run.cpp) both take these steps.
#pragma once

#include <ostream>
#include <string>

#include "export/run_export.h"
#include "input/record_source.h"
#include "record/record.h"
#include "record/run_observer.h"
#include "report/report.h"

namespace kamkes {

// DATFIL and OUTFIL of the record must be set. Input errors propagate as InputError.
void runReport(TestRecord& r, RecordSource& data, Report& out, RunObserver* observer = nullptr);

// runReport, where an input error is an end the run chooses: the report so far is the report,
// the error's line goes to err (in the console's encoding) and the exports note it. Returns the
// exit status, kExitOk or kExitFailure.
int runToReport(TestRecord& r, RecordSource& data, Report& out, ExportCollector* collector,
                std::ostream& err, Encoding console);

// What keeps the input from giving an AGS file, known before the report begins: a data file holds
// no identity, and a workbook must have it filled in. The message, empty when nothing does.
std::string agsInputProblem(const RecordSource& data, const std::string& name);

} // namespace kamkes
