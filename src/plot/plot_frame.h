// The drawing frame of one plot panel: value ranges, tick marks, the mapping of values to the
// page, the axes with their labels and grid, and curves broken where a value is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/svg.h"

namespace kamkes {

struct Range {
    double lo = 0.0;
    double hi = 1.0;
    double span() const { return hi - lo; }
    bool holds(double v) const { return v >= lo && v <= hi; }
};

// The range of the finite values together with `include`, widened by `pad` of its span on both
// sides; a range of one value is widened to a unit around it (or by a tenth of the value).
Range dataRange(const std::vector<double>& values, double include, double pad);

// Like dataRange, but from the bulk of the values: of five or more finite values, the lowest or
// the highest is left out while it lies more than six times the span of the others away from
// them (at most a tenth of the values on each side, at least one), so that one wild reading does
// not squeeze the others into a sliver. Values outside the result are drawn at its edge.
Range bulkRange(const std::vector<double>& values, double include, double pad);

// The smallest range holding both.
inline Range joined(Range a, Range b) { return {a.lo < b.lo ? a.lo : b.lo, a.hi > b.hi ? a.hi : b.hi}; }

// Round tick values (1, 2 or 5 times a power of ten apart) inside the range, about `target` of
// them; `step` receives their spacing.
std::vector<double> niceTicks(Range r, int target, double& step);

// A tick value as text, with as many decimals as the step needs.
std::string tickLabel(double v, double step);

// The width of a text on the page, estimated generously from its characters (font size in px).
double textWidth(std::string_view utf8, double fontSize);

// The text cut into lines of at most about `maxWidth` px at the font size, at blanks (a word longer
// than a line is cut).
std::vector<std::string> wrapText(std::string_view utf8, double maxWidth, double fontSize);

struct Frame {
    double x = 0.0, y = 0.0, w = 1.0, h = 1.0; // plot area on the page (y downwards)
    Range xr, yr;                              // values at its edges
    double px(double v) const { return x + (v - xr.lo) / xr.span() * w; }
    double py(double v) const { return y + h - (v - yr.lo) / yr.span() * h; }
};

// The ticks of an axis of `length` px: as many as fit without their labels touching, at most
// `target`; labels of more than six digits are written as a multiple of a power of 1000 that
// `exponent` receives (0 when none) and the axis title names.
struct AxisTicks {
    std::vector<double> values;
    std::vector<std::string> labels;
    int exponent = 0;
};
AxisTicks axisTicks(Range r, double length, bool horizontal, int target);

// Grid, ticks with labels, the two axis titles, a frame, and a clip path `clipId` of the area.
void drawAxes(SvgDoc& svg, const Frame& f, std::string_view xTitle, std::string_view yTitle,
              std::string_view clipId, int xTicks = 8, int yTicks = 6);

using PlotPoint = std::optional<std::pair<double, double>>; // nullopt: cannot be drawn

// Path data through the points in order, a new stroke after every missing point.
std::string curvePath(const Frame& f, const std::vector<PlotPoint>& points);

// A point from two values; nullopt when either is not finite.
PlotPoint plotPoint(double x, double y);

// A point outside the frame drawn at its edge: the point pulled onto the edge and a small
// triangle pointing the way it lies.
void edgeArrow(SvgDoc& svg, const Frame& f, double x, double y, std::string_view attrs);

} // namespace kamkes
