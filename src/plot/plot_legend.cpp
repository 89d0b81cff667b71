/*
 * Draws the sample that stands before a legend text, either into a plot's SVG beside its text or,
 * through legendKeySvg, as a small swatch of its own for the page. Every key fits a 28 px wide
 * box, and its middle lies 4 px above the text baseline y.
 */
#include "plot/plot_legend.h"

namespace kamkes {

void drawLegendKey(SvgDoc& svg, const LegendEntry& e, double x, double y) {
    const double mid = y - 4;
    const std::string& c = e.colour;
    switch (e.key) {
    case LegendKey::None:
        break;
    case LegendKey::Curve:
    case LegendKey::Line:
        svg.line(x, mid, x + 28, mid, e.stroke);
        if (e.key == LegendKey::Curve) svg.circle(x + 14, mid, e.markRadius, "fill=\"" + c + "\"");
        break;
    case LegendKey::Reading:
        svg.circle(x + 14, mid, 2.5, "fill=\"" + c + "\"");
        break;
    case LegendKey::Peak:
        svg.circle(x + 14, mid, 5.5, "fill=\"" + c + "\" stroke=\"" + c + "\"");
        break;
    case LegendKey::End:
        svg.rect(x + 8, y - 10, 12, 12, "fill=\"none\" stroke=\"" + c + "\" stroke-width=\"2\"");
        break;
    case LegendKey::PeakAndEnd:
        svg.circle(x + 14, mid, 5.5, "fill=\"" + c + "\" stroke=\"" + c + "\"");
        // This square is larger than End's so that it surrounds the 5.5-radius circle: 17 px wide
        // from x+5.5 and y-12.5, it is centred on x+14 and mid, the same as the circle.
        svg.rect(x + 5.5, y - 12.5, 17, 17, "fill=\"none\" stroke=\"" + c + "\" stroke-width=\"2\"");
        break;
    case LegendKey::PeakPoint:
        svg.circle(x + 14, mid, 5.5, "fill=\"none\" stroke=\"" + c + "\" stroke-width=\"2\"");
        break;
    }
}

std::string legendKeySvg(const LegendEntry& e) {
    if (e.key == LegendKey::None) return {};
    SvgDoc key(28, 18, {});
    // A baseline of 13 in the 18 px swatch puts mid at 9, the swatch's centre, and keeps the
    // largest square (top 0.5, bottom 17.5) inside it.
    drawLegendKey(key, e, 0, 13);
    return "<svg class=\"swatch\" width=\"28\" height=\"18\" viewBox=\"0 0 28 18\" aria-hidden=\"true\">" +
           key.body() + "</svg>";
}

} // namespace kamkes
