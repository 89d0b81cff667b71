/*
 * Zeroes the per-reading result arrays of a record and leaves its read inputs, derived values,
 * counters and identity as they are.
 */
#include "record/record.h"

namespace kamkes {

void clearResultArrays(RecordCore& r) {
    RArr* results[] = {
        &r.U,      &r.V,      &r.UBAR,   &r.VBAR,   &r.VPIT,   &r.VPITT,  &r.ERUABS, &r.BETABC,
        &r.ALPHA,  &r.ALPHAR, &r.GRDQC,  &r.ANGLQ,  &r.P,      &r.SLATLD, &r.XFORCE, &r.YFORCE,
        &r.RMV,    &r.WQNC,   &r.SS,     &r.SSNB,   &r.TNSAVE, &r.TNNB,   &r.TNSMAX, &r.TNSMIN,
        &r.TNSAVP, &r.SSAVP,  &r.AVPRST, &r.SOVERN, &r.SOVRNB, &r.DVOVDU, &r.AC,     &r.ACNB,
        &r.TMOMA,  &r.TMOM,   &r.DIFMOM, &r.USTRN,  &r.VSTRN,  &r.DP,     &r.PWQRTI, &r.DEVIBA,
        &r.DEVIB,  &r.DEVIBT, &r.DEVRPT, &r.DEVJNR, &r.DEVVPI, &r.DEVNB,  &r.DGR,    &r.PGAUGE,
        &r.SLATKG, &r.RMVKG,
    };
    // Each array is zeroed whole, element 0 and readings beyond NRDG included, so a test with 10
    // readings keeps nothing at reading 11 from an earlier 30-reading test.
    for (RArr* a : results) a->fill(0.0f);
}

} // namespace kamkes
