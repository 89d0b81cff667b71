/*
 * Draws the peak and end-of-test stresses of each collected row as points, one family per stress
 * column, with the envelopes the run fitted for that column, in one SVG on equal axis scales. Both
 * families share one frame built from all their stresses. Each family then adds a legend block in
 * a column right of the plot. Any point or line that cannot be placed becomes a note under the
 * plot, and the page height is set to whichever reaches lower, the legend or the notes.
 */
#include "export/envelope_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/labels.h"
#include "export/plot_frame.h"
#include "export/svg.h"
#include "report/field.h"

namespace kamkes {
namespace {

constexpr double kWidth = 1100.0;
constexpr double kArea = 600.0; // the largest side of the plot area

struct Family {
    // The index into each row of SIGTST and TAUTST and into fits. Column 1 is drawn as filled
    // circles with wide, lighter lines; any other column is drawn as white squares.
    int column; // of the collected stresses
    const char* name; // key of its name
    const char* colour;
};

constexpr Family kFamilies[] = {
    {1, "plot.env.peak", "#c0392b"},
    {4, "plot.env.end", "#1f5fa8"},
};

constexpr double kPi = 3.14159265358979323846;

// The plot area with equal scales: the larger span sets the scale, the other range is extended
// to fill the area.
Frame equalFrame(Range xr, Range yr) {
    // Example: x spanning 200 and y spanning 100 give scale min(600/200, 600/100) = 3 pixels per
    // unit. Both ranges then become 200 units long from their own lower ends, so y gains 100 units
    // of headroom.
    const double scale = std::min(kArea / xr.span(), kArea / yr.span());
    Frame f;
    f.x = 110;
    f.y = 90;
    f.w = kArea;
    f.h = kArea;
    f.xr = {xr.lo, xr.lo + kArea / scale};
    f.yr = {yr.lo, yr.lo + kArea / scale};
    return f;
}

// A straight envelope as a line across the whole range of the normal stress.
std::string straightPath(const Frame& f, double c, double slope) {
    // Two end points are enough for a straight line: c is the intercept at zero normal stress and
    // slope its gradient.
    std::vector<PlotPoint> pts{plotPoint(f.xr.lo, c + slope * f.xr.lo),
                               plotPoint(f.xr.hi, c + slope * f.xr.hi)};
    return curvePath(f, pts);
}

// The power law, sampled over the positive part of the range.
std::string powerPath(const Frame& f, double a, double b) {
    std::vector<PlotPoint> pts;
    // There are 201 samples from the larger of zero and the range's lower end. A sample at or
    // below zero is skipped, so the power is taken only of positive stresses.
    const double lo = std::max(f.xr.lo, 0.0);
    for (int k = 0; k <= 200; ++k) {
        const double s = lo + (f.xr.hi - lo) * k / 200.0;
        if (s <= 0.0) continue;
        double t = a * std::pow(s, b);
        // Far outside the area only the direction matters; keep the numbers small.
        t = std::clamp(t, f.yr.lo - 10.0 * f.yr.span(), f.yr.hi + 10.0 * f.yr.span());
        pts.push_back(plotPoint(s, t));
    }
    return curvePath(f, pts);
}

bool finite(float v) { return std::isfinite(v); }

} // namespace

std::string reportNumber(float v, int d) {
    // The value is formatted in a 48-character field, and the field's leading blanks are then
    // dropped for use in label text.
    std::string s = decimalField(v, 48, d);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

std::string envelopePlotSvg(const EnvelopeSnapshot& e, Lang lang) {
    // Rows of SIGTST and TAUTST run from 1 to n, while testOfRow is indexed from 0, hence the i -
    // 1 below.
    const int n = static_cast<int>(e.testOfRow.size());
    SvgDoc svg(kWidth, kWidth, label("plot.env.docTitle", lang));
    svg.text(40, 34, label("plot.env.heading", lang, {std::to_string(n)}),
             "font-size=\"17\" font-weight=\"bold\"");

    // Both families' stresses go into one range, so peak and end-of-test points share the same
    // axes.
    std::vector<double> sig, tau;
    for (const auto& fam : kFamilies) {
        for (int i = 1; i <= n; ++i) {
            sig.push_back(e.SIGTST[i][fam.column]);
            tau.push_back(e.TAUTST[i][fam.column]);
        }
    }
    const Frame f = equalFrame(dataRange(sig, 0.0, 0.08), dataRange(tau, 0.0, 0.08));
    drawAxes(svg, f, label("plot.env.axis.sigma", lang), label("plot.env.axis.tau", lang), "plot", 8,
             8);

    std::vector<std::string> notes;
    double ly = 110;
    const double lx = f.x + f.w + 30;
    for (const auto& fam : kFamilies) {
        const std::string col = fam.colour;
        const int j = fam.column;
        const EnvelopeFits& fit = e.fits[j];
        const std::string data = " data-column=\"" + std::to_string(j) + "\"";
        const std::string_view famName = label(fam.name, lang);
        svg.text(lx, ly, famName, "font-size=\"13\" font-weight=\"bold\" fill=\"" + col + "\"");
        ly += 20;

        // Points.
        std::string lost;
        for (int i = 1; i <= n; ++i) {
            const auto p = plotPoint(e.SIGTST[i][j], e.TAUTST[i][j]);
            const std::string test = std::to_string(e.testOfRow[static_cast<std::size_t>(i - 1)]);
            // A point that plotPoint cannot place is not drawn. Its test number joins a
            // comma-separated list, giving one note per family.
            if (!p) {
                lost += (lost.empty() ? "" : ", ") + test;
                continue;
            }
            const double px = f.px(p->first), py = f.py(p->second);
            const std::string attrs = "class=\"point\"" + data + " data-test=\"" + test +
                                      "\" stroke=\"" + col + "\" stroke-width=\"2\"";
            if (j == 1) svg.circle(px, py, 5, attrs + " fill=\"" + col + "\"");
            else svg.rect(px - 5, py - 5, 10, 10, attrs + " fill=\"white\"");
            // Peak labels above left of their point, end-of-test labels below right.
            if (j == 1) svg.text(px - 8, py - 8, test, "text-anchor=\"end\" font-size=\"11\" fill=\"" + col + "\"");
            else svg.text(px + 8, py + 16, test, "font-size=\"11\" fill=\"" + col + "\"");
        }
        if (!lost.empty()) {
            notes.push_back(label("plot.env.pointsLost", lang, {famName, lost}));
        }
        // The peak lines wider and lighter, so that an end-of-test line on top leaves them seen.
        const std::string sample = " stroke=\"" + col + "\"" +
                                   (j == 1 ? " stroke-width=\"4\" stroke-opacity=\"0.55\""
                                           : " stroke-width=\"1.6\"");
        if (j == 1) svg.circle(lx + 14, ly - 4, 5, "fill=\"" + col + "\"" + sample);
        else svg.rect(lx + 9, ly - 9, 10, 10, "fill=\"white\"" + sample);
        svg.text(lx + 36, ly, label("plot.env.measured", lang), "font-size=\"12\"");
        ly += 22;

        // Envelopes.
        struct Env {
            bool fitted;
            bool drawable;
            const char* kind;
            const char* title; // key
            const char* dash;
            std::string path;
            std::string label;
        };
        // The fitted angles are in degrees, and their tangents are the slopes of the straight
        // envelopes.
        const double tanPhi = std::tan(static_cast<double>(fit.PHI) * kPi / 180.0);
        const double tanLrg = std::tan(static_cast<double>(fit.PHILRG) * kPi / 180.0);
        // There is one entry per envelope kind. A path is built only when the run fitted that
        // kind, and each legend text shows the fit's numbers at fixed decimals.
        const Env envs[] = {
            {e.origin, finite(fit.PHI), "origin", "plot.env.origin", "9 5",
             e.origin ? straightPath(f, 0.0, tanPhi) : "",
             "c = 0: φ = " + reportNumber(fit.PHI, 3) + "°, R = " + reportNumber(fit.COFORG, 6)},
            {e.linear, finite(fit.PHILRG) && finite(fit.COHESN), "linear", "plot.env.linear", "",
             e.linear ? straightPath(f, fit.COHESN, tanLrg) : "",
             "c = " + reportNumber(fit.COHESN, 3) + " kPa, φ = " + reportNumber(fit.PHILRG, 3) +
                 "°, R = " + reportNumber(fit.COFCOR, 6)},
            {e.power, finite(fit.ACONST) && finite(fit.BEXPNT), "power", "plot.env.power", "3 4",
             e.power ? powerPath(f, fit.ACONST, fit.BEXPNT) : "",
             "τ = a·σ^b: a = " + reportNumber(fit.ACONST, 4) + ", b = " +
                 reportNumber(fit.BEXPNT, 4) + ", R = " + reportNumber(fit.COFPOW, 6)},
        };
        for (const auto& env : envs) {
            // A kind the run did not fit gets neither a line nor a legend entry. A fitted kind
            // whose numbers are not finite, or whose path is empty, keeps its legend entry but
            // gets a note instead of a line.
            if (!env.fitted) continue;
            const std::string dash =
                *env.dash ? std::string(" stroke-dasharray=\"") + env.dash + "\"" : "";
            if (env.drawable && !env.path.empty()) {
                svg.raw("<path class=\"envelope\" data-kind=\"" + std::string(env.kind) + "\"" +
                        data + " d=\"" + env.path + "\" fill=\"none\"" + sample + dash +
                        " clip-path=\"url(#plot)\"/>\n");
            } else {
                notes.push_back(label("plot.env.lineLost", lang, {famName, label(env.title, lang)}));
            }
            // `sample` begins with a blank for appending inside an attribute list; substr(1) drops
            // that blank for the line's own attributes.
            svg.line(lx, ly - 4, lx + 28, ly - 4, sample.substr(1) + dash);
            svg.text(lx + 36, ly, env.label,
                     "class=\"label\" data-kind=\"" + std::string(env.kind) + "\"" + data +
                         " font-size=\"12\"");
            ly += 20;
        }
        ly += 16;
    }
    if (!e.origin && !e.linear && !e.power) notes.emplace_back(label("plot.env.noFit", lang));

    double ny = f.y + f.h + 70;
    for (const auto& note : notes) {
        svg.text(40, ny, label("plot.note", lang, {note}), "class=\"note\" font-size=\"12\" fill=\"#a04000\"");
        ny += 16;
    }
    // The document was opened square. Its height now ends 10 pixels below whichever is lower, the
    // last note or the last legend line.
    svg.resize(kWidth, std::max(ny, ly) + 10);
    return svg.str();
}

} // namespace kamkes
