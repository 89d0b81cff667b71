/*
 * Draws the plot of one shear test as SVG: titles, then three stacked panels (shear stresses,
 * stress ratio SOVERN, dilatancy VBAR) sharing one UBAR range, a legend to their right, and notes
 * and provenance below. TestPlot works in one pass through draw, which calls panel and then curve
 * for each panel in turn. curve gathers off-scale readings in clipped_ and lost-reading notes in
 * notes_, and draw merges these into the notes only after all panels are done. The notes start
 * below whichever of the panels and the legend ends lower, and the document's height is set last.
 */
#include "plot/shear_test_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/labels.h"
#include "export/shear_test_doubt_text.h"
#include "plot/envelope_plot.h"
#include "plot/plot_frame.h"
#include "plot/plot_legend.h"
#include "plot/plot_run.h"
#include "plot/svg.h"

namespace kamkes {
namespace {

constexpr double kWidth = 1100.0;
constexpr double kPanelX = 110.0, kPanelW = 600.0;
constexpr double kLegendX = 735.0;

// One drawn quantity, with its stroke style and with how its values are printed in the notes.
struct Curve {
    const char* name;   // quantity against UBAR
    const char* label;  // key of the legend text
    const char* colour;
    const char* dash;   // curves that often lie on one another are told apart by their strokes
    double width;
    int decimals;       // as the report prints the quantity
    const char* unit;
};

// Drawn in this order: SS, the true plane the envelopes use, last and strongest.
constexpr Curve kShear[] = {
    {"SSNB", "plot.model.SSNB", "#52a56b", "7 5", 1.5, 1, "kPa"},
    {"SSAVP", "plot.model.SSAVP", "#5b86c4", "", 1.5, 1, "kPa"},
    {"SS", "plot.model.SS", "#c0392b", "", 2.8, 1, "kPa"},
};
// The stress ratio prints three decimals and has an empty unit, so its off-scale notes name no
// unit.
constexpr Curve kRatio{"SOVERN", "plot.model.SOVERN", "#b9770e", "", 2.2, 3, ""};
constexpr Curve kDilatancy{"VBAR", "plot.model.VBAR", "#6c3483", "", 2.0, 1, "mm"};

// A column's readings, widened from float to double for the range functions.
std::vector<double> values(const TestSnapshot& t, const char* name) {
    const std::vector<float> column = t.column(name);
    return std::vector<double>(column.begin(), column.end());
}

// An empty dash string gives no attribute, so the curve is drawn solid.
std::string dashAttr(const char* dash) {
    return *dash ? std::string(" stroke-dasharray=\"") + dash + "\"" : std::string();
}

// Readings are numbered 1 to t.readings; a peak or end number outside that range is skipped
// wherever it would index a column.
bool validReading(const TestSnapshot& t, int i) { return i >= 1 && i <= t.readings; }

// Which criterion chose the peak reading: the load P at readings without lateral load, the stress
// ratio SOVERN at readings with one (the search compares from the second reading on).
const char* criterionKey(const TestSnapshot& t) {
    bool ratio = false, load = false;
    // Reading i's lateral flag is lateral[i-1], and a reading past the end of lateral counts as
    // one without lateral load. For example, flags false, true, true for readings 2 to 4 set both,
    // which gives the mixed text.
    for (int i = 2; i <= t.readings; ++i) {
        const bool lateral = static_cast<std::size_t>(i - 1) < t.lateral.size() &&
                             t.lateral[static_cast<std::size_t>(i - 1)];
        (lateral ? ratio : load) = true;
    }
    if (ratio && load) return "plot.criterion.mixed";
    return ratio ? "plot.criterion.ratio" : "plot.criterion.load";
}

// Readings off the scale of a panel, with the quantity and its value, for the notes.
struct Clipped {
    int reading;
    std::string what;
};

// The document title joins the first title line with a colon, while the drawn heading in titles
// uses an em dash.
std::string docTitle(const TestSnapshot& t, Lang lang) {
    return label("plot.test.heading", lang, {std::to_string(t.number)}) +
           (t.title[0].empty() ? "" : ": " + t.title[0]);
}

class TestPlot {
public:
    // The SVG starts 100 px tall; draw resizes it once the content's bottom is known.
    TestPlot(const TestSnapshot& t, Lang lang) : t_(t), lang_(lang), svg_(kWidth, 100, docTitle(t, lang)) {}

    PlotDrawing draw(const RunExport* run);

private:
    double titles(double y);
    Frame panel(double y, double h, const char* titleKey, const std::vector<const char*>& curves,
                Range xr, const char* yTitleKey, int yTicks, const char* clip);
    void curve(const Frame& f, const Curve& c, const char* clip);
    std::vector<LegendEntry> legendEntries() const;
    double legend(double y, const std::vector<LegendEntry>& entries);
    void lostNote(const char* name);

    const TestSnapshot& t_;
    Lang lang_;
    SvgDoc svg_;
    std::vector<std::string> notes_;
    std::vector<Clipped> clipped_;
};

double TestPlot::titles(double y) {
    const std::string heading = label("plot.test.heading", lang_, {std::to_string(t_.number)});
    const std::string first = heading + (t_.title[0].empty() ? "" : " — " + t_.title[0]);
    for (const auto& line : wrapText(first, kWidth - 80, 17)) {
        svg_.text(40, y, line, "class=\"title\" font-size=\"17\" font-weight=\"bold\"");
        y += 22;
    }
    for (int k = 1; k < 3; ++k) {
        if (t_.title[k].empty()) continue;
        for (const auto& line : wrapText(t_.title[k], kWidth - 80, 13)) {
            svg_.text(40, y, line, "class=\"title\" font-size=\"13\"");
            y += 18;
        }
    }
    return y;
}

Frame TestPlot::panel(double y, double h, const char* titleKey,
                      const std::vector<const char*>& curves, Range xr, const char* yTitleKey,
                      int yTicks, const char* clip) {
    std::vector<double> ys;
    // The y range is taken from all of the panel's curves together, so the three shear curves
    // share one scale.
    for (const char* c : curves) {
        const auto v = values(t_, c);
        ys.insert(ys.end(), v.begin(), v.end());
    }
    // The frame starts 12 px below y, under the panel title drawn at y.
    Frame f{kPanelX, y + 12, kPanelW, h, xr, bulkRange(ys, 0.0, 0.05)};
    // The peak and the end of test stay on the scale whatever the bulk.
    std::vector<double> keep;
    for (const auto& c : curves) {
        for (int i : {t_.peak, t_.end})
            if (validReading(t_, i)) keep.push_back(t_.at(c, i));
    }
    // Joining adds back a peak or end value that bulkRange left out as an outlier: with a bulk of
    // 0 to 50 and a peak of 400, the range reaches at least 400.
    f.yr = joined(f.yr, dataRange(keep, 0.0, 0.05));
    svg_.text(f.x, y, label(titleKey, lang_), "font-size=\"14\" font-weight=\"bold\"");
    drawAxes(svg_, f, label("plot.axis.ubar", lang_), label(yTitleKey, lang_), clip, 8, yTicks);
    return f;
}

void TestPlot::curve(const Frame& f, const Curve& c, const char* clip) {
    std::vector<PlotPoint> pts;
    const std::vector<float> ubar = t_.column("UBAR"), value = t_.column(c.name);
    // A row whose UBAR or value is not finite becomes a missing point, which breaks the path
    // there.
    for (std::size_t k = 0; k < ubar.size(); ++k) pts.push_back(plotPoint(ubar[k], value[k]));
    const std::string model = std::string("data-model=\"") + c.name + "\"";
    const std::string colour = c.colour;
    svg_.raw("<path class=\"curve\" " + model + " d=\"" + curvePath(f, pts) +
             "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + svgNum(c.width) +
             "\" stroke-linejoin=\"round\"" + dashAttr(c.dash) + " clip-path=\"url(#" + clip +
             ")\"/>\n");
    // Every reading marked, so that a test of few readings does not pass for a smooth curve; a
    // reading off the scale as an arrow at the edge.
    const std::string markAttrs = "class=\"mark\" " + model + " fill=\"" + colour + "\"";
    // Marks go over readings 1 to readings, using pts[i-1]; a missing point gets neither a mark
    // nor an arrow, only the lost-reading note.
    for (int i = 1; i <= t_.readings; ++i) {
        const auto& p = pts[static_cast<std::size_t>(i - 1)];
        if (!p) continue;
        if (f.xr.holds(p->first) && f.yr.holds(p->second)) {
            // The mark radius is the stroke width plus one, the same as the legend's sample.
            svg_.circle(f.px(p->first), f.py(p->second), c.width + 1.0, markAttrs);
            continue;
        }
        edgeArrow(svg_, f, p->first, p->second,
                  "class=\"clipped\" " + model + " data-index=\"" + std::to_string(i) +
                      "\" fill=\"" + colour + "\"");
        // Each value off its scale on its own: UBAR is off every panel's scale at once.
        if (!f.xr.holds(p->first)) clipped_.push_back({i, "UBAR = " + reportNumber(t_.at("UBAR", i), 1) + " mm"});
        if (!f.yr.holds(p->second)) {
            // The double goes back to float for reportNumber and is printed with the curve's
            // decimals.
            std::string what = std::string(c.name) + " = " + reportNumber(static_cast<float>(p->second), c.decimals);
            if (*c.unit) what += std::string(" ") + c.unit;
            clipped_.push_back({i, what});
        }
    }
    // The peak (filled circle) and the end of test (open square) on top; at one reading both.
    const std::string common = model + " stroke=\"" + colour + "\" stroke-width=\"2\"";
    // Peak and end markers are drawn only when they lie on both scales; off-scale ones already got
    // an arrow above.
    if (validReading(t_, t_.peak)) {
        const auto& p = pts[static_cast<std::size_t>(t_.peak - 1)];
        if (p && f.xr.holds(p->first) && f.yr.holds(p->second)) {
            svg_.circle(f.px(p->first), f.py(p->second), 5.5,
                        "class=\"peak\" fill=\"" + colour + "\" " + common);
        }
    }
    if (validReading(t_, t_.end)) {
        const auto& p = pts[static_cast<std::size_t>(t_.end - 1)];
        if (p && f.xr.holds(p->first) && f.yr.holds(p->second)) {
            // When peak and end coincide, the square grows from 12 to 17 px so that it surrounds
            // the 5.5-radius peak circle, matching the legend's PeakAndEnd key.
            const double half = t_.end == t_.peak ? 8.5 : 6.0;
            svg_.rect(f.px(p->first) - half, f.py(p->second) - half, 2 * half, 2 * half,
                      "class=\"end\" fill=\"none\" " + common);
        }
    }
    // lostNote runs once per curve, so a bad UBAR row is counted again in each curve's note.
    lostNote(c.name);
}

// A note for the readings of a curve that cannot be drawn, saying which are not numbers and
// which infinite.
void TestPlot::lostNote(const char* name) {
    int nan = 0, inf = 0;
    const std::vector<float> ubar = t_.column("UBAR"), value = t_.column(name);
    for (std::size_t k = 0; k < ubar.size(); ++k) {
        // Each row counts once, by its first bad value: rows (NaN, 1), (2, inf) and (NaN, inf)
        // give nan 2 and inf 1, so 3 readings are lost.
        for (const float v : {ubar[k], value[k]}) {
            if (std::isnan(v)) { ++nan; break; }
            if (std::isinf(v)) { ++inf; break; }
        }
    }
    if (nan + inf == 0) return;
    std::string detail;
    if (nan) detail = label("plot.notANumber", lang_, {std::to_string(nan)});
    // The two counts are joined with a comma only when both are present.
    if (inf) detail += (detail.empty() ? "" : ", ") + label("plot.infinite", lang_, {std::to_string(inf)});
    notes_.push_back(label("plot.readingsLost", lang_, {name, std::to_string(nan + inf), detail}));
}

LegendEntry curveEntry(const Curve& c, Lang lang, double space = 0) {
    LegendEntry e;
    e.key = LegendKey::Curve;
    e.colour = c.colour;
    e.stroke = "stroke=\"" + e.colour + "\" stroke-width=\"" + svgNum(c.width) + "\"" + dashAttr(c.dash);
    e.markRadius = c.width + 1.0;
    e.text = label(c.label, lang);
    e.space = space;
    return e;
}

// The legend: the curves (SS first, the curve the envelopes use), the marks, what chose the peak
// and the peak values as the report prints them.
std::vector<LegendEntry> TestPlot::legendEntries() const {
    std::vector<LegendEntry> out;
    // Walking kShear backwards lists SS first, although it is drawn last.
    for (auto c = std::rbegin(kShear); c != std::rend(kShear); ++c) out.push_back(curveEntry(*c, lang_));
    out.push_back(curveEntry(kRatio, lang_));
    // The extra 8 px after the dilatancy entry separates the curves from the marker entries below
    // it.
    out.push_back(curveEntry(kDilatancy, lang_, 8));
    const std::string grey = "#444444";
    const auto entry = [&](LegendKey key, std::string text, const char* cls, double space = 0,
                           LegendText style = LegendText::Plain) {
        LegendEntry e;
        e.key = key;
        // Text-only entries get no colour; every marker key is grey rather than the colour of a
        // curve.
        e.colour = key == LegendKey::None ? "" : grey;
        e.text = std::move(text);
        e.style = style;
        e.cls = cls;
        e.attrs = style == LegendText::Bold ? "font-size=\"12\" font-weight=\"bold\"" : "font-size=\"12\"";
        e.space = space;
        out.push_back(std::move(e));
    };
    entry(LegendKey::Reading,
          std::string(label("plot.readingMark", lang_)) + " (" +
              label("plot.readings", lang_, {std::to_string(t_.readings)}) + ")",
          "legend", 4);
    // A shared reading gets one PeakAndEnd entry; otherwise the peak and the end get separate
    // entries, 4 px apart.
    if (t_.peak == t_.end) {
        entry(LegendKey::PeakAndEnd, label("plot.peakAndEnd", lang_, {std::to_string(t_.peak)}), "legend-peak");
    } else {
        entry(LegendKey::Peak, label("plot.peakReading", lang_, {std::to_string(t_.peak)}), "legend-peak", 4);
        entry(LegendKey::End, label("plot.endReading", lang_, {std::to_string(t_.end)}), "legend");
    }
    entry(LegendKey::None, std::string(label(criterionKey(t_), lang_)), "criterion", 14);
    // The peak values are listed only when the peak is a valid reading, since they are read from
    // its row.
    if (validReading(t_, t_.peak)) {
        const int p = t_.peak;
        entry(LegendKey::None, label("plot.peakValues", lang_, {std::to_string(p)}), "legend", 0,
              LegendText::Bold);
        entry(LegendKey::None, "σ = TNSAVE = " + reportNumber(t_.at("TNSAVE", p), 1) + " kPa", "peak-value");
        entry(LegendKey::None, "τ = SS = " + reportNumber(t_.at("SS", p), 1) + " kPa", "peak-value");
        entry(LegendKey::None, "UBAR = " + reportNumber(t_.at("UBAR", p), 1) + " mm", "peak-value");
        entry(LegendKey::None, "φ = arctan(τ/σ) = " + reportNumber(t_.frictionAngle(p), 3) + "°", "peak-value");
    }
    return out;
}

double TestPlot::legend(double y, const std::vector<LegendEntry>& entries) {
    // Keys start at kLegendX and texts start 36 px to their right, past the 28 px key; texts wrap
    // at 1100 - 771 - 12 = 317 px.
    const double x = kLegendX, tx = x + 36, wrapW = kWidth - tx - 12;
    svg_.raw("<g class=\"key\">\n");
    for (const LegendEntry& e : entries) {
        drawLegendKey(svg_, e, x, y);
        // Curve entries step 22 px plus their space; other entries step 17 px per wrapped line,
        // then add their space.
        if (e.key == LegendKey::Curve) {
            // One line each, whatever its length.
            svg_.text(tx, y, e.text, "font-size=\"12\"");
            y += 22 + e.space;
            continue;
        }
        bool first = true;
        for (const auto& line : wrapText(e.text, wrapW, 12)) {
            svg_.text(tx, y, line, "class=\"" + e.cls + (first ? "" : "-more") + "\" " + e.attrs);
            first = false;
            y += 17;
        }
        y += e.space;
    }
    svg_.raw("</g>\n");
    return y;
}

PlotDrawing TestPlot::draw(const RunExport* run) {
    // Titles start at baseline 34, and the top panel's title comes 22 px below the last title
    // line.
    double y = titles(34) + 22;

    std::vector<double> keep;
    for (int i : {t_.peak, t_.end})
        if (validReading(t_, i)) keep.push_back(t_.at("UBAR", i));
    // One x range serves all three panels, with a 3% pad, and it keeps the UBAR of the peak and
    // the end on the scale.
    const Range xr = joined(bulkRange(values(t_, "UBAR"), 0.0, 0.03), dataRange(keep, 0.0, 0.03));
    // The legend starts 24 px below the top panel's title line, beside the top frame.
    const double legendTop = y + 24;
    const Frame top = panel(y, 330, "plot.shear.title", {"SSNB", "SSAVP", "SS"}, xr,
                            "plot.axis.tau", 6, "top");
    for (const auto& c : kShear) curve(top, c, "top");
    // Each following panel's title sits 72 px below the previous frame's bottom.
    y = top.y + top.h + 72;
    const Frame mid = panel(y, 190, "plot.sovern.title", {"SOVERN"}, xr,
                            "plot.axis.sovern", 5, "ratio");
    curve(mid, kRatio, "ratio");
    y = mid.y + mid.h + 72;
    const Frame bottom = panel(y, 170, "plot.dilatancy.title", {"VBAR"}, xr,
                               "plot.axis.vbar", 4, "bottom");
    curve(bottom, kDilatancy, "bottom");
    y = bottom.y + bottom.h + 62;
    PlotDrawing out;
    out.legend.entries = legendEntries();
    const double legendEnd = legend(legendTop, out.legend.entries);

    // Notes: the readings off the scale (once per reading), the peak at the last reading, the
    // end of test before the peak, values not drawn, and what cut the run short.
    std::vector<std::string> notes;
    // A stable sort groups entries by reading and keeps their order within a reading: curves in
    // drawing order, UBAR before the value.
    std::stable_sort(clipped_.begin(), clipped_.end(),
                     [](const Clipped& a, const Clipped& b) { return a.reading < b.reading; });
    for (std::size_t k = 0; k < clipped_.size();) {
        std::string what;
        const int i = clipped_[k].reading;
        std::vector<std::string_view> said;
        // The inner loop consumes one reading's group, advancing the k shared with the outer loop.
        for (; k < clipped_.size() && clipped_[k].reading == i; ++k) {
            const std::string& part = clipped_[k].what;
            // said holds views into clipped_'s strings, which stay valid because clipped_ is not
            // changed here.
            if (std::find(said.begin(), said.end(), part) != said.end()) continue; // each value once
            said.push_back(part);
            what += (what.empty() ? "" : ", ") + part;
        }
        // For example, reading 7 with UBAR off scale and SS off its scale gives one note, "UBAR =
        // …, SS = …".
        notes.push_back(label("plot.clipped", lang_, {std::to_string(i), what}));
    }
    // When the peak is the last reading, the note is the PeakAfterTauFell doubt text if that doubt
    // exists, and otherwise the peak-at-last text.
    if (t_.readings > 0 && t_.peak == t_.readings) {
        // Chosen by τ/σ after τ had fallen, the strength was not still rising: say that instead.
        const auto fell = std::find_if(t_.doubts.begin(), t_.doubts.end(), [](const TestDoubt& d) {
            return d.what == TestWarning::PeakAfterTauFell;
        });
        notes.push_back(fell != t_.doubts.end() ? testDoubtText(*fell, lang_)
                                                : label("plot.peakAtLast", lang_, {std::to_string(t_.peak)}));
    }
    if (t_.end < t_.peak)
        notes.push_back(label("plot.endBeforePeak", lang_,
                              {std::to_string(t_.end), std::to_string(t_.peak)}));
    // The notes go in this order: off-scale readings, peak, end, lost readings, then the run's
    // notes.
    notes.insert(notes.end(), notes_.begin(), notes_.end());
    if (run) {
        const auto runNotes = runNoteTexts(*run, lang_);
        notes.insert(notes.end(), runNotes.begin(), runNotes.end());
    }
    // The notes start below the panels, or 10 px below the legend when the legend runs lower.
    y = drawNotes(svg_, notes, std::max(y, legendEnd + 10), kWidth - 80, lang_);
    // Provenance starts 8 px below the notes and names this test's specimen.
    if (run) y = drawProvenance(svg_, *run, &t_.sample, y + 8, kWidth - 80, lang_);
    // The final height is 4 px below the last content.
    svg_.resize(kWidth, y + 4);
    out.svg = svg_.str();
    // The page's copy of the notes gets the same prefix that drawNotes adds in the drawing.
    out.legend.notes = noteTexts(notes, lang_);
    return out;
}

} // namespace

// Each call builds a new TestPlot, because svg_, notes_ and clipped_ fill up during one draw.
PlotDrawing testPlot(const TestSnapshot& t, Lang lang, const RunExport* run) {
    return TestPlot(t, lang).draw(run);
}

std::string testPlotSvg(const TestSnapshot& t, Lang lang, const RunExport* run) {
    return testPlot(t, lang, run).svg;
}

} // namespace kamkes
