// ENVREG: the computations of one pass of the envelope analysis over the collected tests.
#pragma once

#include "envelope/envelope_choice.h"
#include "record/record.h"

namespace kamkes {

// x, y: normal and shear stresses of tests 1..n in ncol columns (the stresses themselves when
// REGPAS is 7, their natural logarithms when it is 8). Fits the envelopes IPARRG asks for and,
// in the pass over the stresses, their triaxial equivalents; in the pass over the logarithms the
// strength line of the power law. The report writes the pass afterwards (writeEnvelopePass).
void ENVREG(const EnvTable& x, const EnvTable& y, int n, int ncol, TestRecord& r);

} // namespace kamkes
