/*
 * Draws one evaluated test as a standalone SVG page. The upper frame plots shear stress against
 * UBAR for the SS, SSAVP and SSNB models on one shared scale. The lower frame plots VBAR against
 * the same UBAR range. Readings are fetched by name and 1-based number through t.at, and plotPoint
 * turns each pair into a point or an empty one. Each curve gets peak and end marks, a legend
 * explains colours and marks, and each curve with lost readings adds a note. The page grows to fit
 * the notes.
 */
#include "export/test_plot.h"

#include <vector>

#include "export/labels.h"
#include "export/plot_frame.h"
#include "export/svg.h"

namespace kamkes {
namespace {

// The width stays fixed, but the final height is set from the notes.
constexpr double kWidth = 1050.0;
constexpr double kHeight = 870.0; // without notes

struct Model {
    const char* name;
    const char* label; // key of the legend text
    const char* colour;
    const char* dash; // curves that often lie on one another are told apart by their strokes
};

// The order of this table sets both the drawing order and the legend order.
constexpr Model kModels[] = {
    {"SS", "plot.model.SS", "#c0392b", ""},
    {"SSAVP", "plot.model.SSAVP", "#1f5fa8", ""},
    {"SSNB", "plot.model.SSNB", "#1e8449", "7 5"},
};
constexpr const char* kDilatancyColour = "#6c3483";

std::vector<PlotPoint> curve(const TestSnapshot& t, const char* y) {
    std::vector<PlotPoint> pts;
    // Reading i lands at index i-1, so peak and end reading numbers can index the vector directly.
    for (int i = 1; i <= t.readings; ++i) pts.push_back(plotPoint(t.at("UBAR", i), t.at(y, i)));
    return pts;
}

std::vector<double> values(const TestSnapshot& t, const char* name) {
    std::vector<double> v;
    for (int i = 1; i <= t.readings; ++i) v.push_back(t.at(name, i));
    return v;
}

// A point that tests false is a reading plotPoint could not place; it is counted for the note.
int missing(const std::vector<PlotPoint>& pts) {
    int n = 0;
    for (const auto& p : pts) n += p ? 0 : 1;
    return n;
}

// The peak (filled circle) and end-of-test (open square) marks of one curve.
void marks(SvgDoc& svg, const Frame& f, const std::vector<PlotPoint>& pts, const TestSnapshot& t,
           const char* model, const char* colour) {
    const std::string common =
        "data-model=\"" + std::string(model) + "\" stroke=\"" + colour + "\" stroke-width=\"2\"";
    // peak and end are 1-based reading numbers; outside 1..readings no mark is drawn, and the
    // vector has exactly `readings` entries.
    if (t.peak >= 1 && t.peak <= t.readings) {
        // A lost reading at the peak draws no mark on that curve.
        if (const auto& p = pts[static_cast<std::size_t>(t.peak - 1)]) {
            svg.circle(f.px(p->first), f.py(p->second), 5.5,
                       "class=\"peak\" fill=\"" + std::string(colour) + "\" " + common);
        }
    }
    if (t.end >= 1 && t.end <= t.readings) {
        if (const auto& p = pts[static_cast<std::size_t>(t.end - 1)]) {
            // Shifting by half the 12-unit side centres the open square on the reading.
            svg.rect(f.px(p->first) - 6, f.py(p->second) - 6, 12, 12,
                     "class=\"end\" fill=\"none\" " + common);
        }
    }
}

std::string dashAttr(const char* dash) {
    // An empty dash pattern adds no attribute, which leaves the stroke solid.
    return *dash ? std::string(" stroke-dasharray=\"") + dash + "\"" : std::string();
}

void drawCurve(SvgDoc& svg, const Frame& f, const std::vector<PlotPoint>& pts, const char* model,
               const char* colour, const char* dash, const char* clip) {
    // Each curve is clipped to the clip named after its frame, the name the frame's drawAxes call
    // receives.
    svg.raw("<path class=\"curve\" data-model=\"" + std::string(model) + "\" d=\"" +
            curvePath(f, pts) + "\" fill=\"none\" stroke=\"" + colour +
            "\" stroke-width=\"2\" stroke-linejoin=\"round\"" + dashAttr(dash) +
            " clip-path=\"url(#" + clip + ")\"/>\n");
}

void legendLine(SvgDoc& svg, double x, double y, const char* colour, const char* dash,
                const std::string& label) {
    svg.line(x, y - 4, x + 28, y - 4,
             "stroke=\"" + std::string(colour) + "\" stroke-width=\"2\"" + dashAttr(dash));
    svg.text(x + 36, y, label, "font-size=\"12\"");
}

} // namespace

std::string testPlotSvg(const TestSnapshot& t, Lang lang) {
    const std::string heading = label("plot.test.heading", lang, {std::to_string(t.number)});
    // The document title joins with ": ", while the visible heading drawn below uses " — "; an
    // empty first title line adds neither.
    SvgDoc svg(kWidth, kHeight, heading + (t.title[0].empty() ? "" : ": " + t.title[0]));

    svg.text(40, 32, heading + (t.title[0].empty() ? "" : " — " + t.title[0]),
             "font-size=\"17\" font-weight=\"bold\"");
    double ty = 52;
    for (int k = 1; k < 3; ++k) {
        if (t.title[k].empty()) continue;
        svg.text(40, ty, t.title[k], "font-size=\"13\"");
        ty += 18;
    }

    // Shear stress against shear displacement.
    std::vector<double> xs = values(t, "UBAR");
    // The stresses of all three models are pooled so that the curves share one y range.
    std::vector<double> taus;
    for (const auto& m : kModels) {
        auto v = values(t, m.name);
        taus.insert(taus.end(), v.begin(), v.end());
    }
    Frame top{100, 120, 610, 380, dataRange(xs, 0.0, 0.03), dataRange(taus, 0.0, 0.05)};
    svg.text(top.x, top.y - 10, label("plot.shear.title", lang),
             "font-size=\"14\" font-weight=\"bold\"");
    drawAxes(svg, top, label("plot.axis.ubar", lang), label("plot.axis.tau", lang), "top");
    std::vector<std::string> notes;
    for (const auto& m : kModels) {
        const auto pts = curve(t, m.name);
        drawCurve(svg, top, pts, m.name, m.colour, m.dash, "top");
        marks(svg, top, pts, t, m.name, m.colour);
        // Each model with lost readings adds its own note with the model name and the count.
        if (const int n = missing(pts)) {
            notes.push_back(label("plot.readingsLost", lang, {m.name, std::to_string(n)}));
        }
    }

    // Normal against shear displacement.
    const auto vpts = curve(t, "VBAR");
    // The bottom frame reuses the top frame's x range, so a displacement lines up vertically in
    // both plots.
    Frame bottom{100, 580, 610, 220, top.xr, dataRange(values(t, "VBAR"), 0.0, 0.08)};
    svg.text(bottom.x, bottom.y - 10, label("plot.dilatancy.title", lang),
             "font-size=\"14\" font-weight=\"bold\"");
    drawAxes(svg, bottom, label("plot.axis.ubar", lang), label("plot.axis.vbar", lang), "bottom", 8,
             4);
    drawCurve(svg, bottom, vpts, "VBAR", kDilatancyColour, "", "bottom");
    marks(svg, bottom, vpts, t, "VBAR", kDilatancyColour);
    if (const int n = missing(vpts)) {
        notes.push_back(label("plot.readingsLost", lang, {"VBAR", std::to_string(n)}));
    }

    // Legend.
    double ly = 140;
    // Legend lines reuse each curve's colour and dash and sit 22 units apart.
    for (const auto& m : kModels) {
        legendLine(svg, 735, ly, m.colour, m.dash, std::string(label(m.label, lang)));
        ly += 22;
    }
    legendLine(svg, 735, ly, kDilatancyColour, "", std::string(label("plot.model.VBAR", lang)));
    ly += 30;
    // The legend marks are drawn in neutral grey. The circle is centred at x 749, and the square
    // spans 743 to 755, so both marks centre on 749.
    svg.circle(749, ly - 4, 5.5, "fill=\"#444444\" stroke=\"#444444\"");
    svg.text(771, ly, label("plot.peakReading", lang, {std::to_string(t.peak)}), "font-size=\"12\"");
    ly += 22;
    svg.rect(743, ly - 10, 12, 12, "fill=\"none\" stroke=\"#444444\" stroke-width=\"2\"");
    svg.text(771, ly, label("plot.endReading", lang, {std::to_string(t.end)}), "font-size=\"12\"");
    ly += 22;
    svg.text(735, ly, label("plot.readings", lang, {std::to_string(t.readings)}), "font-size=\"12\"");

    // Notes start at baseline 866, just inside the base height of 870.
    double ny = 866;
    for (const auto& n : notes) {
        svg.text(40, ny, label("plot.note", lang, {n}), "class=\"note\" font-size=\"12\" fill=\"#a04000\"");
        ny += 16;
    }
    // With no notes the height stays 4 + 866 = 870; two notes move ny to 898, giving 902.
    svg.resize(kWidth, ny + 4);
    return svg.str();
}

} // namespace kamkes
