// Rotation of the moving part and the displacements of the shear plane corrected for it.
#pragma once

#include "record/record.h"

namespace kamkes {

// Passes of the rotation iteration beyond which the run ends.
inline constexpr int MAXPAS = 16;

// Finds, for reading i, the rotation BETA and the displacements UBAR(i), VBAR(i) of the shear plane
// that agree with each other, starting from U(i), V(i). Counts the passes in INDEX(i). On success
// leaves UW, VW, XW, YW, XJACK, XRMV, XTOTAL, LBETA, BETA, SINBT, COSBT and BETABC(i) for the rest
// of the reading and returns true; returns false at once when a pass beyond MAXPAS is needed.
bool rotationIteration(TestRecord& r, int i);

} // namespace kamkes
