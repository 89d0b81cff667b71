#include "export/run_tables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "envelope/fit_diagnostics.h"
#include "envelope/friction_angle.h"
#include "export/echo_parameters.h"
#include "export/fit_warning_text.h"
#include "export/identity_fields.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

using Cell = ExportCell;

// The stresses at one reading of a test, by model; their units and decimals are the result tables'.
constexpr std::string_view kAtReading[] = {"TNSAVE", "SS", "TNSAVP", "SSAVP",
                                           "TNNB",   "SSNB", "AVPRST", "DVOVDU"};

void appendAtReading(std::vector<Cell>& row, const TestSnapshot& t, int i) {
    row.push_back(Cell::integerCell(i));
    row.push_back(Cell::numberCell(t.at("T", i), quantityDecimals("T")));
    for (const auto q : kAtReading) row.push_back(Cell::numberCell(t.at(q, i), quantityDecimals(q)));
    // The angle of the stress ratio on the true shear plane, as the envelope table has it.
    row.push_back(Cell::numberCell(frictionAngle(t.at("SS", i), t.at("TNSAVE", i), t.PI), quantityDecimals("FI")));
}

void appendAtReadingHeader(ExportTable& table, std::string_view which, Lang lang) {
    std::string w = "(";
    w += which;
    w += ')';
    table.header(which).header(withUnit("T" + w, quantityUnit("T"), lang));
    for (const auto q : kAtReading) table.header(withUnit(std::string(q) + w, quantityUnit(q), lang));
    table.header(withUnit("FI" + w, quantityUnit("FI"), lang));
}

// A value the report prints only under a condition: the number, or an empty cell.
Cell numberIf(bool shown, float v, int decimals) { return shown ? Cell::numberCell(v, decimals) : Cell::empty(); }

std::string_view groupName(EchoGroup g, Lang lang) {
    switch (g) {
    case EchoGroup::General: return label("xlsx.group.general", lang);
    case EchoGroup::Options: return label("xlsx.group.options", lang);
    case EchoGroup::Test: return label("xlsx.group.test", lang);
    case EchoGroup::Device: return label("xlsx.group.device", lang);
    case EchoGroup::Base: return label("xlsx.group.base", lang);
    case EchoGroup::Specimen: return label("xlsx.group.specimen", lang);
    }
    return {};
}

} // namespace

std::string_view envelopePlaneName(int column, Lang lang) {
    switch ((column - 1) % 3) {
    case 0: return label("env.plane.true", lang);
    case 1: return label("env.plane.average", lang);
    default: return label("env.plane.simple", lang);
    }
}

std::string_view envelopeReadingName(int column, Lang lang) {
    return label(column <= 3 ? "env.reading.peak" : "env.reading.end", lang);
}

ExportTable readingsTable(const RunExport& run, Lang lang) {
    const auto& columns = readingColumns();
    ExportTable table(std::string(label("xlsx.sheet.readings", lang)));
    table.keyColumns = 2;
    table.header(label("col.test", lang)).header(label("col.reading", lang));
    for (const auto& c : columns) table.header(withUnit(c.name, c.unit, lang));
    std::size_t readings = 0;
    for (const auto& t : run.tests) readings += static_cast<std::size_t>(std::max(t.readings, 0));
    table.reserve(readings, readings * (2 + columns.size()));
    for (const auto& t : run.tests) {
        for (int i = 1; i <= t.readings; ++i) {
            table.startRow().integer(t.number).integer(i);
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const ReadingCell cell = t.cells.at(i, k);
                if (cell.shown) table.number(cell.value, columns[k].decimals);
                else table.empty();
            }
        }
    }
    return table;
}

ExportTable testsTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.tests", lang)));
    table.keyColumns = 1;
    table.header(label("col.test", lang)).header(label("col.title", lang));
    for (const SampleField& f : sampleFields()) table.header(withUnit(label(f.key, lang), f.unit, lang));
    table.header("NRDG");
    appendAtReadingHeader(table, "IMAXP", lang);
    appendAtReadingHeader(table, "IENDTS", lang);
    table.header(label("col.envelopeRow", lang));
    for (const auto& t : run.tests) {
        std::vector<Cell> row{Cell::integerCell(t.number), Cell::textCell(joinedTitle(t.title))};
        for (const SampleField& f : sampleFields()) row.push_back(Cell::textCell(t.sample.*(f.member)));
        row.push_back(Cell::integerCell(t.readings));
        appendAtReading(row, t, t.peak);
        appendAtReading(row, t, t.end);
        row.push_back(t.envelopeRow > 0 ? Cell::integerCell(t.envelopeRow) : Cell::empty());
        table.add(std::move(row));
    }
    return table;
}

ExportTable envelopeTable(const RunExport& run, Lang lang, WarningWords words) {
    ExportTable table(std::string(label("xlsx.sheet.envelope", lang)));
    table.keyColumns = 3; // the column, and its plane and reading by name
    table.header(label("col.column", lang)).header(label("col.plane", lang));
    table.header(label("col.readingKind", lang)).header(label("col.testCount", lang));
    for (const char* q : {"PHI", "COFORG", "COHESN", "PHILRG", "COFCOR", "ACONST", "BEXPNT"}) {
        table.header(withUnit(q, quantityUnit(q), lang));
    }
    table.header(label("col.powerCorrelation", lang));
    for (const char* key : {"col.r2Origin", "col.rmseOrigin", "col.r2Linear", "col.rmseLinear",
                            "col.r2Power", "col.rmsePower", "col.warnings"}) {
        table.header(label(key, lang));
    }
    if (!run.envelope) return table;
    const EnvelopeSnapshot& e = *run.envelope;
    const auto fitted = [](bool shown, float v, const char* q) {
        return numberIf(shown, v, quantityDecimals(q));
    };
    for (int j = 1; j <= ENVCOL; ++j) {
        const EnvelopeFits& f = e.fits[j];
        std::vector<Cell> row{Cell::integerCell(j), Cell::textCell(envelopePlaneName(j, lang)),
                              Cell::textCell(envelopeReadingName(j, lang)),
                              Cell::integerCell(static_cast<int>(e.testOfRow.size())),
                              fitted(e.origin, f.PHI, "PHI"), fitted(e.origin, f.COFORG, "COFORG"),
                              fitted(e.linear, f.COHESN, "COHESN"), fitted(e.linear, f.PHILRG, "PHILRG"),
                              fitted(e.linear, f.COFCOR, "COFCOR"), fitted(e.power, f.ACONST, "ACONST"),
                              fitted(e.power, f.BEXPNT, "BEXPNT"), fitted(e.power, f.COFPOW, "COFCOR")};
        const EnvelopeDiagnostics& d = e.diagnostics[j];
        for (const auto& [shown, q] : {std::pair{e.origin, d.origin}, std::pair{e.linear, d.linear},
                                       std::pair{e.power, d.power}}) {
            row.push_back(numberIf(shown, q.r2, kR2Decimals));
            row.push_back(numberIf(shown, q.rmse, kRmseDecimals));
        }
        std::string warnings;
        for (FitWarning w : d.warnings) {
            if (words == WarningWords::Codes) {
                if (!warnings.empty()) warnings += ';';
                warnings += fitWarningCode(w);
            } else {
                if (!warnings.empty()) warnings += "; ";
                warnings += fitWarningText(w, lang);
            }
        }
        row.push_back(Cell::textCell(warnings));
        table.add(std::move(row));
    }
    return table;
}

ExportTable runTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.about", lang)));
    for (const char* key : {"col.dataFile", "col.reportFile", "col.version", "col.runTime",
                            "col.iterationLimit", "col.screenedTests", "col.inputError"}) {
        table.header(label(key, lang));
    }
    for (const ProjectField& f : projectFields()) table.header(label(f.key, lang));
    const RunProvenance& p = run.provenance;
    const RunNotes& n = run.notes;
    std::vector<Cell> row{Cell::textCell(p.dataFile), Cell::textCell(p.reportFile), Cell::textCell(p.version),
                          Cell::textCell(p.runTime), Cell::integerCell(run.stopped ? 1 : 0),
                          Cell::textCell(screenedList(run, ";")), Cell::textCell(n.inputError)};
    for (const ProjectField& f : projectFields()) row.push_back(Cell::textCell(run.project.*(f.member)));
    table.add(std::move(row));
    return table;
}

ExportTable parametersTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.parameters", lang)));
    table.keyColumns = 3; // the test, and the parameter with its record
    table.header(label("col.test", lang)).header(label("col.paramGroup", lang));
    table.header(label("col.paramName", lang)).header(label("col.unit", lang));
    table.header(label("col.asRead", lang)).header(label("col.afterSetUp", lang));
    const auto& params = echoParameters();
    for (const auto& p : run.parameters) {
        if (p.setUp.size() != params.size()) continue; // the run ended before its set-up
        for (std::size_t k = 0; k < params.size(); ++k) {
            if (!p.shown[k]) continue;
            const EchoParameter& e = params[k];
            table.add({Cell::integerCell(p.number), Cell::textCell(groupName(e.group, lang)),
                       Cell::textCell(e.name), Cell::textCell(unitLabel(e.unit, lang)),
                       numberIf(p.fromFile[k], p.read[k], e.decimals),
                       Cell::numberCell(p.setUp[k], e.decimals)});
        }
    }
    return table;
}

ExportTable collectedTable(const EnvelopeSnapshot& e, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.collected", lang)));
    table.keyColumns = 1;
    table.header(label("col.test", lang));
    for (const CollectedColumn& c : collectedColumns()) table.header(withUnit(c.quantity, c.unit, lang));
    EnvelopeData d; // the collected values where the catalogue finds them
    d.SIGTST = e.SIGTST;
    d.TAUTST = e.TAUTST;
    d.DVDUPK = e.DVDUPK;
    d.DVDUEN = e.DVDUEN;
    d.FIPEAK = e.FIPEAK;
    d.FIEND = e.FIEND;
    for (std::size_t i = 1; i <= e.testOfRow.size(); ++i) {
        table.startRow().integer(e.testOfRow[i - 1]);
        for (const CollectedColumn& c : collectedColumns()) {
            table.number(collectedValue(c, d, static_cast<int>(i)), c.format.decimals);
        }
    }
    return table;
}

ExportTable strengthTable(const EnvelopeSnapshot& e, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.strength", lang)));
    table.header(withUnit("SIG", valueField("strength.SIGVAL").unit, lang))
        .header(withUnit("TAUF", valueField("strength.TAUFVL").unit, lang));
    const int sig = valueField("strength.SIGVAL").format.decimals;
    const int tau = valueField("strength.TAUFVL").format.decimals;
    for (int k = 1; k <= 10; ++k) table.add({Cell::numberCell(e.SIGVAL[k], sig), Cell::numberCell(e.TAUFVL[k], tau)});
    return table;
}

ExportTable triaxialTable(const EnvelopeSnapshot& e, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.triaxial", lang)));
    table.keyColumns = 1;
    table.header(label("col.test", lang));
    if (e.origin) {
        table.header(withUnit(label("col.meanStressOrigin", lang), triaxialColumn("SMEANO").unit, lang));
        table.header(withUnit(label("col.confiningOrigin", lang), triaxialColumn("CNFPRO").unit, lang));
    }
    if (e.linear) {
        table.header(withUnit(label("col.meanStressCohesion", lang), triaxialColumn("SMEANC").unit, lang));
        table.header(withUnit(label("col.confiningCohesion", lang), triaxialColumn("CNFPRC").unit, lang));
    }
    for (std::size_t i = 1; i <= e.testOfRow.size(); ++i) {
        std::vector<Cell> row{Cell::integerCell(e.testOfRow[i - 1])};
        if (e.origin) {
            row.push_back(Cell::numberCell(e.SMEANO[i], triaxialColumn("SMEANO").format.decimals));
            row.push_back(Cell::numberCell(e.CNFPRO[i], triaxialColumn("CNFPRO").format.decimals));
        }
        if (e.linear) {
            row.push_back(Cell::numberCell(e.SMEANC[i], triaxialColumn("SMEANC").format.decimals));
            row.push_back(Cell::numberCell(e.CNFPRC[i], triaxialColumn("CNFPRC").format.decimals));
        }
        table.add(std::move(row));
    }
    return table;
}

} // namespace kamkes
