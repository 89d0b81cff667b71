// The result tables of an evaluated test as PAROUT chooses them, with the peak and end-of-test
// table and the lateral-load iteration line.
#pragma once

#include "record/record.h"
#include "report/report.h"

namespace kamkes {

void writeResultTables(const TestRecord& r, Report& out);

} // namespace kamkes
