// Collection of each evaluated test's failure stresses, and the envelope analysis at the end of
// the data (computations only; the test loop writes each pass).
#pragma once

#include "record/record.h"

namespace kamkes {

// Called after the tables of every evaluated test.
void collectTest(TestRecord& r);

// True when the data end with at least two collected tests, an option that asks for envelopes
// and no data-check mode. Sets REGPAS to 7, the pass over the stresses.
bool envelopeAnalysisRuns(TestRecord& r);

// The pass over the stresses (REGPAS 7), then, when IPARRG asks for the power law
// (fitsPowerLaw), the pass over their logarithms (REGPAS 8).
void fitOverStresses(TestRecord& r);
void fitOverLogarithms(TestRecord& r);

} // namespace kamkes
