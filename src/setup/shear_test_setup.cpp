/*
 * Prepares each test before its readings, writing every result into the record. setUpTest relies
 * on values from applyGeneralDefaults (TKNESS, DENSTL). It derives angles and projections, lays
 * out the specimen, finds the rod weight and calls SPCSET for the moving part.
 * correctShortenedBase may then replace the angle, weight and centroid, and setUpLoadLines reads
 * the final COSALF and L.
 */
#include "setup/shear_test_setup.h"

#include <cmath>

#include "floatmath/float_math.h"
#include "record/rod_table.h"
#include "record/trunc.h"
#include "setup/spcset.h"

namespace kamkes {
namespace {

// Coordinates of the specimen and the gap between the mould halves for the two geometries.
void specimenGeometry(RecordCore& r) {
    // With PGT45D at 1, the clearance gap lengthens the specimen along x and its offset lies in x;
    // otherwise both go to y.
    if (r.PGT45D == 1.0f) {
        r.HTSPCR = r.CLRNCE / r.SINALF;
        r.XSPECL = r.HTSPCR + r.XPROJL;
        r.XCENSP = r.XSPECL / 2.0f + r.HTIPWM + r.TKNESS;
        r.YCENSP = r.TKNESS + r.YPROJL;
        r.YHALFS = r.YPROJL / 2.0f;
        r.DELYP = r.DELYPI - r.AMLP1L;
        r.WBCMOM = -(r.AMLP1L / 2.0f) * r.WBC;
        r.XGAPOF = r.HTSPCR / 2.0f;
        r.YGAPOF = 0.0f;
    } else {
        r.HTSPCR = r.CLRNCE / r.COSALF;
        r.XSPECL = r.XPROJL;
        r.XCENSP = r.XPROJL / 2.0f + r.TKNESS;
        r.YCENSP = (r.HTSPCR + r.YPROJL) / 2.0f + r.HTIPWM + r.TKNESS;
        r.YHALFS = (r.YPROJL - r.HTSPCR) / 2.0f;
        r.DELYP = r.HTSPCR / 2.0f + r.DELYPI - r.AMLP1L;
        r.WBCMOM = (r.HTSPCR / 2.0f - r.AMLP1L) * r.WBC / 2.0f;
        r.XGAPOF = 0.0f;
        r.YGAPOF = r.HTSPCR / 2.0f;
    }
}

// An in-situ wedge whose base was shortened by DH: the cut triangle leaves the moving part and
// the shear plane becomes steeper and shorter.
void baseCorrection(RecordCore& r) {
    // The angle of the shortened base replaces ALFRAD; the sine, cosine, ALFN and L are recomputed
    // from it at the end.
    r.ALFRAD = floatmath::atan(r.YPROJL / (r.XPROJL - r.DH));
    const float xcut = (r.XPROJL - r.DH / 2.0f) / 3.0f - (r.XPROJL - r.DH) / 2.0f;
    const float ycut = r.YPROJL / 6.0f;
    const float wcut = (r.YPROJL * r.DH / 2.0f) * r.B * r.DENSOL / 1000.0f;
    // The centroid without the cut triangle is the weighted difference (X1C·W − xcut·wcut)/(W −
    // wcut).
    r.X1C = (r.X1C * r.W - xcut * wcut) / (r.W - wcut);
    r.Y1C = (r.Y1C * r.W - ycut * wcut) / (r.W - wcut);
    r.W = r.W - wcut;
    r.SINALF = floatmath::sin(r.ALFRAD);
    r.COSALF = floatmath::cos(r.ALFRAD);
    r.ALFN = r.ALFRAD * 180.0f / r.PI;
    r.L = r.YPROJL / r.SINALF;
}

void loadLines(RecordCore& r) {
    if (r.PGT45D == 1.0f) {
        r.XPBAS1 = r.COSALF * r.L / 2.0f + r.TLP1MN + r.TKNESS + r.HTIPWM;
        r.XPBAS2 = r.TLP1MN + r.XHALFL + r.TKNESS + r.HTIPWM;
        r.XPBAS3 = r.XPROJL / 2.0f + r.XPBAS1 + r.HTSPCR;
    } else {
        r.XPBAS1 = r.COSALF * r.L / 2.0f + r.TLP1MN + r.TKNESS;
        r.XPBAS2 = r.TLP1MN + r.XHALFL + r.TKNESS;
        r.XPBAS3 = r.XPROJL / 2.0f + r.XPBAS1;
    }
}

} // namespace

void applyGeneralDefaults(RecordCore& r) {
    // A value of 0 means the field was left blank, so these fields cannot be given as 0; DSB, WHJ
    // and TKNESS also replace negative values.
    if (r.POISNR == 0.0f) r.POISNR = 0.3f;
    r.DENSTL = 7.85f;
    if (r.DSB <= 0.0f) r.DSB = 1.2f;
    if (r.CONDX == 0.0f) r.CONDX = 0.001f;
    if (r.CONDY == 0.0f) r.CONDY = 0.001f;
    if (r.CONYMP == 0.0f) r.CONYMP = 0.001f;
    if (r.CONRPB == 0.0f) r.CONRPB = 0.001f;
    if (r.DIVPRQ == 0.0f) r.DIVPRQ = 0.000254f;
    if (r.WHJ <= 0.0f) r.WHJ = 10.44f;
    if (r.TKNESS <= 0.0f) r.TKNESS = 1.0f;
}

void setUpTest(TestRecord& r) {
    r.IPARRG = truncToInt(r.PARREG);
    r.SLRHC = (r.A - r.ZEROF) / (r.TO + 40.0f);
    // Without a prism (PPRISM not 1), the mould quantities are zeroed, so specimenGeometry takes
    // its else branch and HTSPCR stays 0.
    if (r.PPRISM != 1.0f) {
        r.HTIPWM = 0.0f;
        r.HTSPCR = 0.0f;
        r.AMLP1L = 0.0f;
        r.CLRNCE = 0.0f;
        r.PGT45D = 0.0f;
        r.XGAPOF = 0.0f;
        r.YGAPOF = 0.0f;
    }
    r.ALFRAD = r.PI * r.ALFN / 180.0f;
    r.THERAD = r.PI * r.THETA / 180.0f;
    r.NEGSEN = 0;
    r.ITEST = r.ITEST + 1;

    // Every test starts its forces and its result columns afresh: nothing of the test before it
    // may leak into them.
    r.GRDQRD = 0.0f;
    r.ANGQRD = 0.0f;
    r.WQNCKG = 0.0f;
    clearResultArrays(r);

    r.COSALF = floatmath::cos(r.ALFRAD);
    r.SINALF = floatmath::sin(r.ALFRAD);
    r.XPROJL = r.COSALF * r.L;
    r.YPROJL = r.SINALF * r.L;
    r.XHALFL = r.XPROJL / 2.0f;
    r.YHALFL = r.YPROJL / 2.0f;
    // PPRISM 0 has no mould height. Any other PPRISM without a positive HTIPWM takes 5; the
    // negated test also catches NaN.
    if (r.PPRISM == 0.0f) {
        r.HTIPWM = 0.0f;
    } else if (!(r.HTIPWM > 0.0f)) {
        r.HTIPWM = 5.0f;
    }
    specimenGeometry(r);

    // The rod is looked up unless PFIXDR is 2 or more and a diameter is given. In that case its
    // weight is that of a steel cylinder of length HTROD + 0.15.
    if (r.PFIXDR < 2.0f || r.DIAROD == 0.0f) {
        lookupRod(r);
    } else {
        r.WROD = (r.HTROD + 0.15f) * (r.PI * (r.DIAROD * r.DIAROD) / 4.0f) * r.DENSTL / 1000.0f;
    }
    // ALFNIN keeps the angle from before any base correction; SPCSET relies on the specimen
    // geometry just set.
    r.ALFNIN = r.ALFN;
    SPCSET(r, r.ALFN, r.L);
}

void correctShortenedBase(RecordCore& r) {
    if (r.PPRISM == 0.0f && r.DH > 0.0f) baseCorrection(r);
}

void setUpLoadLines(RecordCore& r) {
    r.COSTHE = floatmath::cos(r.THERAD);
    r.SINTHE = floatmath::sin(r.THERAD);
    r.ANPQRD = r.PI * r.ANPQIN / 180.0f;
    r.NQEVAL = 0.0f;
    // SGNTHE is +1 or −1 by the sign of THERAD; the small offset makes an angle of 0 give 1
    // instead of 0/0.
    r.SGNTHE = (r.THERAD + 0.00001f) / std::fabs(r.THERAD + 0.00001f);
    // Subtracts AMLP1L from YSBTPQ in place, so each call lowers it again.
    r.YSBTPQ = r.YSBTPQ - r.AMLP1L;
    loadLines(r);

    r.NRDG = truncToInt(r.RNRDG);
    r.NPARFL = 0;
}

} // namespace kamkes
