// The table of the specimen sets (src/export/specimen_sets.h, set_fit.h): one row per set, reading
// (peak, end of test) and fit (the pair to design with, the line with cohesion, the line through
// the origin, the power law where the file asks for it). The CSV file sets.csv and the workbook's
// sheet of sets are written from it.
#pragma once

#include "export/export_table.h"
#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// Values are whole (the CSV file keeps every digit of them); in the workbook φ shows 0.1° and c
// 1 kPa (0.1 kPa below 10 kPa). A fit that gives no parameter has empty cells and its reason in
// the note column, never a number made up.
ExportTable setsTable(const RunExport& run, Lang lang);

} // namespace kamkes
