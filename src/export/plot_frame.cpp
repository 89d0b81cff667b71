/*
 * Sets a plot panel's value ranges and tick marks and draws the panel as SVG: dataRange gives a
 * Frame its ranges, niceTicks and tickLabel give drawAxes its grid and labels, and curvePath maps
 * points through the same Frame.
 */
#include "export/plot_frame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kamkes {

Range dataRange(const std::vector<double>& values, double include, double pad) {
    double lo = include, hi = include;
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // A zero span is widened around its value, so 5 gives 4.5 to 5.5 and 0 gives -1 to 1; a span
    // that overflows gets a fixed wide range.
    if (!(hi - lo > 0.0) || !std::isfinite(hi - lo)) {
        if (std::isfinite(hi - lo)) {
            const double half = lo == 0.0 ? 1.0 : std::fabs(lo) / 10.0;
            return {lo - half, hi + half};
        }
        return {-1.0e38, 1.0e38};
    }
    const double m = (hi - lo) * pad;
    // The side that `include` lies on is not padded: values 2 and 10, include 0 and pad 0.05 give
    // 0 to 10.5.
    return {include == lo ? lo : lo - m, include == hi ? hi : hi + m};
}

std::vector<double> niceTicks(Range r, int target, double& step) {
    const double raw = r.span() / std::max(target, 1);
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / mag;
    // The raw spacing is rounded to 1, 2, 5 or 10 times its power of ten: a span of 10.5 over 8
    // ticks gives 1.3125, so the step is 1.
    step = (m < 1.5 ? 1.0 : m < 3.5 ? 2.0 : m < 7.5 ? 5.0 : 10.0) * mag;
    std::vector<double> ticks;
    // A zero or non-finite span leaves the step zero or not finite, so no ticks are made.
    if (!(step > 0.0) || !std::isfinite(step)) return ticks;
    // The tolerances keep a bound that is a multiple of the step, up to rounding, as a tick; at
    // most 100 ticks are made.
    const double first = std::ceil(r.lo / step - 1e-9) * step;
    for (int k = 0; k < 100; ++k) {
        const double v = first + k * step;
        if (v > r.hi + step * 1e-9) break;
        ticks.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    return ticks;
}

std::string tickLabel(double v, double step) {
    char buf[64];
    std::to_chars_result res;
    // Large values and tiny steps get four significant digits; otherwise a step of 0.2 gives one
    // decimal and a step of 5 gives none.
    if (std::fabs(v) >= 1e7 || step < 1e-6) {
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 4);
    } else {
        const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    }
    return std::string(buf, res.ptr);
}

void drawAxes(SvgDoc& svg, const Frame& f, std::string_view xTitle, std::string_view yTitle,
              std::string_view clipId, int xTicks, int yTicks) {
    const std::string id(clipId);
    svg.raw("<clipPath id=\"" + id + "\"><rect x=\"" + svgNum(f.x) + "\" y=\"" + svgNum(f.y) +
            "\" width=\"" + svgNum(f.w) + "\" height=\"" + svgNum(f.h) + "\"/></clipPath>\n");
    // Each niceTicks call overwrites `step`, so the y labels use the y spacing.
    double step = 1.0;
    for (double v : niceTicks(f.xr, xTicks, step)) {
        const double px = f.px(v);
        svg.line(px, f.y, px, f.y + f.h, "stroke=\"#dddddd\"");
        svg.line(px, f.y + f.h, px, f.y + f.h + 5, "stroke=\"black\"");
        svg.text(px, f.y + f.h + 19, tickLabel(v, step), "text-anchor=\"middle\"");
    }
    for (double v : niceTicks(f.yr, yTicks, step)) {
        const double py = f.py(v);
        svg.line(f.x, py, f.x + f.w, py, "stroke=\"#dddddd\"");
        svg.line(f.x - 5, py, f.x, py, "stroke=\"black\"");
        svg.text(f.x - 8, py + 4, tickLabel(v, step), "text-anchor=\"end\"");
    }
    // The zero lines, when inside the area.
    if (f.xr.lo < 0.0 && f.xr.hi > 0.0)
        svg.line(f.px(0.0), f.y, f.px(0.0), f.y + f.h, "stroke=\"#888888\"");
    if (f.yr.lo < 0.0 && f.yr.hi > 0.0)
        svg.line(f.x, f.py(0.0), f.x + f.w, f.py(0.0), "stroke=\"#888888\"");
    svg.rect(f.x, f.y, f.w, f.h, "fill=\"none\" stroke=\"black\"");
    svg.text(f.x + f.w / 2, f.y + f.h + 40, xTitle, "text-anchor=\"middle\" font-size=\"14\"");
    const double ty = f.y + f.h / 2;
    svg.text(f.x - 58, ty, yTitle,
             "text-anchor=\"middle\" font-size=\"14\" transform=\"rotate(-90 " +
                 svgNum(f.x - 58) + " " + svgNum(ty) + ")\"");
}

std::string curvePath(const Frame& f, const std::vector<PlotPoint>& points) {
    std::string d;
    bool pen = false;
    for (const auto& p : points) {
        if (!p) {
            pen = false;
            continue;
        }
        if (!d.empty()) d += ' ';
        // After a missing point, the next point starts a new stroke with M instead of continuing
        // the line with L.
        d += pen ? "L" : "M";
        d += svgNum(f.px(p->first)) + " " + svgNum(f.py(p->second));
        pen = true;
    }
    return d;
}

PlotPoint plotPoint(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return std::make_pair(x, y);
}

} // namespace kamkes
