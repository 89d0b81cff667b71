#include "workbook/run_charts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "envelope/fit_diagnostics.h"
#include "export/run_tables.h"
#include "export/set_fit.h"
#include "export/set_text.h"
#include "export/specimen_sets.h"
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

// The column of σ at the peak in the sheet of the sets' points (after set number, title, test);
// τ follows it, then σ and τ at the end of the test.
constexpr std::size_t kSetSigmaPeak = 3;

// The size of an envelope chart in pixels, and where it puts its plot area, the legend at the
// right.
constexpr double kChartWidth = kEqualChartWidthEmu / 9525.0, kChartHeight = kEqualChartHeightEmu / 9525.0;
constexpr double kPlotX = 0.09, kPlotY = 0.3, kPlotW = 0.46, kPlotH = 0.55;

// A step of 1, 2 or 5 times a power of ten, at least `v`.
double niceStep(double v) {
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * p >= v) return m * p;
    }
    return 10.0 * p;
}

// Axes of one scale holding the stresses (and 0), with gridlines at the same step on both.
EqualScales equalScales(const std::vector<double>& sigma, const std::vector<double>& tau) {
    const auto range = [](const std::vector<double>& v) {
        double lo = 0.0, hi = 0.0;
        for (const double x : v) {
            if (!std::isfinite(x)) continue;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return std::pair{lo, hi > lo ? hi : lo + 1.0};
    };
    const auto [x0, x1] = range(sigma);
    const auto [y0, y1] = range(tau);
    const double pw = kPlotW * kChartWidth, ph = kPlotH * kChartHeight;
    double perPixel = std::max((x1 - x0) / pw, (y1 - y0) / ph) * 1.08;
    EqualScales e;
    e.major = niceStep(perPixel * 45.0);
    e.xMin = std::floor(x0 / e.major) * e.major;
    e.yMin = std::floor(y0 / e.major) * e.major;
    perPixel = std::max((x1 - e.xMin) / pw, (y1 - e.yMin) / ph) * 1.04;
    e.xMax = e.xMin + perPixel * pw;
    e.yMax = e.yMin + perPixel * ph;
    e.x = kPlotX;
    e.y = kPlotY;
    e.w = kPlotW;
    e.h = kPlotH;
    return e;
}

// A point of an envelope chart: its test's number written beside it.
ChartSeries numberedPoint(int test, ChartValues x, ChartValues y, int j) {
    ChartSeries s;
    s.name = std::to_string(test);
    s.x = std::move(x);
    s.y = std::move(y);
    s.colour = j == 1 ? kPeak : kEnd;
    s.lineWidth = 0.0;
    s.marker = j == 1 ? "circle" : "square";
    s.markerSize = 7;
    s.nameOnPoints = true;
    return s;
}

// The collected (σ, τ) of family j and the envelopes the run fitted through them.
Chart envelopeChart(const RunExport& run, const EnvelopeSnapshot& e, int j, const ChartSources& at, Lang lang) {
    const std::size_t n = e.testOfRow.size();
    Chart chart;
    chart.title = label("plot.env.heading", lang, {std::to_string(n)}) + " – " + std::string(label("env.set.allOfFile", lang));
    chart.subtitle = label(familyName(j), lang);
    if (std::string several = severalSetsWarning(setsInFileEnvelope(run), lang); !several.empty()) {
        chart.notes.push_back(std::move(several));
    }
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
        for (std::size_t i = 0; i < n; ++i) {
            chart.series.push_back(numberedPoint(e.testOfRow[i], cells(at.collected, collectedColumn(j, false), i, i),
                                                 cells(at.collected, collectedColumn(j, true), i, i), j));
        }
    }
    std::vector<double> sig, tau;
    for (std::size_t i = 1; i <= n; ++i) {
        sig.push_back(e.SIGTST[i][j]);
        tau.push_back(e.TAUTST[i][j]);
    }
    chart.equal = equalScales(sig, tau);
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

// What the chart of one specimen set at one family draws: its fits, its points (rows of the
// sheet of the sets' points) and its lines (rows of the sheet of the sets' lines), on equal scales.
struct SetChartData {
    SpecimenSet set; // a copy: the sets are made anew for each use
    int j = 1;
    SetFits fits;
    std::vector<std::pair<int, std::size_t>> points; // test, row of the points sheet
    EqualScales scales;
    struct Line {
        std::string name;
        const char* dash;
        std::vector<std::pair<float, float>> values; // σ, τ
        std::size_t first = 0;                       // its first row of the lines sheet
    };
    std::vector<Line> lines;
};

// The sets with a test in their envelope, each at the peak and at the end of the tests, in the
// order of the sets' points sheet (setPointsTable) and of the charts.
std::vector<SetChartData> setChartData(const RunExport& run, Lang lang) {
    const bool power = powerLawAsked(run);
    const float PI = run.tests.empty() ? 3.141593f : run.tests.front().PI;
    std::vector<SetChartData> out;
    std::size_t pointRow = 0, lineRow = 0;
    for (const SpecimenSet& set : specimenSets(run)) {
        const std::size_t firstRow = pointRow;
        pointRow += set.members.size();
        if (set.entering() == 0) continue;
        for (const int j : kFamilies) {
            SetChartData d;
            d.set = set;
            d.j = j;
            d.fits = fitSet(set, j == 1 ? SetReading::Peak : SetReading::End, power);
            std::vector<double> sig, tau;
            for (const SetPoint& p : d.fits.points) {
                for (std::size_t m = 0; m < set.members.size(); ++m) {
                    if (set.members[m].test == p.test) d.points.emplace_back(p.test, firstRow + m);
                }
                sig.push_back(p.sigma);
                tau.push_back(p.tau);
            }
            d.scales = equalScales(sig, tau);
            std::vector<std::pair<EnvelopeLine, SetChartData::Line>> lines;
            const SetFits& f = d.fits;
            if (f.origin.fit) {
                lines.push_back({{EnvelopeKind::Origin, static_cast<float>(f.origin.fit->phi), 0.0f},
                                 {originText(*f.origin.fit, lang), "dash", {}, 0}});
            }
            if (f.linear.fit) {
                lines.push_back({{EnvelopeKind::Linear, static_cast<float>(f.linear.fit->c), static_cast<float>(f.linear.fit->phi)},
                                 {linearText(*f.linear.fit, lang), "solid", {}, 0}});
            }
            if (f.power.fit) {
                lines.push_back({{EnvelopeKind::Power, static_cast<float>(f.power.fit->A), static_cast<float>(f.power.fit->B)},
                                 {label("plot.set.powerLabel", lang, {reportNumber(static_cast<float>(f.power.fit->A), 4),
                                                                      reportNumber(static_cast<float>(f.power.fit->B), 4)}),
                                  "sysDot", {}, 0}});
            }
            const double lo = std::max(d.scales.xMin, 0.0);
            for (auto& [line, l] : lines) {
                for (int k = 0; k <= kLineSteps; ++k) {
                    const double u = static_cast<double>(k) / kLineSteps;
                    const auto sigma = static_cast<float>(lo + (d.scales.xMax - lo) * u * u);
                    const float t = lineTau(line, sigma, PI);
                    if (std::isfinite(t)) l.values.emplace_back(sigma, t);
                }
                if (l.values.empty()) continue;
                l.first = lineRow;
                lineRow += l.values.size();
                d.lines.push_back(std::move(l));
            }
            out.push_back(std::move(d));
        }
    }
    return out;
}

// The envelopes of one specimen set at the peak (j = 1) or at the end of the tests (j = 4): its
// points numbered, its own fits (the exports' least squares) drawn across the chart, each named
// with its interval and n, and the pair to design with in the title.
Chart setChart(const SetChartData& d, const ChartSources& at, Lang lang) {
    Chart chart;
    chart.title = label("plot.set.heading", lang, {std::to_string(d.set.number), setTitle(d.set, lang),
                                                   std::to_string(d.fits.points.size())});
    chart.subtitle = std::string(label(familyName(d.j), lang)) + " · " +
                     label("plot.set.design", lang, {designOrWhy(d.fits.design, lang)});
    chart.xTitle = label("plot.env.axis.sigma", lang);
    chart.yTitle = label("plot.env.axis.tau", lang);
    if (std::string note = lowerBoundNote(d.fits, lang); !note.empty()) chart.notes.push_back(std::move(note));
    const std::size_t sigma = d.j == 1 ? kSetSigmaPeak : kSetSigmaPeak + 2;
    for (const auto& [test, row] : d.points) {
        chart.series.push_back(numberedPoint(test, cells(at.setPoints, sigma, row, row),
                                             cells(at.setPoints, sigma + 1, row, row), d.j));
    }
    chart.equal = d.scales;
    for (const auto& l : d.lines) {
        ChartSeries s;
        s.name = l.name;
        s.x = cells(at.setLines, 3, l.first, l.first + l.values.size() - 1);
        s.y = cells(at.setLines, 4, l.first, l.first + l.values.size() - 1);
        s.colour = d.j == 1 ? kPeak : kEnd;
        s.lineWidth = 1.5;
        s.dash = l.dash;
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

ExportTable setPointsTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.setPoints", lang)));
    table.keyColumns = 3;
    table.header(label("col.set.number", lang)).header(label("col.set.name", lang)).header(label("col.test", lang));
    for (const char* q : {"TNSAVE(IMAXP)", "SS(IMAXP)", "TNSAVE(IENDTS)", "SS(IENDTS)"}) {
        table.header(withUnit(q, "kPa", lang));
    }
    table.header(label("col.set.state", lang));
    const int sd = quantityDecimals("TNSAVE"), td = quantityDecimals("SS");
    for (const SpecimenSet& set : specimenSets(run)) {
        for (const SetMember& m : set.members) {
            table.startRow().integer(set.number).text(setTitle(set, lang)).integer(m.test);
            const TestSnapshot* t = m.evaluated;
            for (const int i : {t ? t->peak : 0, t ? t->end : 0}) {
                if (t && i >= 1 && i <= t->readings) table.number(t->at("TNSAVE", i), sd).number(t->at("SS", i), td);
                else table.empty().empty();
            }
            std::string state = memberStateText(m, lang);
            if (m.lowerBound) {
                if (!state.empty()) state += "; ";
                state += label("env.set.lowerBoundPoint", lang);
            }
            table.text(state);
        }
    }
    return table;
}

ExportTable setLinesTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.setLines", lang)));
    table.keyColumns = 3;
    table.header(label("col.set.number", lang)).header(label("col.readingKind", lang)).header(label("col.set.fit", lang));
    table.header(withUnit("σ", "kPa", lang)).header(withUnit("τ", "kPa", lang));
    const int sd = quantityDecimals("TNSAVE"), td = quantityDecimals("SS");
    for (const SetChartData& d : setChartData(run, lang)) {
        for (const auto& l : d.lines) {
            for (const auto& [sigma, tau] : l.values) {
                table.startRow().integer(d.set.number).text(label(familyName(d.j), lang)).text(l.name);
                table.number(sigma, sd).number(tau, td);
            }
        }
    }
    return table;
}

std::vector<Chart> runCharts(const RunExport& run, Lang lang, const ChartSources& at) {
    std::vector<Chart> charts;
    if (run.envelope && !run.envelope->testOfRow.empty()) {
        for (const int j : kFamilies) charts.push_back(envelopeChart(run, *run.envelope, j, at, lang));
    }
    // Each specimen set with a test in its envelope: at the peak and at the end of the tests.
    for (const SetChartData& d : setChartData(run, lang)) charts.push_back(setChart(d, at, lang));
    std::size_t first = 0; // the test's first row of the readings sheet
    for (const auto& t : run.tests) {
        if (t.readings > 0) charts.push_back(shearTestChart(t, at.readings, first, lang));
        first += static_cast<std::size_t>(std::max(t.readings, 0));
    }
    return charts;
}

} // namespace kamkes
