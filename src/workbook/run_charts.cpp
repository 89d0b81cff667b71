#include "workbook/run_charts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "envelope/fit_diagnostics.h"
#include "export/run_tables.h"
#include "plot/envelope_plot.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

// The colours of the models of the shear plane and of the envelope families, as the plots have
// them.
constexpr const char* kTrue = "C0392B";
constexpr const char* kAverage = "5B86C4";
constexpr const char* kSimple = "52A56B";
constexpr const char* kPeak = "C0392B";
constexpr const char* kEnd = "1F5FA8";

// The envelope families: the collected stresses of the true shear plane at the peak (column 1)
// and at the end of the tests (column 4).
constexpr int kFamilies[] = {1, 4};

// Normal stresses of the lines: closer together near 0, where a power law bends most.
constexpr int kLineSteps = 24;

// A fitted envelope of one family, as the lines sheet has a column of it.
struct FittedLine {
    int family;
    EnvelopeLine line;
    const char* name;   // key of its name
    const char* column; // key of its short name in a column's header
    const char* dash;
    std::string legend; // its parameters, as the plot of the envelopes names it
};

std::vector<FittedLine> fittedLines(const EnvelopeSnapshot& e, Lang lang) {
    std::vector<FittedLine> lines;
    const auto finite = [](float a, float b) { return std::isfinite(a) && std::isfinite(b); };
    for (const int j : kFamilies) {
        const EnvelopeFits& f = e.fits[static_cast<std::size_t>(j)];
        if (e.origin && std::isfinite(f.PHI)) {
            lines.push_back({j, {EnvelopeKind::Origin, f.PHI, 0.0f}, "plot.env.origin", "col.lineOrigin", "dash",
                             label("plot.env.originLabel", lang,
                                   {reportNumber(f.PHI, 3), reportNumber(f.COFORG, 6)})});
        }
        if (e.linear && finite(f.COHESN, f.PHILRG)) {
            lines.push_back({j, {EnvelopeKind::Linear, f.COHESN, f.PHILRG}, "plot.env.linear", "col.lineLinear", "solid",
                             label("plot.env.linearLabel", lang,
                                   {reportNumber(f.COHESN, 3), reportNumber(f.PHILRG, 3),
                                    reportNumber(f.COFCOR, 6)})});
        }
        if (e.power && finite(f.ACONST, f.BEXPNT)) {
            lines.push_back({j, {EnvelopeKind::Power, f.ACONST, f.BEXPNT}, "plot.env.power", "col.linePower", "sysDot",
                             label("plot.env.powerLabel", lang,
                                   {reportNumber(f.ACONST, 4), reportNumber(f.BEXPNT, 4),
                                    reportNumber(f.COFPOW, 6)})});
        }
    }
    return lines;
}

const char* familyName(int j) { return j == 1 ? "plot.env.peak" : "plot.env.end"; }

// The normal stresses of the lines: to a tenth beyond the largest of both families.
std::vector<float> lineSigmas(const EnvelopeSnapshot& e) {
    float top = 0.0f;
    for (std::size_t i = 1; i <= e.testOfRow.size(); ++i) {
        for (const int j : kFamilies) {
            if (std::isfinite(e.SIGTST[i][j])) top = std::max(top, e.SIGTST[i][j]);
        }
    }
    top = top > 0.0f ? top * 1.1f : 1.0f;
    std::vector<float> sigmas;
    for (int k = 0; k <= kLineSteps; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(kLineSteps);
        sigmas.push_back(top * u * u);
    }
    return sigmas;
}

// The shear stress of a line at a normal stress; a power law with an exponent of 0 or less has
// none at σ = 0 (NaN: an empty cell).
float lineTau(const EnvelopeLine& l, float sigma, float PI) {
    if (sigma == 0.0f && l.kind == EnvelopeKind::Power) return l.b > 0.0f ? 0.0f : std::nanf("");
    return envelopeTau(l, sigma, PI);
}

// What a chart says of a series it leaves out because `bad` of its values are not finite (a
// spreadsheet draws the text of such a cell, NaN or Inf, as a 0); empty when all are.
std::string lostNote(std::string_view name, const std::vector<float>& values, Lang lang) {
    int nan = 0, inf = 0;
    for (const float v : values) {
        if (std::isnan(v)) ++nan;
        else if (std::isinf(v)) ++inf;
    }
    if (nan + inf == 0) return {};
    std::string detail;
    if (nan) detail = label("plot.notANumber", lang, {std::to_string(nan)});
    if (inf) detail += (detail.empty() ? "" : ", ") + label("plot.infinite", lang, {std::to_string(inf)});
    return label("xlsx.seriesLost", lang, {name, std::to_string(nan + inf), detail});
}

// The values of a quantity at the readings of a test where its cells hold them.
std::vector<float> shownValues(const TestSnapshot& t, std::string_view quantity) {
    std::vector<float> values;
    const auto c = static_cast<std::size_t>(readingColumnIndex(quantity));
    for (int i = 1; i <= t.readings; ++i) {
        if (const ReadingCell cell = t.cells.at(i, c); cell.shown) values.push_back(cell.value);
    }
    return values;
}

ChartValues cells(std::size_t sheet, std::size_t column, std::size_t first, std::size_t last) {
    ChartValues v;
    v.fromCells = true;
    v.cells = {sheet, column, first, last};
    return v;
}

std::size_t readingsColumn(std::string_view quantity) {
    return 2 + static_cast<std::size_t>(readingColumnIndex(quantity)); // after the test and reading numbers
}

// τ against UBAR of one test on the three models, its peak and its end of test marked; the cells
// are the test's rows of the readings sheet, from `first`.
Chart shearTestChart(const TestSnapshot& t, std::size_t sheet, std::size_t first, Lang lang) {
    Chart chart;
    chart.title = label("plot.test.heading", lang, {std::to_string(t.number)});
    for (const auto& line : t.title) {
        if (!line.empty()) {
            chart.subtitle = line;
            break;
        }
    }
    chart.xTitle = label("plot.axis.ubar", lang);
    chart.yTitle = label("plot.axis.tau", lang);
    const std::size_t last = first + static_cast<std::size_t>(t.readings) - 1;
    if (std::string note = lostNote("UBAR", shownValues(t, "UBAR"), lang); !note.empty()) {
        chart.notes.push_back(std::move(note)); // no curve has its abscissae
        return chart;
    }
    struct Model {
        const char* quantity;
        const char* name;
        const char* colour;
        double width;
        const char* dash;
        const char* marker;
    };
    // The true shear plane last, on top.
    for (const Model m : {Model{"SSNB", "plot.model.SSNB", kSimple, 1.25, "dash", "none"},
                          Model{"SSAVP", "plot.model.SSAVP", kAverage, 1.25, "solid", "none"},
                          Model{"SS", "plot.model.SS", kTrue, 2.25, "solid", "circle"}}) {
        if (std::string note = lostNote(m.quantity, shownValues(t, m.quantity), lang); !note.empty()) {
            chart.notes.push_back(std::move(note));
            continue;
        }
        ChartSeries s;
        s.name = label(m.name, lang);
        s.x = cells(sheet, readingsColumn("UBAR"), first, last);
        s.y = cells(sheet, readingsColumn(m.quantity), first, last);
        s.colour = m.colour;
        s.lineWidth = m.width;
        s.dash = m.dash;
        s.marker = m.marker;
        s.markerSize = 4;
        chart.series.push_back(std::move(s));
    }
    const auto mark = [&](int reading, std::string name, const char* colour, const char* marker) {
        if (reading < 1 || reading > t.readings || !std::isfinite(t.at("SS", reading))) return;
        const std::size_t row = first + static_cast<std::size_t>(reading) - 1;
        ChartSeries s;
        s.name = std::move(name);
        s.x = cells(sheet, readingsColumn("UBAR"), row, row);
        s.y = cells(sheet, readingsColumn("SS"), row, row);
        s.colour = colour;
        s.lineWidth = 0.0;
        s.marker = marker;
        s.markerSize = 9;
        chart.series.push_back(std::move(s));
    };
    if (t.peak == t.end) {
        mark(t.peak, label("plot.peakAndEnd", lang, {std::to_string(t.peak)}), kPeak, "diamond");
    } else {
        mark(t.peak, label("plot.peakReading", lang, {std::to_string(t.peak)}), kPeak, "diamond");
        mark(t.end, label("plot.endReading", lang, {std::to_string(t.end)}), kEnd, "square");
    }
    return chart;
}

// The column of the collected-values sheet that holds the normal or the shear stress of stress
// definition j (after the test's number).
std::size_t collectedColumn(int j, bool shear) {
    const auto columns = collectedColumns();
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const CollectedColumn& c = columns[k];
        if (c.stress == (shear ? &EnvelopeData::TAUTST : &EnvelopeData::SIGTST) && c.stressColumn == j) return k + 1;
    }
    return 0;
}

// The collected (σ, τ) of family j and the envelopes the run fitted through them.
Chart envelopeChart(const EnvelopeSnapshot& e, int j, const ChartSources& at, Lang lang) {
    const std::size_t n = e.testOfRow.size();
    Chart chart;
    chart.title = label("plot.env.heading", lang, {std::to_string(n)});
    chart.subtitle = label(familyName(j), lang);
    chart.xTitle = label("plot.env.axis.sigma", lang);
    chart.yTitle = label("plot.env.axis.tau", lang);
    const char* colour = j == 1 ? kPeak : kEnd;
    std::vector<float> stresses;
    for (std::size_t i = 1; i <= n; ++i) {
        stresses.push_back(e.SIGTST[i][j]);
        stresses.push_back(e.TAUTST[i][j]);
    }
    if (std::string note = lostNote(label("plot.env.measured", lang), stresses, lang); !note.empty()) {
        chart.notes.push_back(std::move(note));
    } else {
        ChartSeries points;
        points.name = label("plot.env.measured", lang);
        points.x = cells(at.collected, collectedColumn(j, false), 0, n - 1);
        points.y = cells(at.collected, collectedColumn(j, true), 0, n - 1);
        points.colour = colour;
        points.lineWidth = 0.0;
        points.marker = j == 1 ? "circle" : "square";
        points.markerSize = 7;
        chart.series.push_back(std::move(points));
    }
    const auto lines = fittedLines(e, lang);
    const auto sigmas = lineSigmas(e);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].family != j) continue;
        std::vector<float> taus;
        for (std::size_t m = 1; m < sigmas.size(); ++m) taus.push_back(lineTau(lines[k].line, sigmas[m], e.PI));
        if (std::string note = lostNote(label(lines[k].name, lang), taus, lang); !note.empty()) {
            chart.notes.push_back(std::move(note));
            continue;
        }
        ChartSeries s;
        s.name = lines[k].legend;
        s.x = cells(at.lines, 0, 0, kLineSteps);
        s.y = cells(at.lines, k + 1, 0, kLineSteps);
        s.colour = colour;
        s.lineWidth = 1.5;
        s.dash = lines[k].dash;
        chart.series.push_back(std::move(s));
    }
    return chart;
}

} // namespace

ExportTable envelopeLinesTable(const EnvelopeSnapshot& e, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.lines", lang)));
    table.keyColumns = 1;
    const auto lines = fittedLines(e, lang);
    table.header(withUnit("σ", "kPa", lang));
    for (const auto& l : lines) {
        table.header(withUnit(label("col.lineTau", lang, {label(l.column, lang), l.family == 1 ? "IMAXP" : "IENDTS"}),
                              "kPa", lang));
    }
    const int sigma = quantityDecimals("TNSAVE"), tau = quantityDecimals("SS");
    for (const float s : lineSigmas(e)) {
        table.startRow().number(s, sigma);
        for (const auto& l : lines) {
            const float v = lineTau(l.line, s, e.PI);
            if (s == 0.0f && std::isnan(v)) table.empty(); // no value there, rather than NaN
            else table.number(v, tau);
        }
    }
    return table;
}

std::vector<Chart> runCharts(const RunExport& run, Lang lang, const ChartSources& at) {
    std::vector<Chart> charts;
    if (run.envelope && !run.envelope->testOfRow.empty()) {
        for (const int j : kFamilies) charts.push_back(envelopeChart(*run.envelope, j, at, lang));
    }
    std::size_t first = 0; // the test's first row of the readings sheet
    for (const auto& t : run.tests) {
        if (t.readings > 0) charts.push_back(shearTestChart(t, at.readings, first, lang));
        first += static_cast<std::size_t>(std::max(t.readings, 0));
    }
    return charts;
}

} // namespace kamkes
