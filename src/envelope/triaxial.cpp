#include "envelope/triaxial.h"

#include "floatmath/float_math.h"

namespace kamkes {

// The Mohr circle through (sigma, tau) whose tangent there is parallel to the envelope has its
// centre at sigma + tau * tan(phi). The mean principal stress takes sigma2 = POISNR * (sigma1 +
// sigma3); the confining pressure is sigma3 of the circle with that centre touching the envelope.

void triaxialOrigin(const EnvTable& sig, const EnvTable& tau, int n, float POISNR, float PI,
                    EnvelopeData& e) {
    const float phi = PI * e.PHI[1] / 180.0f;
    for (int i = 1; i <= n; ++i) {
        e.PCENTO[i] = sig[i][1] + tau[i][1] * floatmath::tan(phi);
        e.SMEANO[i] = (POISNR + 1.0f) * 2.0f / 3.0f * e.PCENTO[i];
        e.CNFPRO[i] = (1.0f - floatmath::sin(phi)) * e.SMEANO[i];
    }
}

void triaxialCohesion(const EnvTable& sig, const EnvTable& tau, int n, float POISNR, float PI,
                      EnvelopeData& e) {
    const float phi = PI * e.PHILRG[1] / 180.0f;
    const float c = e.COHESN[1];
    for (int i = 1; i <= n; ++i) {
        e.PCENTC[i] = sig[i][1] + tau[i][1] * floatmath::tan(phi);
        e.SMEANC[i] = (POISNR + 1.0f) * 2.0f / 3.0f * e.PCENTC[i];
        e.CNFPRC[i] = (1.0f - floatmath::sin(phi)) * e.SMEANC[i] - floatmath::cos(phi) * c;
    }
}

} // namespace kamkes
