// The legend of a plot written once more as part of the page, under the drawing: the page's style
// shows it on a narrow screen, where the drawing's own legend shrinks with it past reading, and
// hides it elsewhere.
#pragma once

#include "html/html_doc.h"
#include "plot/plot_legend.h"

namespace kamkes {

// A list of the legend's entries, each with its key as a small drawing, then the notes.
void plotKey(HtmlDoc& h, const PlotLegend& legend);

} // namespace kamkes
