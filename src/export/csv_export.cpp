/*
 * Turns a RunExport into four CSV texts: a line per reading of each test, a line per test at its
 * peak and end-of-test readings, a line per envelope stress definition, and a single run line.
 * Each function writes a header with labels in the chosen language and units appended through
 * withUnit, then one CsvRecord per row. Unfitted or hidden values become empty cells, so every
 * line keeps the header's width.
 */
#include "export/csv_export.h"

#include <string_view>
#include <utility>

#include "envelope/friction_angle.h"
#include "export/csv.h"
#include "export/labels.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

// The stresses at one reading of a test, by model; their units are the result tables'.
constexpr std::string_view kAtReading[] = {"TNSAVE", "SS", "TNSAVP", "SSAVP",
                                           "TNNB",   "SSNB", "AVPRST", "DVOVDU"};

// Writes the reading number, T, the eight kAtReading quantities and the friction angle. These are
// eleven cells that match appendAtReadingHeader one for one, so changing either list means
// changing the other.
void appendAtReading(CsvRecord& rec, const TestSnapshot& t, int i) {
    rec.integer(i).number(t.at("T", i));
    for (const auto q : kAtReading) rec.number(t.at(q, i));
    // The angle of the stress ratio on the true shear plane, as the envelope table has it.
    rec.number(frictionAngle(t.at("SS", i), t.at("TNSAVE", i), t.PI));
}

void appendAtReadingHeader(CsvRecord& rec, std::string_view which, Lang lang) {
    // Column names carry the reading in brackets, so SS becomes SS(IMAXP) or SS(IENDTS).
    std::string w = "(";
    w += which;
    w += ')';
    rec.text(which).text(withUnit("T" + w, quantityUnit("T"), lang));
    for (const auto q : kAtReading) rec.text(withUnit(std::string(q) + w, quantityUnit(q), lang));
    rec.text(withUnit("FI" + w, quantityUnit("FI"), lang));
}

// Empty title lines are skipped, so a title with no text gives an empty cell without stray
// separators.
std::string joinedTitle(const TestSnapshot& t) {
    std::string s;
    for (const auto& line : t.title) {
        if (line.empty()) continue;
        if (!s.empty()) s += " / ";
        s += line;
    }
    return s;
}

} // namespace

std::string_view envelopePlaneName(int column, Lang lang) {
    // The columns cycle through three planes: columns 1 and 4 are the true plane, 2 and 5 the
    // average plane, and 3 and 6 the simple plane.
    switch ((column - 1) % 3) {
    case 0: return label("env.plane.true", lang);
    case 1: return label("env.plane.average", lang);
    default: return label("env.plane.simple", lang);
    }
}

std::string_view envelopeReadingName(int column, Lang lang) {
    // Columns 1 to 3 hold peak readings, and higher columns hold end-of-test readings.
    return label(column <= 3 ? "env.reading.peak" : "env.reading.end", lang);
}

std::string readingsCsv(const RunExport& run, Lang lang) {
    const auto& columns = readingColumns();
    CsvRecord header;
    header.text(label("col.test", lang)).text(label("col.reading", lang));
    for (const auto& c : columns) header.text(withUnit(c.name, c.unit, lang));
    std::string out = header.line();
    for (const auto& t : run.tests) {
        for (int i = 1; i <= t.readings; ++i) {
            CsvRecord rec;
            rec.integer(t.number).integer(i);
            // rows holds reading i at index i-1; a hidden cell still writes an empty field, so the
            // values stay under their headers.
            for (const auto& cell : t.rows[static_cast<std::size_t>(i - 1)]) {
                if (cell.shown) rec.number(cell.value);
                else rec.empty();
            }
            out += rec.line();
        }
    }
    return out;
}

std::string testsCsv(const RunExport& run, Lang lang) {
    CsvRecord header;
    header.text(label("col.test", lang)).text(label("col.title", lang)).text("NRDG");
    appendAtReadingHeader(header, "IMAXP", lang);
    appendAtReadingHeader(header, "IENDTS", lang);
    header.text(label("col.envelopeRow", lang));
    std::string out = header.line();
    for (const auto& t : run.tests) {
        CsvRecord rec;
        rec.integer(t.number).text(joinedTitle(t)).integer(t.readings);
        appendAtReading(rec, t, t.peak);
        appendAtReading(rec, t, t.end);
        // A test whose envelopeRow is zero or less leaves the cell empty.
        if (t.envelopeRow > 0) rec.integer(t.envelopeRow);
        else rec.empty();
        out += rec.line();
    }
    return out;
}

std::string envelopeCsv(const RunExport& run, Lang lang) {
    CsvRecord header;
    header.text(label("col.column", lang)).text(label("col.plane", lang));
    header.text(label("col.readingKind", lang)).text(label("col.testCount", lang));
    for (const char* q : {"PHI", "COFORG", "COHESN", "PHILRG", "COFCOR", "ACONST", "BEXPNT"}) {
        header.text(withUnit(q, quantityUnit(q), lang));
    }
    header.text(label("col.powerCorrelation", lang));
    for (const char* key : {"col.r2Origin", "col.rmseOrigin", "col.r2Linear", "col.rmseLinear",
                            "col.r2Power", "col.rmsePower", "col.warnings"})
        header.text(label(key, lang));
    std::string out = header.line();
    // Without envelope results the text is the header alone.
    if (!run.envelope) return out;
    const EnvelopeSnapshot& e = *run.envelope;
    // fits and diagnostics are indexed by the column number itself, from 1 to ENVCOL.
    for (int j = 1; j <= ENVCOL; ++j) {
        const EnvelopeFits& f = e.fits[j];
        CsvRecord rec;
        rec.integer(j).text(envelopePlaneName(j, lang)).text(envelopeReadingName(j, lang));
        // Every column reports the same test count: the number of envelope rows.
        rec.integer(static_cast<long long>(e.testOfRow.size()));
        if (e.origin) rec.number(f.PHI).number(f.COFORG);
        else rec.empty().empty();
        if (e.linear) rec.number(f.COHESN).number(f.PHILRG).number(f.COFCOR);
        else rec.empty().empty().empty();
        // COFPOW goes under the power-correlation header, which follows BEXPNT.
        if (e.power) rec.number(f.ACONST).number(f.BEXPNT).number(f.COFPOW);
        else rec.empty().empty().empty();
        const EnvelopeDiagnostics& d = e.diagnostics[j];
        // The pairs follow the header's order of r² and RMSE for the origin, linear and power-law
        // fits; an unfitted kind leaves two empty cells.
        for (const auto& [fitted, q] : {std::pair{e.origin, d.origin}, std::pair{e.linear, d.linear},
                                        std::pair{e.power, d.power}}) {
            if (fitted) rec.number(q.r2).number(q.rmse);
            else rec.empty().empty();
        }
        std::string codes;
        for (FitWarning w : d.warnings) {
            if (!codes.empty()) codes += ';';
            codes += fitWarningCode(w);
        }
        rec.text(codes);
        out += rec.line();
    }
    return out;
}

std::string runCsv(const RunExport& run, Lang lang) {
    CsvRecord header;
    for (const char* key : {"col.dataFile", "col.reportFile", "col.version", "col.runTime",
                            "col.iterationLimit", "col.screenedTests", "col.inputError"})
        header.text(label(key, lang));
    const RunProvenance& p = run.provenance;
    const RunNotes& n = run.notes;
    CsvRecord rec;
    rec.text(p.dataFile).text(p.reportFile).text(p.version).text(p.runTime);
    // The iteration-limit cell is 1 when run.stopped holds a test and 0 otherwise; screened tests
    // are joined with semicolons.
    rec.integer(run.stopped ? 1 : 0).text(screenedList(run, ";")).text(n.inputError);
    return header.line() + rec.line();
}

} // namespace kamkes
