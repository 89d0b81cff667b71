// The workbook of a run (--xlsx): its sheets, laid out from the same tables as the CSV files and
// from what the report prints besides (the parameters, the strength line, the triaxial table).
#pragma once

#include <filesystem>

#include "export/labels.h"
#include "export/output_file.h"
#include "export/run_export.h"
#include "workbook/workbook.h"

namespace kamkes {

// The sheets in this order: tests, readings, envelope fits, strength line and triaxial table
// (when the report has them), parameters, and about the run (where its files come from, how it
// ended). The run's time stamps the document properties.
Workbook runWorkbook(const RunExport& run, Lang lang);

// The workbook as the new file `path`, sheet names and headers in the language; an existing file
// is never replaced. Throws ExportError.
void writeWorkbook(const std::filesystem::path& path, const RunExport& run, const KeptFiles& kept,
                   Lang lang);

} // namespace kamkes
