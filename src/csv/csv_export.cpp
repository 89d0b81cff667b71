/*
 * Each CSV file is the csvText of one export table built from the run in the chosen language.
 * csvFiles pairs the five texts with their fixed names, and writeCsvFiles hands them, with the
 * files to keep, to the export folder writer.
 */
#include "csv/csv_export.h"

#include "csv/csv.h"
#include "export/export_names.h"
#include "export/run_tables.h"
#include "export/set_tables.h"

namespace kamkes {

std::string readingsCsv(const RunExport& run, Lang lang) { return csvText(readingsTable(run, lang)); }

std::string testsCsv(const RunExport& run, Lang lang) { return csvText(testsTable(run, lang)); }

std::string envelopeCsv(const RunExport& run, Lang lang) { return csvText(envelopeTable(run, lang)); }

std::string runCsv(const RunExport& run, Lang lang) { return csvText(runTable(run, lang)); }

std::string setsCsv(const RunExport& run, Lang lang) { return csvText(setsTable(run, lang)); }

NamedFiles csvFiles(const RunExport& run, Lang lang) {
    return {{kReadingsCsvName, readingsCsv(run, lang)},
            {kTestsCsvName, testsCsv(run, lang)},
            {kEnvelopeCsvName, envelopeCsv(run, lang)},
            {kRunCsvName, runCsv(run, lang)},
            {kSetsCsvName, setsCsv(run, lang)}};
}

// All five texts are built in memory before the folder writer is called.
void writeCsvFiles(const std::filesystem::path& dir, const RunExport& run, const KeptFiles& kept,
                   Lang lang) {
    writeExportFolder(dir, ExportKind::Csv, csvFiles(run, lang), kept);
}

} // namespace kamkes
