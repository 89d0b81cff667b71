/*
 * Fills SIGVAL and TAUFVL 1..10 from ACONST(1) and BEXPNT(1) of the power law.
 */
#include "envelope/strength_line.h"

#include "floatmath/float_math.h"
#include "record/trunc.h"

namespace kamkes {

void strengthLine(EnvelopeData& e) {
    // For example, SIGREF 250 gives top 300 and step 30, so SIGVAL runs 30, 60, … 300.
    const long long top = 100 * (truncOrIntMin(e.SIGREF / 100.0f) + 1);
    const float step = static_cast<float>(top / 10);
    float sig = 0.0f;
    for (int k = 1; k <= 10; ++k) {
        sig = sig + step;
        e.SIGVAL[k] = sig;
        e.TAUFVL[k] = floatmath::pow(e.SIGVAL[k], e.BEXPNT[1]) * e.ACONST[1];
    }
}

} // namespace kamkes
