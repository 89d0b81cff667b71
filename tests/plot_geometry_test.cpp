// The geometry of the plots: tick steps and labels that never collide, ranges that hold every
// point or the bulk of them, equal scales on the envelope plot as drawn, the power law near σ = 0,
// and wrapped text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "export_support.h"
#include "plot/envelope_plot.h"
#include "plot/plot_frame.h"
#include "plot/svg.h"

namespace kamkes::test {
namespace {

TEST(PlotGeometry, TickStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        Range r;
        int target;
        double step;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {{0, 10}, 5, 2, {0, 2, 4, 6, 8, 10}},
        {{0, 1.7}, 8, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6}},
        {{-47, 350}, 8, 50, {0, 50, 100, 150, 200, 250, 300, 350}},
        {{-0.7, 1.3}, 5, 0.5, {-0.5, 0, 0.5, 1.0}},
        {{0.001, 0.0095}, 4, 0.002, {0.002, 0.004, 0.006, 0.008}},
    };
    for (const auto& c : cases) {
        double step = 0;
        const auto ticks = niceTicks(c.r, c.target, step);
        EXPECT_DOUBLE_EQ(step, c.step) << c.r.lo << ".." << c.r.hi;
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.r.lo << ".." << c.r.hi;
        for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], c.ticks[k], 1e-12);
    }
}

TEST(PlotGeometry, TickLabelsNeverCollideAndLongOnesTakeAPowerOfAThousand) {
    struct Case {
        Range r;
        double length;
        bool horizontal;
        int exponent;
    };
    const Case cases[] = {
        {{0, 3}, 600, true, 0},           {{-26.5, 3}, 600, true, 0},
        {{0, 123456}, 600, true, 0},      {{-2.5e6, 2.5e6}, 600, true, 6},
        {{0, 3.4e38}, 600, true, 0},      {{-1e38, 1e38}, 380, false, 0}, // "3e+38"
        {{0, 1.5e-7}, 600, true, 0},      {{-1e6, 1e6}, 200, true, 6},
        {{-12234.6, 50}, 170, false, 0},  {{0, 5}, 120, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.r.lo) + ".." + std::to_string(c.r.hi));
        const AxisTicks t = axisTicks(c.r, c.length, c.horizontal, 8);
        ASSERT_GE(t.values.size(), 2u);
        EXPECT_EQ(t.exponent, c.exponent);
        double widest = 0;
        for (const auto& l : t.labels) {
            EXPECT_LE(l.size(), 7u) << l;
            widest = std::max(widest, textWidth(l, 13));
        }
        const double spacing = (t.values[1] - t.values[0]) / c.r.span() * c.length;
        EXPECT_GE(spacing, c.horizontal ? widest + 12 : 19.0);
    }
}

TEST(PlotGeometry, RangesHoldEveryPointOrTheBulkOfThem) {
    // Every finite point and the value to include, with a margin.
    const Range all = dataRange({3.0, -2.0, NAN, 7.5, INFINITY}, 0.0, 0.1);
    EXPECT_LT(all.lo, -2.0);
    EXPECT_GT(all.hi, 7.5);
    EXPECT_TRUE(all.holds(0.0));
    const Range one = dataRange({5.0, 5.0}, 5.0, 0.1);
    EXPECT_LT(one.lo, 5.0);
    EXPECT_GT(one.hi, 5.0);

    struct Case {
        const char* what;
        std::vector<double> values;
        double lo, hi; // what the range must reach; NaN: what it must not reach
        double outside;
    };
    const Case cases[] = {
        // -26.5 mm in a test of 3 mm: the scale is the other readings'.
        {"wild displacement", {0, 0.3, 0.6, 0.9, 1.2, -26.5, 1.5, 1.8, 2.1, 2.4, 2.7, 3.0}, 0, 3.0,
         -26.5},
        // A stress ratio that starts negative and levels off is a curve, not an outlier.
        {"first reading of a ratio",
         {-0.636, 0.93, 1.11, 1.17, 1.2, 1.22, 1.23, 1.23, 1.235, 1.235, 1.235, 1.235}, -0.636,
         1.235, NAN},
        {"four readings", {0, 1, 2, 50}, 0, 50, NAN},
        {"a high reading", {0, 10, 20, 30, 5000, 40, 50, 60, 70, 80}, 0, 80, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Range r = bulkRange(c.values, 0.0, 0.03);
        EXPECT_TRUE(r.holds(c.lo));
        EXPECT_TRUE(r.holds(c.hi));
        if (!std::isnan(c.outside)) {
            EXPECT_FALSE(r.holds(c.outside));
            EXPECT_LT(r.span(), 1.2 * (c.hi - c.lo));
        }
    }
}

// On the envelope plot of the example a kPa is as long across as up: measured on the tick marks
// as drawn.
TEST(PlotGeometry, EnvelopePlotHasEqualScalesAsDrawn) {
    const ExportRun r = runWithExport(std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat");
    ASSERT_TRUE(r.run.envelope);
    std::string problem;
    const auto els = parseXml(envelopePlotSvg(*r.run.envelope, Lang::Tr, &r.run), problem);
    ASSERT_EQ(problem, "");
    std::vector<std::pair<double, double>> x, y; // value, page position
    for (const auto& e : els) {
        if (e.name != "text" || !e.attrs.count("class") || e.attrs.at("class") != "tick") continue;
        const double v = std::stod(e.text);
        if (e.attrs.at("text-anchor") == "middle") x.emplace_back(v, std::stod(e.attrs.at("x")));
        else y.emplace_back(v, std::stod(e.attrs.at("y")));
    }
    ASSERT_GE(x.size(), 3u);
    ASSERT_GE(y.size(), 3u);
    const double sx = (x.back().second - x.front().second) / (x.back().first - x.front().first);
    const double sy = (y.front().second - y.back().second) / (y.back().first - y.front().first);
    EXPECT_GT(sx, 0.0);
    EXPECT_NEAR(sx, sy, 0.01 * sx);
    // And on a frame of unequal ranges.
    const Frame f = envelopeFrame({-20, 400}, {0, 90});
    EXPECT_NEAR(f.w / f.xr.span(), f.h / f.yr.span(), 1e-9);
    EXPECT_TRUE(f.xr.holds(400) && f.yr.holds(90) && f.xr.lo == -20);
}

TEST(PlotGeometry, PowerLawStartsAtTheOriginAndIsDenseNearIt) {
    const Frame f = envelopeFrame({-10, 400}, {-10, 400});
    const auto pts = powerLawPoints(f, 3.0f, 0.5f, 3.141593f);
    ASSERT_GT(pts.size(), 100u);
    ASSERT_TRUE(pts[0] && pts[1]);
    EXPECT_EQ(pts[0]->first, 0.0);
    EXPECT_EQ(pts[0]->second, 0.0);
    // The first step is a tiny part of the range, where τ = 3·√σ rises fastest.
    EXPECT_LT(pts[1]->first, 0.001 * f.xr.span());
    EXPECT_NEAR(pts[1]->second, 3.0 * std::sqrt(pts[1]->first), 1e-3);
    for (std::size_t k = 1; k < pts.size(); ++k) EXPECT_GT(pts[k]->first, pts[k - 1]->first);
    EXPECT_NEAR(pts.back()->first, f.xr.hi, 1e-9);
    // With b < 0 the curve leaves the area at σ → 0: no origin, every point finite and near.
    const auto steep = powerLawPoints(f, 3.0f, -0.5f, 3.141593f);
    ASSERT_FALSE(steep.empty());
    EXPECT_GT(steep[0]->first, 0.0);
    for (const auto& p : steep) {
        ASSERT_TRUE(p);
        EXPECT_LE(p->second, f.yr.hi + 10 * f.yr.span());
    }
}

TEST(PlotGeometry, WrappedTextKeepsEveryWordWithinTheWidth) {
    const std::string title = "ANKARA - GÖLBAŞI YARMASI, YERİNDE KAMA KESME DENEYİ, KATI KİL, "
                              "ALFA=35 DER., GERÇEK KESME DÜZLEMİ";
    const auto lines = wrapText(title, 300, 13);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(textWidth(l, 13), 300.0) << l;
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, title);
    const auto cut = wrapText(std::string(100, 'W'), 200, 13);
    EXPECT_GT(cut.size(), 1u);
    for (const auto& l : cut) EXPECT_LE(textWidth(l, 13), 200.0);
    EXPECT_EQ(wrapText("", 100, 13), std::vector<std::string>{""});

    // A line is broken where the whole line measured again after each word would break it: the
    // width carried on from word to word is the same to the last bit, at every width.
    const auto measuredAgain = [](std::string_view text, double maxWidth) {
        std::vector<std::string> out;
        std::string line;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t j = std::min(text.find(' ', i), text.size());
            const std::string word(text.substr(i, j - i));
            i = j + 1;
            std::string joined = line;
            if (!line.empty()) joined += ' ';
            joined += word;
            if (textWidth(joined, 13) <= maxWidth || line.empty()) {
                line = joined;
            } else {
                out.push_back(line);
                line = word;
            }
        }
        if (!line.empty() || out.empty()) out.push_back(line);
        return out;
    };
    const char* const words[] = {"a", "KİL", "ALFA=35", "der.", "Ş", "iiii", "WWW", "", "0.25"};
    std::mt19937 pick(3);
    for (int k = 0; k < 3000; ++k) {
        std::string text;
        for (int w = 0; w < 12; ++w) {
            if (w) text += ' ';
            text += words[pick() % 9];
        }
        // Exactly the width of the text up to one of its blanks, where a sum added up in another
        // order may fall either side; no word wider than a line.
        std::vector<std::size_t> blanks;
        for (std::size_t b = text.find(' '); b != std::string::npos; b = text.find(' ', b + 1)) {
            blanks.push_back(b);
        }
        const std::size_t upTo = blanks[pick() % blanks.size()];
        const double width = std::max(62.0, textWidth(text.substr(0, upTo), 13));
        ASSERT_EQ(wrapText(text, width, 13), measuredAgain(text, width)) << text << " in " << width;
    }
}

// A coordinate: rounded to hundredths, half away from zero, without trailing zeros or "-0";
// anything not finite as 0. The elements write their coordinates the same way, whichever path
// a number takes.
TEST(PlotGeometry, CoordinatesHaveAtMostTwoDecimals) {
    const auto expected = [](double v) -> std::string {
        if (!std::isfinite(v)) return "0";
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.2f", std::round(v * 100.0) / 100.0);
        std::string s = buf;
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        return s == "-0" ? "0" : s;
    };
    std::vector<double> values = {0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 0.015, 1.005, -2.675,
                                  0.125, -0.125, 0.375, -0.625, 0.0049999999999999, 4.99999999995e11,
                                  12.5, 0.1, 0.29, 99.999, 1.0e12, -1.0e12, 999999999999.994,
                                  999999999999.996, 1.0e15 + 0.25, 1.0e300, -1.0e300,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    const std::size_t hard = values.size();
    std::mt19937_64 bits(7);
    for (int k = 0; k < 100000; ++k) {
        const double scale = std::pow(10.0, static_cast<double>(k % 16) - 3.0);
        values.push_back((static_cast<double>(bits() % 2000001) - 1000000.0) / 1000000.0 * scale);
        const auto halves = static_cast<long long>(bits() % 200001) - 100000;
        values.push_back(static_cast<double>(halves) / 200.0);
    }
    for (const double v : values) {
        ASSERT_EQ(svgNum(v), expected(v)) << v;
    }
    // Every hard case in each place of an element, then a sample of the rest.
    for (std::size_t k = 0; k + 2 < values.size(); k += k < hard ? 1 : 97) {
        const double x = values[k], y = values[k + 1], r = values[k + 2];
        SvgDoc doc(10, 10, "t");
        doc.circle(x, y, r, "fill=\"red\"");
        const std::string want = "<circle cx=\"" + expected(x) + "\" cy=\"" + expected(y) +
                                 "\" r=\"" + expected(r) + "\" fill=\"red\"/>\n</svg>\n";
        const std::string got = doc.str();
        ASSERT_EQ(got.substr(got.size() - want.size()), want) << x << " " << y << " " << r;
    }
}

// The value a range must include is its end, unpadded, when the data lie on one side of it (the
// axes of stresses start at 0); the other end, and both ends of data around it, get the margin.
TEST(PlotGeometry, AnIncludedValueBeyondTheDataIsTheEndOfTheRange) {
    struct Case {
        std::vector<double> values;
        double include, lo, hi;
    };
    const Case cases[] = {
        {{1.0, 2.0, 3.0}, 0.0, 0.0, 3.3},
        {{-1.0, -3.0}, 0.0, -3.3, 0.0},
        {{-1.0, 2.0}, 0.0, -1.3, 2.3},
        {{1.0, 2.0}, 5.0, 0.6, 5.0},
        {{0.0, 2.0}, 0.0, 0.0, 2.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values) + " with " + std::to_string(c.include));
        for (const Range r : {dataRange(c.values, c.include, 0.1), bulkRange(c.values, c.include, 0.1)}) {
            EXPECT_NEAR(r.lo, c.lo, 1e-12);
            EXPECT_NEAR(r.hi, c.hi, 1e-12);
        }
    }
}

// The power law τ = a·σ^b (b > 0) starts at the origin wherever the area holds σ = 0: at its left
// edge as much as inside it; an area that starts past 0 starts the curve at its edge.
TEST(PlotGeometry, PowerLawStartsAtTheOriginWhenTheAreaHoldsIt) {
    for (const double lo : {-10.0, 0.0, 5.0}) {
        SCOPED_TRACE(lo);
        const Frame f = envelopeFrame({lo, 400}, {0, 400});
        const auto pts = powerLawPoints(f, 3.0f, 0.5f, 3.141593f);
        ASSERT_FALSE(pts.empty());
        ASSERT_TRUE(pts[0]);
        if (lo <= 0.0) {
            EXPECT_EQ(pts[0]->first, 0.0);
            EXPECT_EQ(pts[0]->second, 0.0);
        } else {
            EXPECT_EQ(pts[0]->first, f.xr.lo);
            EXPECT_GT(pts[0]->second, 0.0);
        }
    }
}

// The zero lines are drawn where zero is inside the area, never over an edge of it (a scale
// that starts or ends at 0 has its frame there).
TEST(PlotGeometry, ZeroLinesOnlyInsideTheArea) {
    struct Case {
        Range x, y;
        int zeroLines;
    };
    const Case cases[] = {
        {{-10, 10}, {-5, 5}, 2}, {{0, 10}, {-5, 5}, 1}, {{-10, 0}, {0, 5}, 0},
        {{0, 10}, {0, 5}, 0},    {{1, 10}, {-5, -1}, 0},
    };
    for (const Case& c : cases) {
        SvgDoc svg(400, 300, "t");
        Frame f;
        f.x = 50, f.y = 20, f.w = 300, f.h = 200, f.xr = c.x, f.yr = c.y;
        drawAxes(svg, f, "x", "y", "clip");
        const std::string& b = svg.body();
        int lines = 0;
        for (std::size_t at = 0; (at = b.find("#888888", at)) != std::string::npos; ++at) ++lines;
        EXPECT_EQ(lines, c.zeroLines) << c.x.lo << ".." << c.x.hi << " " << c.y.lo << ".." << c.y.hi;
    }
}

} // namespace
} // namespace kamkes::test
