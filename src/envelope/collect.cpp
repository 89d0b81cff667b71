#include "envelope/collect.h"

#include "envelope/envreg.h"
#include "envelope/friction_angle.h"
#include "floatmath/float_math.h"

namespace kamkes {

void collectTest(TestRecord& r) {
    if (!(r.PARREG > 0.0f) || r.PDATCH > 0.0f) return;
    if (r.NCOLL >= ENVROW) return; // the reader admits no more tests than this
    const int k = ++r.NCOLL;
    const int p = r.IMAXP;
    const int e = r.IENDTS;

    r.SIGTST[k] = {0.0f, r.TNSAVE[p], r.TNSAVP[p], r.TNNB[p], r.TNSAVE[e], r.TNSAVP[e], r.TNNB[e]};
    r.TAUTST[k] = {0.0f, r.SS[p], r.SSAVP[p], r.SSNB[p], r.SS[e], r.SSAVP[e], r.SSNB[e]};
    r.DVDUPK[k] = r.DVOVDU[p];
    r.DVDUEN[k] = r.DVOVDU[e];
    // Angle of the stress ratio on the true shear plane.
    r.FIPEAK[k] = frictionAngle(r.SS[p], r.TNSAVE[p], r.PI);
    r.FIEND[k] = frictionAngle(r.SS[e], r.TNSAVE[e], r.PI);
}

bool envelopeAnalysisRuns(TestRecord& r) {
    r.REGPAS = 7;
    return r.NCOLL >= 2 && r.IPARRG > 0 && r.PDATCH == 0.0f;
}

void fitOverStresses(TestRecord& r) {
    r.REGPAS = 7;
    ENVREG(r.SIGTST, r.TAUTST, r.NCOLL, ENVCOL, r);
}

void fitOverLogarithms(TestRecord& r) {
    // Power law: the straight line through the logarithms of the stresses.
    r.REGPAS = 8;
    r.SIGREF = r.SIGTST[r.NCOLL][1];
    for (int i = 1; i <= r.NCOLL; ++i) {
        for (int j = 1; j <= ENVCOL; ++j) {
            r.SIGLOG[i][j] = floatmath::log(r.SIGTST[i][j]);
            r.TAULOG[i][j] = floatmath::log(r.TAUTST[i][j]);
        }
    }
    ENVREG(r.SIGLOG, r.TAULOG, r.NCOLL, ENVCOL, r);
}

} // namespace kamkes
