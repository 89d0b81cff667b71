// The parameter records and title lines of a test.
#pragma once

#include "input/data_file.h"
#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// Entry at the general records: records 1 to 3 with their defaults and echo.
void readGeneralRecords(TestRecord& r, DataFile& file, Report& out);

// Entry at the title lines: the three title lines (echoed) and records 4 to 8 as the flags demand.
// Returns false when the data file ends where a title line is expected (the end of the data).
bool readTestRecords(TestRecord& r, DataFile& file, Report& out);

} // namespace kamkes
