/*
 * Runs one envelope pass: the fits IPARRG asks for, then the triaxial equivalents in pass 7, or
 * the strength line in any other pass.
 */
#include "envelope/envreg.h"

#include "envelope/envfit.h"
#include "envelope/strength_line.h"
#include "envelope/triaxial.h"

namespace kamkes {

void ENVREG(const EnvTable& x, const EnvTable& y, int n, int ncol, TestRecord& r) {
    const int k = r.IPARRG;
    fitEnvelopes(x, y, n, ncol, k, r.REGPAS, r.PI, r);
    if (r.REGPAS == 7) {
        if (fitsOrigin(k)) triaxialOrigin(x, y, n, r.POISNR, r.PI, r);
        if (fitsLinear(k)) triaxialCohesion(x, y, n, r.POISNR, r.PI, r);
    } else {
        strengthLine(r);
    }
}

} // namespace kamkes
