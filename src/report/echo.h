// The report's title line and the echo of every test's parameters and set-up values.
#pragma once

#include <string>

#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// The report title line with the two file names (once, after the output file is created).
void writeTitleLine(const RecordCore& r, Report& out);
// General values of records 1 to 3 as read.
void writeGeneralEcho(const RecordCore& r, Report& out);
// Option codes and the defaulted values, and the other dial constants.
void writeOptionEcho(const RecordCore& r, Report& out);
// The four empty lines before a test's title lines, then the first `count` title lines as read.
void writeTitleEcho(const RecordCore& r, int count, Report& out);
// The test parameters (two forms, by WQ).
void writeTestEcho(const RecordCore& r, Report& out);
// The lateral-load device, the base correction and the specimen values, as far as they apply.
void writeDerivedEcho(const RecordCore& r, Report& out);

} // namespace kamkes
