// The spreadsheet files of a run, as text: every reading, every test, the envelope fits, the run,
// the specimen sets.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "export/export_folder.h"
#include "export/labels.h"
#include "export/run_export.h"
#include "export/run_tables.h"

namespace kamkes {

// readings.csv: one record per reading of every evaluated test: test and reading number, then
// every quantity of the result tables in report units. A field the report leaves blank at that
// reading (no gauge reading, no lateral load) is empty.
std::string readingsCsv(const RunExport& run, Lang lang = Lang::Tr);

// tests.csv: one record per evaluated test: its title, the peak and end-of-test readings, the
// stresses at both on the three shear-plane models, DVOVDU, AVPRST and the friction angles.
std::string testsCsv(const RunExport& run, Lang lang = Lang::Tr);

// envelope.csv: one record per stress definition (column 1 to 6) with the fits the report
// prints, then r² and RMSE (kPa) of each fitted envelope and the codes of the fit warnings
// (separated by ';'); only the header when the envelope analysis did not run.
std::string envelopeCsv(const RunExport& run, Lang lang = Lang::Tr);

// run.csv: one record of where the run's files come from (data file, report, program version,
// run time in UTC) and how it ended (1 when the iteration limit ended it, the tests only screened
// separated by ';', the message of an input error that ended it).
std::string runCsv(const RunExport& run, Lang lang = Lang::Tr);

// sets.csv: one record per specimen set, reading (peak, end of test) and fit (the pair to design
// with, the line with cohesion, the line through the origin, the power law where the file asks
// for it), every value whole (src/export/set_tables.h).
std::string setsCsv(const RunExport& run, Lang lang = Lang::Tr);

// The five files above, by name.
NamedFiles csvFiles(const RunExport& run, Lang lang);

// readings.csv, tests.csv, envelope.csv, run.csv and sets.csv in the folder, headers in the language.
// Throws ExportError.
void writeCsvFiles(const std::filesystem::path& dir, const RunExport& run, const KeptFiles& kept,
                   Lang lang = Lang::Tr);

} // namespace kamkes
