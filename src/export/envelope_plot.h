// The plot of the failure envelopes: the collected stresses on the true shear plane at peak and
// at the end of test, with the envelopes the run fitted through them, on equal scales.
#pragma once

#include <string>

#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// A complete SVG document (UTF-8).
std::string envelopePlotSvg(const EnvelopeSnapshot& e, Lang lang = Lang::Tr);

// A value as the report prints it with d decimals, without the blanks of its field.
std::string reportNumber(float v, int d);

} // namespace kamkes
