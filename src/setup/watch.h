// Negative shear-displacement watch: readings whose converged shear displacement UBAR lies below
// -0.16 cm are counted per test and listed at the end of the run.
#pragma once

#include "record/record.h"

namespace kamkes {

class Report;

// Records the converged UBAR (cm) of a reading of the current test (ITEST).
void recordNegativeShear(RecordCore& r, float ubar);

// Writes the warning (report, then framed on the console) when any test is in the list.
void writeNegativeShearWarning(const RecordCore& r, Report& out);

} // namespace kamkes
