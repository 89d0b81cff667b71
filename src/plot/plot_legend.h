// The legend of a plot as a list: each entry's key (the sample of a curve, a marker) and its text,
// and the notes under the plot. The drawing writes it beside its axes; the page writes the same
// list once more under the drawing for a narrow screen, where the drawing's own is too small.
#pragma once

#include <string>
#include <vector>

#include "plot/svg.h"

namespace kamkes {

// What stands before a legend text.
enum class LegendKey {
    None,        // a text alone
    Curve,       // a line sample with a reading mark on it
    Line,        // a line sample alone
    Reading,     // the small mark of every reading
    Peak,        // the filled circle of the peak reading
    End,         // an open square: the end of test, the end-of-test stresses of the envelopes
    PeakAndEnd,  // both at one reading
    PeakPoint,   // an open circle: the peak stresses of the envelopes
};

// How a legend text stands out.
enum class LegendText { Plain, Bold, Heading, Quiet, Warning };

struct LegendEntry {
    LegendKey key = LegendKey::None;
    std::string colour;     // of the key; of a heading's text
    std::string stroke;     // a line sample's stroke attributes (width, dash, opacity)
    double markRadius = 0;  // a curve's reading mark
    std::string text;
    LegendText style = LegendText::Plain;
    // In the drawing: the class of the text's first line (its others "-more"), the other
    // attributes of the text, and the room under the entry beyond its lines.
    std::string cls;
    std::string attrs;
    double space = 0;
};

struct PlotLegend {
    std::vector<LegendEntry> entries;
    std::vector<std::string> notes; // each in full, "Note: ..."
};

// A drawing with its legend.
struct PlotDrawing {
    std::string svg;
    PlotLegend legend;
};

// The key of an entry drawn 28 px wide from x, on the text line whose baseline is y.
void drawLegendKey(SvgDoc& svg, const LegendEntry& e, double x, double y);

// The key alone as a small SVG element for a page (nothing when the entry has none).
std::string legendKeySvg(const LegendEntry& e);

} // namespace kamkes
