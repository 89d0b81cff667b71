// The plot of the failure envelopes on the true shear plane: the stress path of every collected
// test, its peak and end-of-test stresses, and the envelopes the run fitted through them, each
// with its parameters, its statistic by name, n, r², RMSE and its warnings, on equal scales.
#pragma once

#include <string>
#include <vector>

#include "export/labels.h"
#include "export/run_export.h"
#include "export/specimen_sets.h"
#include "plot/plot_legend.h"
#include "plot/plot_frame.h"

namespace kamkes {

// A complete SVG document (UTF-8). With the run: the stress paths of the collected tests, the
// provenance (a <desc>, metadata and a footer line) and the notes of what cut the run short.
std::string envelopePlotSvg(const EnvelopeSnapshot& e, Lang lang = Lang::Tr,
                            const RunExport* run = nullptr);

// The same document with its legend and notes as a list.
PlotDrawing envelopePlot(const EnvelopeSnapshot& e, Lang lang = Lang::Tr, const RunExport* run = nullptr);

// The envelopes of one specimen set (src/export/specimen_sets.h): its tests' stress paths and
// points, numbered, and its own fits in double precision with their 95 % intervals, n and the pair
// to design with (φ to 0.1°, c to 1 kPa, 0.1 kPa below 10 kPa); the tests of the set that do not
// enter, and why, in its notes.
PlotDrawing setEnvelopePlot(const SpecimenSet& set, const RunExport& run, Lang lang = Lang::Tr);
std::string setEnvelopePlotSvg(const SpecimenSet& set, const RunExport& run, Lang lang = Lang::Tr);

// A value as the report prints it with d decimals, without the blanks of its field.
std::string reportNumber(float v, int d);

// The plot area of the envelopes: square, with one scale on both axes, holding both ranges.
Frame envelopeFrame(Range sigma, Range tau);

// The points of the power law τ = a·σ^b drawn across the positive normal stresses of the frame,
// closer together near σ = 0 where the curve bends most (from the origin when b > 0).
std::vector<PlotPoint> powerLawPoints(const Frame& f, float a, float b, float PI);

} // namespace kamkes
