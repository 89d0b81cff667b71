#include "plot/plot_frame.h"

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
    if (!(hi - lo > 0.0) || !std::isfinite(hi - lo)) {
        if (std::isfinite(hi - lo)) {
            const double half = lo == 0.0 ? 1.0 : std::fabs(lo) / 10.0;
            return {lo - half, hi + half};
        }
        return {-1.0e38, 1.0e38};
    }
    const double m = (hi - lo) * pad;
    return {include == lo ? lo : lo - m, include == hi ? hi : hi + m};
}

Range bulkRange(const std::vector<double>& values, double include, double pad) {
    std::vector<double> v;
    for (double x : values)
        if (std::isfinite(x)) v.push_back(x);
    std::sort(v.begin(), v.end());
    // Take off the lowest or the highest value while it lies further from the rest than
    // kFar times the span of the rest (with `include`), at most a tenth of the values (at least
    // one) on each side.
    constexpr double kFar = 6.0;
    const std::size_t limit = std::max<std::size_t>(1, v.size() / 10);
    std::size_t a = 0, b = v.size(); // the bulk is v[a, b)
    std::size_t offLow = 0, offHigh = 0;
    while (v.size() >= 5 && b - a >= 4) {
        const double restLo = std::min(v[a + 1], include);
        const double lowGap = restLo - v[a];
        const double lowRest = std::max(v[b - 1], include) - restLo;
        const double highGap = v[b - 1] - std::max(v[b - 2], include);
        const double highRest = std::max(v[b - 2], include) - std::min(v[a], include);
        if (offLow < limit && lowRest > 0.0 && lowGap > kFar * lowRest) {
            ++a;
            ++offLow;
        } else if (offHigh < limit && highRest > 0.0 && highGap > kFar * highRest) {
            --b;
            ++offHigh;
        } else {
            break;
        }
    }
    return dataRange(std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(a),
                                         v.begin() + static_cast<std::ptrdiff_t>(b)),
                     include, pad);
}

namespace {

// 10^k: exact for 0 <= k <= 22, below that one correctly rounded division, beyond products of
// exact powers. Only basic operations, which round alike on every machine; the C library's pow
// and log10 would let a plot's ticks depend on the library.
double powerOfTen(int k) {
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (k < 0) return 1.0 / powerOfTen(-k);
    double p = 1.0;
    for (; k > 22; k -= 22) p *= kExact[22];
    return p * kExact[k];
}

// The largest k with 10^k <= v, for a finite v > 0: the decade of v.
int decimalExponent(double v) {
    int k = 0;
    while (k < 310 && powerOfTen(k + 1) <= v) ++k;
    while (k > -330 && powerOfTen(k) > v) --k;
    return k;
}

} // namespace

std::vector<double> niceTicks(Range r, int target, double& step) {
    const double raw = r.span() / std::max(target, 1);
    if (!(raw > 0.0) || !std::isfinite(raw)) {
        step = raw < 0.0 ? std::nan("") : 10.0 * raw;  // no step: zero, infinite or not a number
        return {};
    }
    const double mag = powerOfTen(decimalExponent(raw));
    const double m = raw / mag;
    step = (m < 1.5 ? 1.0 : m < 3.5 ? 2.0 : m < 7.5 ? 5.0 : 10.0) * mag;
    std::vector<double> ticks;
    if (!(step > 0.0) || !std::isfinite(step)) return ticks;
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
    if (std::fabs(v) >= 1e7 || step < 1e-6) {
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 4);
    } else {
        // A step a hair below a power of ten (10 * 0.01) counts as that power.
        const int decimals = std::max(0, -decimalExponent(step * (1.0 + 3e-9)));
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    }
    return std::string(buf, res.ptr);
}

namespace {

// Widths in characters of an average letter, added up in the order of the text.
double addWidths(double chars, std::string_view utf8) {
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) == 0x80) continue; // continuation byte
        chars += (b >= 'A' && b <= 'Z') || b >= 0x80 ? 0.72 : 0.6;
    }
    return chars;
}

} // namespace

double textWidth(std::string_view utf8, double fontSize) { return addWidths(0.0, utf8) * fontSize; }

std::vector<std::string> wrapText(std::string_view utf8, double maxWidth, double fontSize) {
    std::vector<std::string> lines;
    std::string line;
    double lineChars = 0.0; // textWidth(line, 1)
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t j = utf8.find(' ', i);
        if (j == std::string_view::npos) j = utf8.size();
        const std::string_view word = utf8.substr(i, j - i);
        i = j + 1;
        // The line's width carried on from word to word rather than measured again: the same
        // sums in the same order, so the same bits.
        const double joinedChars = addWidths(line.empty() ? 0.0 : addWidths(lineChars, " "), word);
        if (joinedChars * fontSize <= maxWidth || line.empty()) {
            if (!line.empty()) line += ' ';
            line += word;
            lineChars = joinedChars;
        } else {
            lines.push_back(line);
            line = word;
            lineChars = addWidths(0.0, word);
        }
        // A word wider than a line is cut (at a character boundary).
        while (lineChars * fontSize > maxWidth) {
            std::size_t cut = 0, k = 0;
            while (k < line.size()) {
                std::size_t next = k + 1;
                while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80)
                    ++next;
                if (textWidth(std::string_view(line).substr(0, next), fontSize) > maxWidth) break;
                cut = k = next;
            }
            if (cut == 0) break;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
            lineChars = addWidths(0.0, line);
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

namespace {

constexpr double kTickFont = 13.0;

std::string superscript(int n) {
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string s = n < 0 ? "⁻" : "";
    for (char c : std::to_string(n < 0 ? -n : n)) s += digits[c - '0'];
    return s;
}

std::string withExponent(std::string_view title, int exponent) {
    std::string t(title);
    if (exponent != 0) t += " (×10" + superscript(exponent) + ")";
    return t;
}

} // namespace

AxisTicks axisTicks(Range r, double length, bool horizontal, int target) {
    AxisTicks best;
    for (int t = std::max(target, 2); t >= 2; --t) {
        AxisTicks a;
        double step = 1.0;
        a.values = niceTicks(r, t, step);
        double maxabs = 0.0;
        for (double v : a.values) maxabs = std::max(maxabs, std::fabs(v));
        std::size_t longest = 0;
        for (double v : a.values) longest = std::max(longest, tickLabel(v, step).size());
        if (longest > 7 && maxabs > 0.0 && std::isfinite(maxabs)) {
            a.exponent = 3 * static_cast<int>(std::floor(decimalExponent(maxabs) / 3.0));
        }
        const double scale = powerOfTen(-a.exponent);
        double widest = 0.0;
        for (double v : a.values) {
            a.labels.push_back(tickLabel(v * scale, step * scale));
            widest = std::max(widest, textWidth(a.labels.back(), kTickFont));
        }
        best = a;
        if (a.values.size() < 2) break;
        const double spacing = step / r.span() * length;
        if (spacing >= (horizontal ? widest + 12.0 : kTickFont + 6.0)) break;
    }
    return best;
}

void drawAxes(SvgDoc& svg, const Frame& f, std::string_view xTitle, std::string_view yTitle,
              std::string_view clipId, int xTicks, int yTicks) {
    const std::string id(clipId);
    svg.raw("<clipPath id=\"" + id + "\"><rect x=\"" + svgNum(f.x) + "\" y=\"" + svgNum(f.y) +
            "\" width=\"" + svgNum(f.w) + "\" height=\"" + svgNum(f.h) + "\"/></clipPath>\n");
    const AxisTicks xt = axisTicks(f.xr, f.w, true, xTicks);
    for (std::size_t k = 0; k < xt.values.size(); ++k) {
        const double px = f.px(xt.values[k]);
        svg.line(px, f.y, px, f.y + f.h, "stroke=\"#dddddd\"");
        svg.line(px, f.y + f.h, px, f.y + f.h + 5, "stroke=\"black\"");
        svg.text(px, f.y + f.h + 19, xt.labels[k], "class=\"tick\" text-anchor=\"middle\"");
    }
    const AxisTicks yt = axisTicks(f.yr, f.h, false, yTicks);
    double widest = 0.0;
    for (std::size_t k = 0; k < yt.values.size(); ++k) {
        const double py = f.py(yt.values[k]);
        svg.line(f.x, py, f.x + f.w, py, "stroke=\"#dddddd\"");
        svg.line(f.x - 5, py, f.x, py, "stroke=\"black\"");
        svg.text(f.x - 8, py + 4, yt.labels[k], "class=\"tick\" text-anchor=\"end\"");
        widest = std::max(widest, textWidth(yt.labels[k], kTickFont));
    }
    // The zero lines, when inside the area.
    if (f.xr.lo < 0.0 && f.xr.hi > 0.0)
        svg.line(f.px(0.0), f.y, f.px(0.0), f.y + f.h, "stroke=\"#888888\"");
    if (f.yr.lo < 0.0 && f.yr.hi > 0.0)
        svg.line(f.x, f.py(0.0), f.x + f.w, f.py(0.0), "stroke=\"#888888\"");
    svg.rect(f.x, f.y, f.w, f.h, "fill=\"none\" stroke=\"black\"");
    svg.text(f.x + f.w / 2, f.y + f.h + 40, withExponent(xTitle, xt.exponent),
             "text-anchor=\"middle\" font-size=\"14\"");
    // The title of the y axis clear of the widest tick label.
    const double tx = f.x - 8.0 - std::max(widest, 30.0) - 12.0;
    const double ty = f.y + f.h / 2;
    svg.text(tx, ty, withExponent(yTitle, yt.exponent),
             "text-anchor=\"middle\" font-size=\"14\" transform=\"rotate(-90 " + svgNum(tx) + " " +
                 svgNum(ty) + ")\"");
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
        d += pen ? "L" : "M";
        appendSvgNum(d, f.px(p->first));
        d += ' ';
        appendSvgNum(d, f.py(p->second));
        pen = true;
    }
    return d;
}

PlotPoint plotPoint(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return std::make_pair(x, y);
}

void edgeArrow(SvgDoc& svg, const Frame& f, double x, double y, std::string_view attrs) {
    const double dx = x < f.xr.lo ? -1.0 : x > f.xr.hi ? 1.0 : 0.0;
    const double dy = y < f.yr.lo ? 1.0 : y > f.yr.hi ? -1.0 : 0.0; // page y grows downwards
    const double px = f.px(std::clamp(x, f.xr.lo, f.xr.hi));
    const double py = f.py(std::clamp(y, f.yr.lo, f.yr.hi));
    const double len = std::sqrt(dx * dx + dy * dy);  // 0, 1 or the root of 2, correctly rounded
    const double ux = len > 0.0 ? dx / len : 0.0, uy = len > 0.0 ? dy / len : -1.0;
    // Tip on the edge, base 11 px inside, 10 px wide.
    const double bx = px - 11.0 * ux, by = py - 11.0 * uy;
    const double nx = -uy * 5.0, ny = ux * 5.0;
    svg.raw("<polygon points=\"" + svgNum(px) + "," + svgNum(py) + " " + svgNum(bx + nx) + "," +
            svgNum(by + ny) + " " + svgNum(bx - nx) + "," + svgNum(by - ny) + "\" " +
            std::string(attrs) + "/>\n");
}

} // namespace kamkes
