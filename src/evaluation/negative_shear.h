// Negative shear-displacement watch: readings whose converged shear displacement UBAR lies below
// -0.16 cm are counted per test and listed at the end of the run.
#pragma once

#include "record/record.h"

namespace kamkes {

// Records the converged UBAR (cm) of a reading of the current test (ITEST).
void recordNegativeShear(RecordCore& r, float ubar);

} // namespace kamkes
