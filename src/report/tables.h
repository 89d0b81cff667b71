// The per-reading result tables and the peak and end-of-test table of an evaluated test. Each
// writer puts out the whole table, heading and one row per reading; the rows are laid out from
// the table catalogue (report/table_catalogue.h).
#pragma once

#include "record/record.h"
#include "report/line.h"
#include "report/report.h"
#include "report/table_catalogue.h"

namespace kamkes {

// The row of reading i of a table with one row per reading.
Line readingRow(const ReadingTable& t, const RecordCore& r, int i);

// ÇİZELGE 1: displacements, stresses and stress ratios.
void writeTable1(const RecordCore& r, Report& out);

// ÇİZELGE 2: strains, contact areas, moments and the moment checks.
void writeTable2(const RecordCore& r, Report& out);

// ÇİZELGE 3: measured dial values and the lateral-load values.
void writeTable3(const RecordCore& r, Report& out);

// ÖZET ÇİZELGE: the summary of the other three.
void writeSummaryTable(const RecordCore& r, Report& out);

// ÇİZELGE 4: stresses at the peak and at the end of the test, then the line on the largest
// lateral-load-line iteration count when the test had such iterations.
Line table4Row(const RecordCore& r);
void writeTable4(const RecordCore& r, Report& out);

} // namespace kamkes
