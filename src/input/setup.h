// Set-up of a test before its readings: angles, projections, specimen and load-line coordinates,
// rod data, the moving part (SPCSET), the base correction of a shortened in-situ wedge, and the
// parameter echo at its fixed points.
#pragma once

#include "input/data_file.h"
#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// Sets up the test whose records were just read. The file is only named in error messages (the
// test count and the readings count are checked here).
void setUpTest(TestRecord& r, const DataFile& file, Report& out);

} // namespace kamkes
