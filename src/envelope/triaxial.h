// Triaxial equivalent of each collected test: the mean principal stress at peak strength on the
// true shear plane, and the confining pressure with which a triaxial test reaches failure at that
// mean stress, from the column-1 envelope through the origin or the one with cohesion.
#pragma once

#include "record/envelope_data.h"

namespace kamkes {

// PCENTO, SMEANO, CNFPRO from PHI(1) for tests 1..n of (sig, tau) column 1.
void triaxialOrigin(const EnvTable& sig, const EnvTable& tau, int n, float POISNR, float PI,
                    EnvelopeData& e);

// PCENTC, SMEANC, CNFPRC from PHILRG(1) and COHESN(1).
void triaxialCohesion(const EnvTable& sig, const EnvTable& tau, int n, float POISNR, float PI,
                      EnvelopeData& e);

} // namespace kamkes
