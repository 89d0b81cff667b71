// The readings records of a test: clock times to minutes, dial readings to displacements.
#pragma once

#include "input/record_source.h"
#include "record/record.h"

namespace kamkes {

// Reads the NRDG readings records of the current test into the reading arrays, as they stand.
void readReadings(RecordCore& r, RecordSource& source);

// Converts the raw readings already in the arrays: hour carry, elapsed minutes, dial displacements
// with resets, RMVTYP, and the cleared pass counters.
void preprocessReadings(RecordCore& r);

// The final drift rate of the load ring from the readings' time span (0 when the span is 0).
void finalDriftRate(RecordCore& r);

} // namespace kamkes
