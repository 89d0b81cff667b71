#include "workbook/run_workbook.h"

#include "export/run_tables.h"
#include "workbook/xlsx_file.h"

namespace kamkes {

Workbook runWorkbook(const RunExport& run, Lang lang) {
    Workbook wb;
    wb.created = run.provenance.runSeconds;
    wb.createdUtc = run.provenance.runTime;
    wb.sheets.push_back(testsTable(run, lang));
    wb.sheets.push_back(readingsTable(run, lang));
    wb.sheets.push_back(envelopeTable(run, lang));
    if (run.envelope && run.envelope->power) wb.sheets.push_back(strengthTable(*run.envelope, lang));
    if (run.envelope && run.envelope->triaxial) wb.sheets.push_back(triaxialTable(*run.envelope, lang));
    wb.sheets.push_back(parametersTable(run, lang));
    wb.sheets.push_back(runTable(run, lang));
    return wb;
}

void writeWorkbook(const std::filesystem::path& path, const RunExport& run, const KeptFiles& kept,
                   Lang lang) {
    writeWorkbookFile(path, runWorkbook(run, lang), kept);
}

} // namespace kamkes
