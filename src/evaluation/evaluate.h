// Evaluation of every reading of a test: the mechanics of the wedge reading by reading.
#pragma once

#include "record/record.h"

namespace kamkes {

enum class EvalOutcome {
    Completed,      // every reading evaluated
    IterationLimit, // an iteration needed more than 16 passes; the run must end
};

// Evaluates readings 1..NRDG of the current test in order and stores the per-reading results.
// Called once per evaluated test (PDATCH <= 0) after the readings are read and SLRHC is final.
EvalOutcome evaluateReadings(TestRecord& r);

} // namespace kamkes
