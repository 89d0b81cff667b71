/*
 * Evaluates each reading of a test in turn, with all state kept in the shared TestRecord. For each
 * reading it sets the lever positions, corrects the load-ring drift and resolves the displacements
 * onto the nominal plane. It then runs a translation-only evaluation, the rotation iteration, the
 * average-plane evaluation, and either the real-plane evaluation or the nominal inclination, and
 * finally stores the report values. EVSTAG tells LATGEO which stage is calling it.
 */
#include "evaluation/evaluate.h"

#include "evaluation/lateral.h"
#include "evaluation/moments.h"
#include "evaluation/negative_shear.h"
#include "evaluation/section.h"
#include "evaluation/shear_plane.h"
#include "floatmath/float_math.h"

namespace kamkes {
namespace {

// The lateral device enters only when its weight WQ is nonzero and reading i has a ring reading.
bool lateralLoadRead(const TestRecord& r, int i) { return r.WQ != 0.0f && r.QRDG[i] != 0.0f; }

// LATGEO and the test of its pass counts; false when the run must end.
bool lateralLine(TestRecord& r, int i, float x, float y, float beta, float psi) {
    LATGEO(r, i, x, y, beta, psi);
    // LATGEO returns early on an overrun count; ITQREL is judged only at the real-plane stage
    // (EVSTAG 2).
    if (r.ITGRDQ[i] > MAXITR) return false;
    if (r.EVSTAG == 2 && r.ITQREL > MAXITR) return false;
    return true;
}

// First evaluation: the moving part translates only, along a plane of the nominal inclination.
bool rotationNeglected(TestRecord& r, int i) {
    const float dx = r.DXABS[i];
    const float dy = r.DY1ABS[i];
    const float dr = r.DRPB[i];
    // With BETA 0 and EVSTAG 3, LATGEO takes the line direction directly, without the
    // support-deflection iteration.
    r.BETA = 0.0f;
    r.EVSTAG = 3;
    SECPRP(r, r.L, r.UW);
    if (lateralLoadRead(r, i) && !lateralLine(r, i, dx, dy, r.BETA, r.THERAD)) return false;

    r.P[i] = (r.PRDG[i] - r.A) * r.D;
    r.PGAUGE[i] = (r.PGRDG[i] - r.APG) * r.DPG;
    r.DP[i] = (r.PGAUGE[i] - r.P[i]) * 100.0f / r.P[i];

    FRCRES(r, i, r.SINTHE, r.COSTHE, r.SINALF, r.COSALF, r.UW, r.VW);
    r.TNNB[i] = CKGKPA * r.SIGMAN;
    r.SSNB[i] = CKGKPA * r.TAUSHR;
    r.SOVRNB[i] = r.TAUSHR / r.SIGMAN;
    r.ACNB[i] = r.AREACT;

    // Since y is dy here, yref = dy − DELYP − dr makes the load P act at d = DELYP + dr.
    MOMNOM(r, dx, dy, dy - r.DELYP - dr, r.SINTHE, r.COSTHE);
    // Called only when the linear distribution leaves a negative edge stress.
    if (r.SIGMIN < 0.0f) STRDIS(r, r.UW, r.VW);
    r.DEVNB[i] = r.DEVPCT;
    return true;
}

// Second evaluation: the plane keeps its inclination, displaced and rotated by the iteration.
bool averagePlane(TestRecord& r, int i) {
    const float dt = r.DTMLP2[i];
    SECPRP(r, r.L, r.UW);
    r.EVSTAG = 1;
    const float psi = r.BETA + r.THERAD;
    if (lateralLoadRead(r, i) && !lateralLine(r, i, r.XW, r.YW, r.BETA, psi)) return false;

    FRCRES(r, i, r.SINBT, r.COSBT, r.SINALF, r.COSALF, r.UW, r.VW);
    MOMNOM(r, r.XW, r.YW, dt, r.SINBT, r.COSBT);
    if (r.SIGMIN < 0.0f) STRDIS(r, r.UW, r.VW);
    r.TNSAVP[i] = CKGKPA * r.SIGMAN;
    r.SSAVP[i] = CKGKPA * r.TAUSHR;
    r.DEVIBA[i] = r.DEVPCT;
    r.TMOMA[i] = CKGNWT * r.MOMENT / 1000.0f;
    // XRCENT feeds MOMREL in realPlane, so this evaluation must run before it.
    r.XRCENT = r.XPBAS3 + (r.XRMV - r.XW);
    return true;
}

// Inclination and length of the real shear plane, from the displaced and rotated specimen.
void realPlaneGeometry(TestRecord& r) {
    const float x = r.XW;
    const float y = r.YW;
    const float beta = r.BETA;
    const float a = (r.XSPECL - x) / 2.0f;
    const float b = -(2.0f * r.YHALFS - y) / 2.0f;
    const float phi = floatmath::atan(-b / a);
    const float rad = -b / floatmath::sin(phi);
    const float n = beta * rad * floatmath::cos(phi) + (-2.0f * b);
    r.ALPHT = floatmath::atan(n / (2.0f * a - beta * rad * floatmath::sin(phi)));
    r.ALPHRR = r.ALPHT - beta;
    r.SINAT = floatmath::sin(r.ALPHT);
    r.COSAT = floatmath::cos(r.ALPHT);
    r.SINAR = floatmath::sin(r.ALPHRR);
    r.COSAR = floatmath::cos(r.ALPHRR);
    r.LRCONT = n / r.SINAT;
    // With PGT45D exactly 1, the whole of YPROJL projects onto the plane; otherwise HTSPCR is
    // taken off first.
    if (r.PGT45D == 1.0f) {
        r.LRPLNE = r.YPROJL / r.SINAT;
    } else {
        r.LRPLNE = (r.YPROJL - r.HTSPCR) / r.SINAT;
    }
}

// Third evaluation: the real shear plane. Its geometry is frozen after the first reading that
// carries an IPARFL flag.
bool realPlane(TestRecord& r, int i) {
    const float dt = r.DTMLP2[i];
    const float dr = r.DRPB[i];
    // NPARFL rises after the first flagged reading, so the geometry is recomputed up to and
    // including that reading and frozen afterwards.
    const bool fresh = r.NPARFL == 0;
    if (fresh) realPlaneGeometry(r);

    float u = r.LRPLNE - r.LRCONT;
    // On a frozen plane u is the converged UBAR(i), so ERUABS(i) comes out 0; the factor 10 turns
    // cm into mm.
    if (!fresh) u = r.UBAR[i];
    const float v = r.COSAT * r.YW - r.SINAT * r.XW;
    r.ERUABS[i] = (u - r.UBAR[i]) * 10.0f;
    r.UW = u;
    r.VW = v;

    SECPRP(r, r.LRPLNE, u);
    r.EVSTAG = 2;
    const float psi = r.BETA + r.THERAD;
    if (lateralLoadRead(r, i) && !lateralLine(r, i, r.XW, r.YW, r.BETA, psi)) return false;

    FRCRES(r, i, r.SINBT, r.COSBT, r.SINAR, r.COSAR, u, v);
    // MOMREL needs the geometry just rebuilt; on a frozen plane the nominal moment is used
    // instead.
    if (fresh) {
        MOMREL(r, r.DELYP, dt, dr);
    } else {
        MOMNOM(r, r.XW, r.YW, dt, r.SINBT, r.COSBT);
    }
    if (r.SIGMIN < 0.0f) STRDIS(r, u, v);
    return true;
}

// The plane keeps the nominal inclination when the real plane is not evaluated.
void nominalInclination(TestRecord& r) {
    r.ALPHT = r.ALFRAD;
    r.ALPHRR = r.ALFRAD;
    r.SINAT = r.SINALF;
    r.COSAT = r.COSALF;
    r.SINAR = r.SINALF;
    r.COSAR = r.COSALF;
}

void storeResults(TestRecord& r, int i) {
    r.TNSAVE[i] = CKGKPA * r.SIGMAN;
    r.SS[i] = CKGKPA * r.TAUSHR;
    r.SOVERN[i] = r.TAUSHR / r.SIGMAN;
    r.USTRN[i] = r.USTRNW;
    r.VSTRN[i] = r.VSTRNW;
    r.DEVIB[i] = r.DEVPCT;
    r.AC[i] = r.AREACT;
    r.GRDQC[i] = r.GRDQRD * 180.0f / r.PI;
    r.ANGLQ[i] = r.ANGQRD * 180.0f / r.PI;
    r.BETABC[i] = r.BETA * 180.0f / r.PI;
    r.TNSMAX[i] = CKGKPA * r.SIGMAX;
    r.TNSMIN[i] = CKGKPA * r.SIGMIN;
    r.TMOM[i] = CKGNWT * r.MOMENT / 1000.0f;
    // Moment of the average plane minus the final one; TMOMA(i) was set by averagePlane.
    r.DIFMOM[i] = r.TMOMA[i] - r.TMOM[i];
    r.XFORCE[i] = CKGNWT * r.XFORKG;
    r.YFORCE[i] = CKGNWT * r.YFORKG;
    r.ALPHAR[i] = r.ALPHRR * 180.0f / r.PI;
    r.ALPHA[i] = r.ALPHT * 180.0f / r.PI;
    r.RMV[i] = CKGNWT * r.RMVKG[i];
    r.WQNC[i] = CKGNWT * r.WQNCKG;
    r.PWQRTI[i] = r.PWQCUR;
}

// All evaluations of reading i; false when an iteration ran out of passes.
bool evaluateReading(TestRecord& r, int i) {
    const float dx = r.DXABS[i];
    const float dy = r.DY1ABS[i];
    r.XJACK = dx + r.D3;
    r.XRMV = r.DBPI + r.XJACK + r.DSB;
    r.XTOTAL = r.XPBAS1 + r.XRMV;

    // The zero of the load ring drifts linearly in time.
    r.DGR[i] = r.SLRHC * r.T[i];
    r.PRDG[i] = r.PRDG[i] + r.DGR[i];

    // Absolute displacements turned onto the nominal plane: u along it, v across it.
    r.U[i] = r.COSALF * dx + r.SINALF * dy;
    r.V[i] = r.COSALF * dy - r.SINALF * dx;
    r.UW = r.U[i];
    r.VW = r.V[i];

    if (!rotationNeglected(r, i)) return false;
    if (!rotationIteration(r, i)) return false;
    recordNegativeShear(r, r.UBAR[i]);
    if (!averagePlane(r, i)) return false;

    const bool real = r.DH == 0.0f && r.PARFPL != 0.0f;
    // Read before realPlane; NPARFL changes only at the end of the reading, so this matches
    // realPlane's own test.
    const bool fresh = real && r.NPARFL == 0;
    if (real) {
        if (!realPlane(r, i)) return false;
    } else {
        nominalInclination(r);
    }

    storeResults(r, i);
    if (r.PAROUT == 0.0f) alternativeMomentChecks(r, i, fresh);

    // P(i) stays in kg through every force balance above and is turned into newtons only now.
    r.P[i] = CKGNWT * r.P[i];
    r.SLATLD[i] = CKGNWT * r.SLATKG[i];
    r.VPIT[i] = r.DELYP + r.DRPB[i];
    if (r.IPARFL[i] != 0) r.NPARFL = r.NPARFL + 1;
    return true;
}

} // namespace

EvalOutcome evaluateReadings(TestRecord& r) {
    for (int i = 1; i <= r.NRDG; ++i) {
        // The first reading that runs out of passes stops the run; later readings stay
        // unevaluated.
        if (!evaluateReading(r, i)) return EvalOutcome::IterationLimit;
    }
    return EvalOutcome::Completed;
}

} // namespace kamkes
