// Everything after the dialogue: the report title line, the run-wide constants and the loop over
// the tests, on a data file that is open and a report that is ready to be written.
#pragma once

#include "record/run_observer.h"
#include "input/record_source.h"
#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// DATFIL and OUTFIL of the record must be set. Input errors propagate as InputError.
void runReport(TestRecord& r, RecordSource& data, Report& out, RunObserver* observer = nullptr);

} // namespace kamkes
