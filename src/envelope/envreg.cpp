#include "envelope/envreg.h"

#include "envelope/envelope_choice.h"
#include "envelope/envfit.h"
#include "envelope/strength_line.h"
#include "envelope/triaxial.h"
#include "report/envelope_report.h"
#include "report/triaxial_report.h"

namespace kamkes {

void ENVREG(const EnvTable& x, const EnvTable& y, int n, int ncol, TestRecord& r, Report& out) {
    const int k = r.IPARRG;
    fitEnvelopes(x, y, n, ncol, k, r.REGPAS, r.PI, r);

    if (r.REGPAS == 7) {
        writeCollectedTable(r, n, out); // x, y are SIGTST, TAUTST in this pass
        if (fitsOrigin(k)) {
            writeOriginLines(r, out);
            triaxialOrigin(x, y, n, r.POISNR, r.PI, r);
        }
        if (fitsLinear(k)) {
            triaxialCohesion(x, y, n, r.POISNR, r.PI, r);
            writeLinearLines(r, out);
        }
    } else {
        strengthLine(r);
        writePowerLawLines(r, out);
    }

    // The triaxial table closes the analysis: after the power law when there is one.
    if (!showsTriaxialTable(k, r.POISNR)) return;
    if (r.REGPAS == 7 && fitsPowerLaw(k)) return;
    writeTriaxialTable(r, n, fitsOrigin(k), fitsLinear(k), out);
}

} // namespace kamkes
