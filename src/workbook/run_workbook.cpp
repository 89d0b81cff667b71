/*
 * Builds the run's workbook by appending sheets in a fixed order and noting in a ChartSources the
 * indices of the sheets whose cells the charts read. It then adds a charts sheet, but only when
 * runCharts returns any charts, followed by the closing sheets. Last, it stamps every sheet's
 * printed header and footer.
 */
#include "workbook/run_workbook.h"

#include <filesystem>

#include "export/run_tables.h"
#include "export/set_tables.h"
#include "workbook/run_charts.h"
#include "workbook/xlsx_file.h"

namespace kamkes {
namespace {

// A page header in the spreadsheet's codes: a literal & doubled.
std::string headerText(std::string_view text) {
    // The header codes start with &, so a literal & is doubled: "a&b.dat" becomes "a&&b.dat" and
    // is not read as the code "&b".
    std::string out;
    for (char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

} // namespace

Workbook runWorkbook(const RunExport& run, Lang lang) {
    Workbook wb;
    wb.created = run.provenance.runSeconds;
    wb.createdUtc = run.provenance.runTime;
    // Indices that are never set keep 0.
    ChartSources at;
    // The results at a glance first, the glossary last.
    wb.add(glanceEnvelopeTable(run, lang, WarningWords::Sentences));
    wb.add(glanceTestTable(run, lang, WarningWords::Sentences));
    wb.add(testsTable(run, lang, WarningWords::Sentences));
    // Each index is recorded as it is added, before runCharts, so chart series can name cells of
    // that sheet.
    at.readings = wb.add(readingsTable(run, lang));
    wb.add(setsTable(run, lang));
    wb.add(envelopeTable(run, lang, WarningWords::Sentences));
    if (run.envelope) {
        at.collected = wb.add(collectedTable(*run.envelope, lang));
        ExportTable lines = envelopeLinesTable(*run.envelope, lang);
        // The first column holds the normal stresses, so a table of one column means no envelope
        // had finite parameters; the sheet is then left out and at.lines stays 0.
        if (lines.columns.size() > 1) at.lines = wb.add(std::move(lines)); // a line was fitted
    }
    if (run.envelope && run.envelope->power) wb.add(strengthTable(*run.envelope, lang));
    if (run.envelope && run.envelope->triaxial) wb.add(triaxialTable(*run.envelope, lang));
    // The points and lines of the sets' charts.
    at.setPoints = wb.add(setPointsTable(run, lang));
    if (ExportTable lines = setLinesTable(run, lang); lines.rowCount() > 0) at.setLines = wb.add(std::move(lines));

    // A sheet of charts only, with no table rows: nothing frozen, filtered or printed as titles.
    WorkbookSheet charts;
    charts.table = ExportTable(std::string(label("xlsx.sheet.charts", lang)));
    charts.layout.frozenRows = 0;
    charts.layout.autoFilter = false;
    charts.layout.titleRows = 0;
    charts.layout.chartsAcross = 2;
    charts.charts = runCharts(run, lang, at);
    // It is added after every sheet recorded in `at`, so those indices stay valid.
    if (!charts.charts.empty()) wb.sheets.push_back(std::move(charts));

    wb.add(parametersTable(run, lang));
    wb.add(runTable(run, lang));
    wb.add(glossaryTable(lang));
    // Every printed page names the data file and the sheet, and counts its pages.
    const std::string file = std::filesystem::path(run.provenance.dataFile).filename().string();
    for (auto& sheet : wb.sheets) {
        sheet.layout.header = "&L" + headerText(file) + "&R&A";
        sheet.layout.footer = "&C" + std::string(label("xlsx.page", lang));
    }
    return wb;
}

void writeWorkbook(const std::filesystem::path& path, const RunExport& run, const KeptFiles& kept,
                   Lang lang) {
    writeWorkbookFile(path, runWorkbook(run, lang), kept);
}

} // namespace kamkes
