#include "export/csv_export.h"

#include <cmath>
#include <string_view>

#include "export/csv.h"
#include "export/reading_columns.h"

namespace kamkes {
namespace {

std::string withUnit(std::string_view name, std::string_view unit) {
    std::string h(name);
    if (!unit.empty()) h += " (" + std::string(unit) + ")";
    return h;
}

// The stresses at one reading of a test, in the order of "ÇİZELGE 4" by model.
constexpr std::string_view kAtReading[][2] = {
    {"TNSAVE", "kPa"}, {"SS", "kPa"},     {"TNSAVP", "kPa"}, {"SSAVP", "kPa"},
    {"TNNB", "kPa"},   {"SSNB", "kPa"},   {"AVPRST", "kPa"}, {"DVOVDU", "oran"},
};

// Angle of the stress ratio on the true shear plane, in degrees, as the envelope table has it.
float frictionAngle(const TestSnapshot& t, int i) {
    return std::atan(t.at("SS", i) / t.at("TNSAVE", i)) * 180.0f / t.PI;
}

void appendAtReading(CsvRecord& rec, const TestSnapshot& t, int i) {
    rec.integer(i).number(t.at("T", i));
    for (const auto& q : kAtReading) rec.number(t.at(q[0], i));
    rec.number(frictionAngle(t, i));
}

void appendAtReadingHeader(CsvRecord& rec, std::string_view which) {
    std::string w = "(";
    w += which;
    w += ')';
    rec.text(which).text(withUnit("T" + w, "dak"));
    for (const auto& q : kAtReading) rec.text(withUnit(std::string(q[0]) + w, q[1]));
    rec.text(withUnit("FI" + w, "der"));
}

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

const char* envelopePlaneName(int column) {
    switch ((column - 1) % 3) {
    case 0: return "GERÇEK KESME DÜZLEMİ (TNSAVE, SS)";
    case 1: return "ORTALAMA KESME DÜZLEMİ (TNSAVP, SSAVP)";
    default: return "BASİT ANALİZ (TNNB, SSNB)";
    }
}

const char* envelopeReadingName(int column) {
    return column <= 3 ? "EN YÜKSEK DAYANIM (IMAXP)" : "DENEY SONU (IENDTS)";
}

std::string readingsCsv(const RunExport& run) {
    const auto& columns = readingColumns();
    CsvRecord header;
    header.text("DENEY NO").text("OKUMA NO");
    for (const auto& c : columns) header.text(withUnit(c.name, c.unit));
    std::string out = header.line();
    for (const auto& t : run.tests) {
        for (int i = 1; i <= t.readings; ++i) {
            CsvRecord rec;
            rec.integer(t.number).integer(i);
            for (const auto& cell : t.rows[static_cast<std::size_t>(i - 1)]) {
                if (cell.shown) rec.number(cell.value);
                else rec.empty();
            }
            out += rec.line();
        }
    }
    return out;
}

std::string testsCsv(const RunExport& run) {
    CsvRecord header;
    header.text("DENEY NO").text("BAŞLIK").text("NRDG");
    appendAtReadingHeader(header, "IMAXP");
    appendAtReadingHeader(header, "IENDTS");
    header.text("ZARF SATIRI");
    std::string out = header.line();
    for (const auto& t : run.tests) {
        CsvRecord rec;
        rec.integer(t.number).text(joinedTitle(t)).integer(t.readings);
        appendAtReading(rec, t, t.peak);
        appendAtReading(rec, t, t.end);
        if (t.envelopeRow > 0) rec.integer(t.envelopeRow);
        else rec.empty();
        out += rec.line();
    }
    return out;
}

std::string envelopeCsv(const RunExport& run) {
    CsvRecord header;
    header.text("SÜTUN").text("KESME DÜZLEMİ").text("OKUMA").text("DENEY SAYISI");
    header.text("PHI (der)").text("COFORG").text("COHESN (kPa)").text("PHILRG (der)");
    header.text("COFCOR").text("ACONST").text("BEXPNT").text("COFCOR ÜSLÜ");
    std::string out = header.line();
    if (!run.envelope) return out;
    const EnvelopeSnapshot& e = *run.envelope;
    for (int j = 1; j <= ENVCOL; ++j) {
        const EnvelopeFits& f = e.fits[j];
        CsvRecord rec;
        rec.integer(j).text(envelopePlaneName(j)).text(envelopeReadingName(j));
        rec.integer(static_cast<long long>(e.testOfRow.size()));
        if (e.origin) rec.number(f.PHI).number(f.COFORG);
        else rec.empty().empty();
        if (e.linear) rec.number(f.COHESN).number(f.PHILRG).number(f.COFCOR);
        else rec.empty().empty().empty();
        if (e.power) rec.number(f.ACONST).number(f.BEXPNT).number(f.COFPOW);
        else rec.empty().empty().empty();
        out += rec.line();
    }
    return out;
}

} // namespace kamkes
