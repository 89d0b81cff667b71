// The drawing frame of one plot panel: value ranges, tick marks, the mapping of values to the
// page, the axes with their labels and grid, and curves broken where a value is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/svg.h"

namespace kamkes {

struct Range {
    double lo = 0.0;
    double hi = 1.0;
    double span() const { return hi - lo; }
};

// The range of the finite values together with `include`, widened by `pad` of its span on both
// sides; a range of one value is widened to a unit around it (or by a tenth of the value).
Range dataRange(const std::vector<double>& values, double include, double pad);

// Round tick values (1, 2 or 5 times a power of ten apart) inside the range, about `target` of
// them; `step` receives their spacing.
std::vector<double> niceTicks(Range r, int target, double& step);

// A tick value as text, with as many decimals as the step needs.
std::string tickLabel(double v, double step);

struct Frame {
    double x = 0.0, y = 0.0, w = 1.0, h = 1.0; // plot area on the page (y downwards)
    Range xr, yr;                              // values at its edges
    double px(double v) const { return x + (v - xr.lo) / xr.span() * w; }
    double py(double v) const { return y + h - (v - yr.lo) / yr.span() * h; }
};

// Grid, ticks with labels, the two axis titles, a frame, and a clip path `clipId` of the area.
void drawAxes(SvgDoc& svg, const Frame& f, std::string_view xTitle, std::string_view yTitle,
              std::string_view clipId, int xTicks = 8, int yTicks = 6);

using PlotPoint = std::optional<std::pair<double, double>>; // nullopt: cannot be drawn

// Path data through the points in order, a new stroke after every missing point.
std::string curvePath(const Frame& f, const std::vector<PlotPoint>& points);

// A point from two values; nullopt when either is not finite.
PlotPoint plotPoint(double x, double y);

} // namespace kamkes
