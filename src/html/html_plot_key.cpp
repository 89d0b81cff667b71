/*
 * Writes a plot legend as an HTML list: one item for each entry, holding its key drawing and its
 * text, then the notes as warning items.
 */
#include "html/html_plot_key.h"

namespace kamkes {
namespace {

const char* entryClass(const LegendEntry& e) {
    switch (e.style) {
    case LegendText::Plain: break;
    case LegendText::Bold: return "bold";
    case LegendText::Heading: return "heading";
    case LegendText::Quiet: return "quiet";
    case LegendText::Warning: return "warn";
    }
    return "";
}

} // namespace

void plotKey(HtmlDoc& h, const PlotLegend& legend) {
    // An empty legend writes nothing, not even an empty list.
    if (legend.entries.empty() && legend.notes.empty()) return;
    h.open("ul", "class=\"key\"").raw("\n");
    for (const LegendEntry& e : legend.entries) {
        std::string attrs;
        // Plain gives an empty class name, so its item gets no class attribute.
        if (const char* cls = entryClass(e); *cls) attrs = std::string("class=\"") + cls + "\"";
        // A heading in the colour of its family, as in the drawing.
        if (e.style == LegendText::Heading && !e.colour.empty()) attrs += " style=\"color: " + e.colour + "\"";
        h.open("li", attrs).raw(legendKeySvg(e)).text(e.text).close("li");
    }
    for (const std::string& n : legend.notes) h.element("li", n, "class=\"warn note\"");
    h.close("ul");
}

} // namespace kamkes
