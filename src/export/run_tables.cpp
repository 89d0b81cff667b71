/*
 * Builds the spreadsheet-style tables of a run from a RunExport: glossary, at-a-glance envelopes
 * and tests, readings, tests, envelope, run, parameters, collected stresses, strength line and
 * triaxial columns. Each builder first adds its headers in the chosen language and then rows whose
 * cells must follow those headers one for one. keyColumns marks how many leading columns identify
 * a row. Decimals and units come from the report's catalogue, so a value is shown as the printed
 * tables show it. The warning columns carry codes only when WarningWords asks for them.
 */
#include "export/run_tables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "envelope/fit_diagnostics.h"
#include "envelope/friction_angle.h"
#include "export/at_a_glance.h"
#include "export/echo_parameters.h"
#include "export/fit_warning_text.h"
#include "export/identity_fields.h"
#include "export/glossary.h"
#include "export/set_text.h"
#include "export/specimen_sets.h"
#include "export/shear_test_doubt_text.h"
#include "report/field.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

using Cell = ExportCell;

// The stresses at one reading of a test, by model; their units and decimals are the result tables'.
constexpr std::string_view kAtReading[] = {"TNSAVE", "SS", "TNSAVP", "SSAVP",
                                           "TNNB",   "SSNB", "AVPRST", "DVOVDU"};

// Adds eleven cells: the reading number, T, the eight stresses of kAtReading and the friction
// angle. This must stay in step with appendAtReadingHeader.
void appendAtReading(std::vector<Cell>& row, const TestSnapshot& t, int i) {
    row.push_back(Cell::integerCell(i));
    row.push_back(Cell::numberCell(t.at("T", i), quantityDecimals("T")));
    for (const auto q : kAtReading) row.push_back(Cell::numberCell(t.at(q, i), quantityDecimals(q)));
    // The angle of the stress ratio on the true shear plane, as the envelope table has it.
    row.push_back(Cell::numberCell(frictionAngle(t.at("SS", i), t.at("TNSAVE", i), t.PI), quantityDecimals("FI")));
}

// Adds the same eleven headers, with the reading's name as the first header and as a suffix on the
// rest, for example "T(IMAXP)".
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

// An unlisted group gives an empty name.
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

// The warnings of an envelope fit (or of a stress definition): codes and sentences, the asterisks
// of the report last.
std::string warningCodes(const std::vector<FoundWarning>& warnings, bool asterisks) {
    std::string codes;
    // Codes are joined by ';' without spaces, for example "code1;code2;asterisks".
    const auto add = [&codes](std::string_view code) {
        if (!codes.empty()) codes += ';';
        codes += code;
    };
    for (const FoundWarning& w : warnings) add(fitWarningCode(w.warning));
    if (asterisks) add("asterisks");
    return codes;
}

// Sentences are joined by "; ", and the asterisk sentence comes last. testOfRow lets a warning
// name tests instead of rows.
std::string warningTexts(const std::vector<FoundWarning>& warnings,
                         const std::vector<std::string_view>& asterisks,
                         const std::vector<int>& testOfRow, Lang lang) {
    std::string texts;
    const auto add = [&texts](const std::string& text) {
        if (!texts.empty()) texts += "; ";
        texts += text;
    };
    for (const FoundWarning& w : warnings) add(fitWarningText(w, testOfRow, lang));
    if (!asterisks.empty()) add(envelopeAsteriskText(asterisks, lang));
    return texts;
}

// The warnings columns of a table: the codes (where asked) and the sentences.
void warningHeaders(ExportTable& table, Lang lang, WarningWords words) {
    // Must match appendWarnings, which adds the codes cell under the same condition.
    if (words == WarningWords::CodesAndSentences) table.header(label("col.warningCodes", lang));
    table.header(label("col.warnings", lang));
}

void appendWarnings(std::vector<Cell>& row, WarningWords words, std::string codes, std::string texts) {
    if (words == WarningWords::CodesAndSentences) row.push_back(Cell::textCell(std::move(codes)));
    row.push_back(Cell::textCell(std::move(texts)));
}

// The warnings of a file-wide envelope with the one of a file of several specimen sets.
std::string withSeveralSets(std::string warnings, std::string_view sep, const std::string& several) {
    // With no several-sets text the warnings pass unchanged. Warnings "a" and several-sets text
    // "X" with "; " give "a; X", and empty warnings give "X".
    if (several.empty()) return warnings;
    if (!warnings.empty()) warnings += sep;
    return warnings + several;
}

std::string envelopeWarningCodes(const EnvelopeDiagnostics& d) { return warningCodes(d.warnings, !d.asterisks.empty()); }

std::string envelopeWarningTexts(const EnvelopeDiagnostics& d, const std::vector<int>& testOfRow, Lang lang) {
    return warningTexts(d.warnings, d.asterisks, testOfRow, lang);
}

std::string_view modeName(GlanceMode m, Lang lang) {
    switch (m) {
    case GlanceMode::Evaluated: return label("html.mode.evaluated", lang);
    case GlanceMode::Screened: return label("html.mode.checked", lang);
    case GlanceMode::Stopped: return label("html.mode.stopped", lang);
    }
    return {};
}

} // namespace

// Codes are joined by ';'.
std::string testWarningCodes(const std::vector<TestDoubt>& doubts) {
    std::string codes;
    for (const TestDoubt& d : doubts) {
        if (!codes.empty()) codes += ';';
        codes += testDoubtCode(d);
    }
    return codes;
}

// Texts are joined by a single space, since each doubt's text stands on its own.
std::string testWarningTexts(const std::vector<TestDoubt>& doubts, Lang lang) {
    std::string texts;
    for (const TestDoubt& d : doubts) {
        if (!texts.empty()) texts += ' ';
        texts += testDoubtText(d, lang);
    }
    return texts;
}

ExportTable glossaryTable(Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.glossary", lang)));
    table.keyColumns = 1;
    for (const char* key : {"col.name", "col.unit", "col.meaning", "col.sign"}) table.header(label(key, lang));
    // Glossary entries fill all four columns.
    for (const GlossaryEntry& g : glossary(lang)) {
        table.add({Cell::textCell(g.name), Cell::textCell(unitLabel(g.unit, lang)),
                   Cell::textCell(g.meaning), Cell::textCell(g.sign)});
    }
    // Notes follow the entries, with the unit and sign cells left empty.
    for (const GlossaryNote& n : glossaryNotes(lang)) {
        table.add({Cell::textCell(n.title), Cell::empty(), Cell::textCell(n.text), Cell::empty()});
    }
    return table;
}

// The headers are written even when no envelope analysis ran, so that case gives a table with
// headers only.
ExportTable glanceEnvelopeTable(const RunExport& run, Lang lang, WarningWords words) {
    ExportTable table(std::string(label("xlsx.sheet.glanceEnvelopes", lang)));
    table.keyColumns = 4; // the column, its plane and reading, and the envelope by name
    table.header(label("col.column", lang)).header(label("col.plane", lang));
    table.header(label("col.readingKind", lang)).header(label("col.envelope", lang));
    table.header(withUnit("c", "kPa", lang)).header(withUnit("φ", "der", lang));
    table.header("A").header("B").header("r").header("n").header("r²").header(withUnit("RMSE", "kPa", lang));
    warningHeaders(table, lang, words);
    if (!run.envelope) return table;
    const std::vector<int>& testOfRow = run.envelope->testOfRow;
    for (const GlanceFit& g : atAGlance(run).envelopes) {
        const char* kind = g.kind == EnvelopeKind::Origin ? "html.env.origin"
                           : g.kind == EnvelopeKind::Linear ? "html.env.linear" : "html.env.power";
        std::vector<Cell> row{Cell::integerCell(g.column), Cell::textCell(envelopePlaneName(g.column, lang)),
                              Cell::textCell(envelopeReadingName(g.column, lang)), Cell::textCell(label(kind, lang))};
        // Decimals are taken from the first definition's fit-line format.
        const auto d = [](const char* key) { return fitLine(key).first.decimals; };
        // Each kind fills the five cells c, φ, A, B and r, leaving blank those it has no value
        // for. The origin fit's a is φ, the linear fit gives c and φ, and the power fit gives A
        // and B.
        switch (g.kind) {
        case EnvelopeKind::Origin:
            row.insert(row.end(), {Cell::empty(), Cell::numberCell(g.a, d("origin.PHI")), Cell::empty(),
                                   Cell::empty(), Cell::numberCell(g.r, d("origin.COFORG"))});
            break;
        case EnvelopeKind::Linear:
            row.insert(row.end(), {Cell::numberCell(g.a, d("linear.COHESN")), Cell::numberCell(g.b, d("linear.PHILRG")),
                                   Cell::empty(), Cell::empty(), Cell::numberCell(g.r, d("linear.COFCOR"))});
            break;
        case EnvelopeKind::Power:
            row.insert(row.end(), {Cell::empty(), Cell::empty(), Cell::numberCell(g.a, d("power.ACONST")),
                                   Cell::numberCell(g.b, d("power.BEXPNT")), Cell::numberCell(g.r, d("power.COFCOR"))});
            break;
        }
        row.push_back(Cell::integerCell(g.quality.n));
        row.push_back(Cell::numberCell(g.quality.r2, kR2Decimals));
        row.push_back(Cell::numberCell(g.quality.rmse, kRmseDecimals));
        appendWarnings(row, words, warningCodes(g.warnings, !g.asterisks.empty()),
                       warningTexts(g.warnings, g.asterisks, testOfRow, lang));
        table.add(std::move(row));
    }
    return table;
}

// One row per test listed by atAGlance, whatever its processing mode.
ExportTable glanceTestTable(const RunExport& run, Lang lang, WarningWords words) {
    ExportTable table(std::string(label("xlsx.sheet.glanceTests", lang)));
    table.keyColumns = 1;
    table.header(label("col.test", lang)).header(label("col.processing", lang)).header("NRDG").header("IMAXP");
    for (const char* q : {"T", "TNSAVE", "SS", "FI", "UBAR", "DVOVDU"}) table.header(withUnit(q, quantityUnit(q), lang));
    warningHeaders(table, lang, words);
    for (const GlanceTest& g : atAGlance(run).tests) {
        std::vector<Cell> row{Cell::integerCell(g.number), Cell::textCell(modeName(g.mode, lang)),
                              Cell::integerCell(g.readings)};
        if (g.mode == GlanceMode::Evaluated) {
            row.push_back(Cell::integerCell(g.peak));
            const std::pair<const char*, float> values[] = {{"T", g.T},       {"TNSAVE", g.TNSAVE},
                                                            {"SS", g.SS},     {"FI", g.FI},
                                                            {"UBAR", g.UBAR}, {"DVOVDU", g.DVOVDU}};
            for (const auto& [q, v] : values) row.push_back(Cell::numberCell(v, quantityDecimals(q)));
        } else {
            // Tests not evaluated get seven empty cells, for IMAXP and the six quantities, so the
            // warnings stay under their headers.
            row.insert(row.end(), 7, Cell::empty());
        }
        appendWarnings(row, words, testWarningCodes(g.doubts), testWarningTexts(g.doubts, lang));
        table.add(std::move(row));
    }
    return table;
}

std::string_view envelopePlaneName(int column, Lang lang) {
    // Definitions cycle through the three planes: 1 and 4 give the true plane, 2 and 5 the average
    // plane, 3 and 6 the simple plane.
    switch ((column - 1) % 3) {
    case 0: return label("env.plane.true", lang);
    case 1: return label("env.plane.average", lang);
    default: return label("env.plane.simple", lang);
    }
}

std::string_view envelopeReadingName(int column, Lang lang) {
    // Definitions 1 to 3 are at the peak and 4 to 6 at the end of test.
    return label(column <= 3 ? "env.reading.peak" : "env.reading.end", lang);
}

ExportTable readingsTable(const RunExport& run, Lang lang) {
    const auto& columns = readingColumns();
    ExportTable table(std::string(label("xlsx.sheet.readings", lang)));
    table.keyColumns = 2;
    table.header(label("col.test", lang)).header(label("col.reading", lang));
    for (const auto& c : columns) table.header(withUnit(c.name, c.unit, lang));
    std::size_t readings = 0;
    // Counts every reading of every test, so rows and cells (two key cells plus one per column)
    // can be reserved at once.
    for (const auto& t : run.tests) readings += static_cast<std::size_t>(std::max(t.readings, 0));
    table.reserve(readings, readings * (2 + columns.size()));
    for (const auto& t : run.tests) {
        for (int i = 1; i <= t.readings; ++i) {
            table.startRow().integer(t.number).integer(i);
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const ReadingCell cell = t.cells.at(i, k);
                // A cell the report leaves blank becomes an empty cell rather than its stored
                // value.
                if (cell.shown) table.number(cell.value, columns[k].decimals);
                else table.empty();
            }
        }
    }
    return table;
}

ExportTable testsTable(const RunExport& run, Lang lang, WarningWords words) {
    ExportTable table(std::string(label("xlsx.sheet.tests", lang)));
    table.keyColumns = 1;
    table.header(label("col.test", lang)).header(label("col.title", lang));
    for (const SampleField& f : sampleFields()) table.header(withUnit(label(f.key, lang), f.unit, lang));
    table.header("NRDG");
    appendAtReadingHeader(table, "IMAXP", lang);
    appendAtReadingHeader(table, "IENDTS", lang);
    table.header(label("col.envelopeRow", lang));
    warningHeaders(table, lang, words);
    // Each row follows the headers: number, title, sample fields, NRDG, eleven cells at IMAXP,
    // eleven at IENDTS, the envelope row and the warnings.
    for (const auto& t : run.tests) {
        std::vector<Cell> row{Cell::integerCell(t.number), Cell::textCell(joinedTitle(t.title))};
        for (const SampleField& f : sampleFields()) row.push_back(Cell::textCell(t.sample.*(f.member)));
        row.push_back(Cell::integerCell(t.readings));
        appendAtReading(row, t, t.peak);
        appendAtReading(row, t, t.end);
        // A test whose stresses were not collected has envelopeRow 0 and gets an empty cell.
        row.push_back(t.envelopeRow > 0 ? Cell::integerCell(t.envelopeRow) : Cell::empty());
        appendWarnings(row, words, testWarningCodes(t.doubts), testWarningTexts(t.doubts, lang));
        table.add(std::move(row));
    }
    return table;
}

ExportTable envelopeTable(const RunExport& run, Lang lang, WarningWords words) {
    ExportTable table(std::string(label("xlsx.sheet.envelope", lang)));
    table.keyColumns = 3; // the column, and its plane and reading by name
    table.header(label("col.column", lang)).header(label("col.plane", lang));
    table.header(label("col.readingKind", lang)).header(label("col.scope", lang)).header(label("col.testCount", lang));
    for (const char* q : {"PHI", "COFORG", "COHESN", "PHILRG", "COFCOR", "ACONST", "BEXPNT"}) {
        table.header(withUnit(q, quantityUnit(q), lang));
    }
    table.header(label("col.powerCorrelation", lang));
    for (const char* key : {"col.r2Origin", "col.rmseOrigin", "col.r2Linear", "col.rmseLinear",
                            "col.r2Power", "col.rmsePower"}) {
        table.header(label(key, lang));
    }
    warningHeaders(table, lang, words);
    if (!run.envelope) return table;
    const EnvelopeSnapshot& e = *run.envelope;
    const std::string several = severalSetsWarning(setsInFileEnvelope(run), lang);
    // Values of an envelope the report does not print are left blank.
    const auto fitted = [](bool shown, float v, const char* q) {
        return numberIf(shown, v, quantityDecimals(q));
    };
    // One row per stress definition. The test count is the number of collected rows.
    for (int j = 1; j <= ENVCOL; ++j) {
        const EnvelopeFits& f = e.fits[j];
        std::vector<Cell> row{Cell::integerCell(j), Cell::textCell(envelopePlaneName(j, lang)),
                              Cell::textCell(envelopeReadingName(j, lang)), Cell::textCell(label("env.set.allOfFile", lang)),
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
        // The code "several-sets" is added only when the several-sets sentence is not empty, so
        // codes and sentences agree.
        appendWarnings(row, words, withSeveralSets(envelopeWarningCodes(d), ";", several.empty() ? "" : "several-sets"),
                       withSeveralSets(envelopeWarningTexts(d, e.testOfRow, lang), "; ", several));
        table.add(std::move(row));
    }
    return table;
}

// A single row. The iteration-limit cell is 1 when a test was stopped and 0 otherwise.
ExportTable runTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.about", lang)));
    for (const char* key : {"col.dataFile", "col.reportFile", "col.version", "col.runTime",
                            "col.iterationLimit", "col.screenedTests", "col.inputError"}) {
        table.header(label(key, lang));
    }
    // The project's provenance; the signed report's head is the page's.
    for (const ProjectField& f : projectFields()) {
        // Only project fields marked as provenance are included; the row uses the same filter, so
        // cells match headers.
        if (f.provenance) table.header(label(f.key, lang));
    }
    const RunProvenance& p = run.provenance;
    const RunNotes& n = run.notes;
    std::vector<Cell> row{Cell::textCell(p.dataFile), Cell::textCell(p.reportFile), Cell::textCell(p.version),
                          Cell::textCell(p.runTime), Cell::integerCell(run.stopped ? 1 : 0),
                          Cell::textCell(screenedList(run, ";")), Cell::textCell(n.inputError)};
    for (const ProjectField& f : projectFields()) {
        if (f.provenance) row.push_back(Cell::textCell(run.project.*(f.member)));
    }
    table.add(std::move(row));
    return table;
}

// None gives an empty text, so an unchanged parameter leaves the cell blank.
std::string_view stageName(ParameterStage s, Lang lang) {
    switch (s) {
    case ParameterStage::None: return {};
    case ParameterStage::BaseCorrection: return label("col.stage.baseCorrection", lang);
    case ParameterStage::LoadLines: return label("col.stage.loadLines", lang);
    case ParameterStage::Readings: return label("col.stage.readings", lang);
    }
    return {};
}

// The display decimals of a parameter: those that show its value, as the page shows it (a value
// that rounds to zero with the echo's decimals is shown with more, up to six).
namespace {
// A negative answer from decimalsShowing is taken as six decimals.
int showing(float v, int d) {
    const int shows = decimalsShowing(v, d);
    return shows < 0 ? 6 : shows;
}
} // namespace

ExportTable parametersTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.parameters", lang)));
    table.keyColumns = 3; // the test, and the parameter with its record
    table.header(label("col.test", lang)).header(label("col.paramGroup", lang));
    table.header(label("col.paramName", lang)).header(label("col.unit", lang));
    table.header(label("col.asRead", lang)).header(label("col.afterSetUp", lang));
    table.header(label("col.used", lang)).header(label("col.changedAt", lang));
    const auto& params = echoParameters();
    for (const auto& p : run.parameters) {
        // Only shown parameters get a row. The as-read value is blank when it was not in the data
        // file, and the used value is blank when the test was not evaluated.
        if (p.setUp.size() != params.size()) continue; // the run ended before its set-up
        for (std::size_t k = 0; k < params.size(); ++k) {
            if (!p.shown[k]) continue;
            const EchoParameter& e = params[k];
            table.add({Cell::integerCell(p.number), Cell::textCell(groupName(e.group, lang)),
                       Cell::textCell(e.name), Cell::textCell(unitLabel(e.unit, lang)),
                       numberIf(p.fromFile[k], p.read[k], showing(p.read[k], shownDecimals(e, p.read[k], true))),
                       Cell::numberCell(p.setUp[k], showing(p.setUp[k], shownDecimals(e, p.setUp[k], false))),
                       numberIf(p.evaluated(), p.evaluated() ? p.used[k] : 0.0f,
                                p.evaluated() ? showing(p.used[k], shownDecimals(e, p.used[k], false)) : 0),
                       Cell::textCell(stageName(p.changedAt(k), lang))});
        }
    }
    return table;
}

// collectedValue reads an EnvelopeData, so the snapshot's collected arrays are copied into one
// first.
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
    // Rows are 1-based in the arrays, while testOfRow is 0-based.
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
    // Ten points at indices 1 to 10; index 0 is not shown.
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
    // Columns appear only for the fits printed, with the same conditions as the headers so each
    // row lines up.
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
