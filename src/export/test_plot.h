// The plot of one evaluated test: shear stress against shear displacement on the three shear-plane
// models, and the normal against the shear displacement, with the peak and end-of-test readings.
#pragma once

#include <string>

#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// A complete SVG document (UTF-8).
std::string testPlotSvg(const TestSnapshot& t, Lang lang = Lang::Tr);

} // namespace kamkes
