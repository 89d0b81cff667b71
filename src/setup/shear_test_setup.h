// Set-up of a test before its readings: the general defaults, angles, projections, specimen and
// load-line coordinates, rod data, the moving part (SPCSET) and the base correction of a
// shortened in-situ wedge. Computation only: the test loop writes the echo between the steps.
#pragma once

#include "record/record.h"

namespace kamkes {

// The defaults of records 1 to 3 for values left blank (0), and the density of steel.
void applyGeneralDefaults(RecordCore& r);

// The test whose records were just read becomes test ITEST + 1: its angles, specimen, rod and
// moving part, with every result column cleared.
void setUpTest(TestRecord& r);

// An in-situ wedge whose base was shortened by DH (> 0): the steeper, shorter shear plane.
void correctShortenedBase(RecordCore& r);

// The lateral-load line, the load lines and NRDG from record 6.
void setUpLoadLines(RecordCore& r);

} // namespace kamkes
