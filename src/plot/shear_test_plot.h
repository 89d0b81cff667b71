// The plot of one evaluated test against the shear displacement: the shear stress on the three
// shear-plane models, the stress ratio τ/σ that chooses the peak under a lateral load, and the
// normal displacement; every reading marked, the peak and end-of-test readings with the criterion
// that chose the peak and its values, readings off the scale as arrows at the edge, and notes.
#pragma once

#include <string>

#include "export/labels.h"
#include "export/run_export.h"
#include "plot/plot_legend.h"

namespace kamkes {

// A complete SVG document (UTF-8). With the run: its provenance (a <desc>, metadata and a footer
// line) and the notes of what cut it short.
std::string testPlotSvg(const TestSnapshot& t, Lang lang = Lang::Tr, const RunExport* run = nullptr);

// The same document with its legend and notes as a list.
PlotDrawing testPlot(const TestSnapshot& t, Lang lang = Lang::Tr, const RunExport* run = nullptr);

} // namespace kamkes
