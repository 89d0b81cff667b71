// The page of a run for people: one self-contained HTML5 document (style sheet inside, the plots
// as inline SVG, no script, nothing fetched), printable on A4. The summary of every test first,
// then each test with its parameters, curves and readings, then the failure envelopes.
#pragma once

#include <string>

#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// The header names the program, the files and the time of the run's provenance.
std::string htmlPage(const RunExport& run, Lang lang);

} // namespace kamkes
