#include "csv/csv_export.h"

#include "csv/csv.h"
#include "export/run_tables.h"

namespace kamkes {

std::string readingsCsv(const RunExport& run, Lang lang) { return csvText(readingsTable(run, lang)); }

std::string testsCsv(const RunExport& run, Lang lang) { return csvText(testsTable(run, lang)); }

std::string envelopeCsv(const RunExport& run, Lang lang) { return csvText(envelopeTable(run, lang)); }

std::string runCsv(const RunExport& run, Lang lang) { return csvText(runTable(run, lang)); }

} // namespace kamkes
