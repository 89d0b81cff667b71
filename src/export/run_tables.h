// The tables of a run's results, in the language asked for: the same tables feed the CSV files
// (readings, tests, envelope fits) and the sheets of the workbook (all of them).
#pragma once

#include <string_view>

#include "export/export_table.h"
#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// Every reading of every evaluated test: test and reading number, then every quantity of the
// result tables in report units. A field the report leaves blank at that reading is empty.
ExportTable readingsTable(const RunExport& run, Lang lang);

// One row per evaluated test: its title, the peak and end-of-test readings, the stresses at both
// on the three shear-plane models, AVPRST, DVOVDU and the friction angles.
ExportTable testsTable(const RunExport& run, Lang lang);

// One row per stress definition (column 1 to 6) with the fits the report prints; no rows when
// the envelope analysis did not run.
ExportTable envelopeTable(const RunExport& run, Lang lang);

// One row of where the run's files come from (data file, report, program version, run time in
// UTC) and how it ended (1 when the iteration limit ended it, the tests only screened separated by
// ';', the message of an input error that ended it).
ExportTable runTable(const RunExport& run, Lang lang);

// The parameters of every test (screened tests too) as the echo shows them: as read from the data
// file and after set-up.
ExportTable parametersTable(const RunExport& run, Lang lang);

// The strength line of the power-law envelope (ten normal stresses and their shear strengths).
ExportTable strengthTable(const EnvelopeSnapshot& e, Lang lang);

// The triaxial-equivalence table, one row per collected test.
ExportTable triaxialTable(const EnvelopeSnapshot& e, Lang lang);

// Names of the stress definitions of the envelope columns 1..6 (UTF-8).
std::string_view envelopePlaneName(int column, Lang lang);
std::string_view envelopeReadingName(int column, Lang lang);

} // namespace kamkes
