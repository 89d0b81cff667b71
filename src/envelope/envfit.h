// Least-squares failure envelopes through the collected (normal stress, shear stress) pairs, one
// fit per stress definition (column).
#pragma once

#include "record/envelope_data.h"

namespace kamkes {

// Fits columns 1..ncol over tests 1..n of x (normal stresses) and y (shear stresses), in single
// precision and in test order, and stores the results in e:
// - COFCOR always (correlation of the straight line of y on x);
// - PHI and COFORG, the envelope through the origin, when IPARRG is 1, 3, 4 or 5;
// - PHILRG and COHESN, the straight line with cohesion, when IPARRG is 2, 3 or 5;
// - BEXPNT and ACONST, the power law, in the pass over logarithms (REGPAS 8).
void fitEnvelopes(const EnvTable& x, const EnvTable& y, int n, int ncol, int IPARRG, int REGPAS,
                  float PI, EnvelopeData& e);

} // namespace kamkes
