// What every plot of a run says about the run: where it comes from (a <desc>, metadata and a
// footer line) and what cut the run short (notes under the plot).
#pragma once

#include <string>
#include <vector>

#include "export/labels.h"
#include "export/run_export.h"
#include "plot/svg.h"

namespace kamkes {

// The run-level notes in the language: the iteration limit, the tests only screened, an input
// error that ended the run.
std::vector<std::string> runNoteTexts(const RunExport& run, Lang lang);

// The notes as they stand under a plot, each prefixed "Not:"/"Note:".
std::vector<std::string> noteTexts(const std::vector<std::string>& notes, Lang lang);

// Notes under a plot from page y on, each prefixed "Not:"/"Note:" and wrapped to `width` px;
// returns the y below the last.
double drawNotes(SvgDoc& svg, const std::vector<std::string>& notes, double y, double width,
                 Lang lang);

// The provenance of the run (with the project and, for a test, the specimen when the input named
// them) in the document's <desc> and metadata and as a footer line at page
// y; returns the y below it.
double drawProvenance(SvgDoc& svg, const RunExport& run, const SampleIdentity* sample, double y,
                      double width, Lang lang);

} // namespace kamkes
