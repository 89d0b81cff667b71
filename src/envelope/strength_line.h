// Shear strengths of the power-law envelope (true shear plane, peak) at ten normal stresses from
// a tenth of a round top stress up to it, the top being the next multiple of 100 kPa above SIGREF.
#pragma once

#include "record/envelope_data.h"

namespace kamkes {

void strengthLine(EnvelopeData& e);

} // namespace kamkes
