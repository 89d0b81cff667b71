/*
 * Draws the three SVG panels of one specimen set. The panel lambda builds each document with its
 * frame, axes and bold title, and the curves lambda supplies the drawing of one quantity against
 * UBAR for every evaluated test. The first two panels share one UBAR range gathered over all
 * tests. The third draws the peak points and the design line on a single range used for both axes.
 */
#include "html/html_set_figure.h"

#include <algorithm>
#include <cmath>

#include "plot/plot_frame.h"
#include "plot/svg.h"

namespace kamkes {
namespace {

// One colour and one stroke per test of a set, in turn: told apart in colour and in grey.
constexpr const char* kColours[] = {"#1f4f8a", "#b03020", "#2b7a3b", "#7a3fa0", "#a06010", "#207a80"};
constexpr const char* kDashes[] = {"", "6 3", "2 2", "8 3 2 3", "4 4", "1 3"};

constexpr double kPanel = 300.0; // the width and height of a panel's drawing area, px
constexpr double kLeft = 58.0, kTop = 30.0, kGap = 70.0, kBottom = 52.0;
constexpr double kFont = 13.0;

std::string strokeOf(std::size_t k) {
    // Test k takes colour and dash k % 6, so the seventh test repeats the first test's colour and
    // solid line; the empty first dash pattern adds no dasharray.
    std::string s = std::string("stroke=\"") + kColours[k % 6] + "\" stroke-width=\"1.8\" fill=\"none\"";
    if (*kDashes[k % 6]) s += std::string(" stroke-dasharray=\"") + kDashes[k % 6] + "\"";
    return s;
}

// A curve of one test against UBAR.
void curve(SvgDoc& svg, const Frame& f, const std::vector<float>& x, const std::vector<float>& y, std::size_t k,
           const std::string& clip) {
    std::vector<PlotPoint> points;
    // Readings are paired only up to the shorter of the two columns.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) points.push_back(plotPoint(x[i], y[i]));
    svg.raw("<path d=\"" + curvePath(f, points) + "\" " + strokeOf(k) + " clip-path=\"url(#" + clip + ")\"/>\n");
}

std::vector<double> finite(const std::vector<float>& v) {
    std::vector<double> out;
    // Non-finite readings are left out before any range is taken from them.
    for (float x : v) {
        if (std::isfinite(x)) out.push_back(x);
    }
    return out;
}

} // namespace

std::vector<std::string> setFigure(const SpecimenSet& set, const SetFits& peak, Lang lang) {
    // Both come to 382 px, so each panel is square like its drawing area.
    const double width = kLeft + kPanel + 24.0;
    const double height = kTop + kPanel + kBottom;
    // The evaluated tests of the set, each with its colour.
    std::vector<const TestSnapshot*> tests;
    for (const SetMember& m : set.members) {
        // Members without an evaluated test are skipped, so k counts evaluated tests and the
        // colours follow that order.
        if (m.evaluated != nullptr) tests.push_back(m.evaluated);
    }
    std::vector<double> us, taus, vs;
    for (const TestSnapshot* t : tests) {
        for (double v : finite(t->column("UBAR"))) us.push_back(v);
        for (double v : finite(t->column("SS"))) taus.push_back(v);
        for (double v : finite(t->column("VBAR"))) vs.push_back(v);
    }
    const Range ur = bulkRange(us, 0.0, 0.04);
    std::vector<std::string> out;
    // One panel: its document, frame and axes; `draw` puts in what it shows.
    const auto panel = [&](const char* titleKey, Range xr, Range yr, const char* xTitle, const char* yTitle,
                           const auto& draw) {
        SvgDoc svg(width, height, label(titleKey, lang, {std::to_string(set.number)}));
        svg.raw("<g font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"" + svgNum(kFont) + "\">\n");
        const Frame f{kLeft, kTop, kPanel, kPanel, xr, yr};
        // The clip name given here is the same one the curves and the design line refer to as
        // url(#clip).
        drawAxes(svg, f, xTitle, yTitle, "clip", 6, 6);
        svg.text(kLeft, kTop - 12, label(titleKey, lang, {std::to_string(set.number)}), "font-weight=\"bold\"");
        draw(svg, f);
        svg.raw("</g>\n");
        out.push_back(svg.str());
    };
    const auto curves = [&](const char* quantity, bool numbered) {
        // tests is captured by reference; the returned drawing runs only inside panel, while tests
        // still exists.
        return [&tests, quantity, numbered](SvgDoc& svg, const Frame& f) {
            for (std::size_t k = 0; k < tests.size(); ++k) {
                curve(svg, f, tests[k]->column("UBAR"), tests[k]->column(quantity), k, "clip");
                // The test's number at the end of its curve.
                const int end = tests[k]->readings;
                const double x = tests[k]->at("UBAR", end), y = tests[k]->at(quantity, end);
                if (numbered && std::isfinite(x) && std::isfinite(y) && f.xr.holds(x) && f.yr.holds(y)) {
                    svg.text(f.px(x) + 3, f.py(y) - 4, std::to_string(tests[k]->number),
                             std::string("fill=\"") + kColours[k % 6] + "\" font-weight=\"bold\"");
                }
            }
        };
    };
    panel("html.set.figure.tau", ur, bulkRange(taus, 0.0, 0.05), "UBAR (mm)", "τ = SS (kPa)", curves("SS", true));
    panel("html.set.figure.v", ur, bulkRange(vs, 0.0, 0.05), "UBAR (mm)", "VBAR (mm)", curves("VBAR", true));

    // The envelope, at equal scales: one range for σ and τ, the panel square.
    double top = 0.0;
    // top is the largest σ or τ of any peak point; no points, or none above zero, gives 100.
    for (const SetPoint& p : peak.points) top = std::max({top, p.sigma, p.tau});
    if (!(top > 0.0)) top = 100.0;
    double step = 0.0;
    const std::vector<double> ticks = niceTicks({0.0, top * 1.1}, 5, step);
    double hi = top * 1.1;
    // Example: top 180 with a step of 50 gives hi = ceil(189 / 50) × 50 = 200; with no ticks or no
    // positive step, hi stays at 198.
    if (!ticks.empty() && step > 0.0) hi = std::ceil(top * 1.05 / step) * step;
    panel("html.set.figure.env", {0.0, hi}, {0.0, hi}, "σ = TNSAVE (kPa)", "τ = SS (kPa)",
          [&](SvgDoc& svg, const Frame& e) {
              if (peak.design.fit) {
                  const DesignPair& d = *peak.design.fit;
                  // φ is in degrees; the line runs from (0, c) to (hi, c + hi·tanφ) and is clipped
                  // to the frame.
                  const double tanPhi = std::tan(d.phi * 3.14159265358979323846 / 180.0);
                  const std::vector<PlotPoint> line{plotPoint(0.0, d.c), plotPoint(hi, d.c + hi * tanPhi)};
                  svg.raw("<path d=\"" + curvePath(e, line) +
                          "\" stroke=\"#b03020\" stroke-width=\"2\" fill=\"none\" clip-path=\"url(#clip)\"/>\n");
              }
              for (const SetPoint& p : peak.points) {
                  // Points outside the square are skipped rather than drawn at its edge.
                  if (!e.xr.holds(p.sigma) || !e.yr.holds(p.tau)) continue;
                  // A peak at the last reading, a lower bound of the strength: an open circle.
                  svg.circle(e.px(p.sigma), e.py(p.tau), 4.5,
                             p.lowerBound ? "fill=\"#fff\" stroke=\"#111\" stroke-width=\"1.8\"" : "fill=\"#111\"");
                  svg.text(e.px(p.sigma) + 6, e.py(p.tau) - 6, std::to_string(p.test), "font-weight=\"bold\"");
              }
          });
    return out;
}

} // namespace kamkes
