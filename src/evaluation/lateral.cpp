#include "evaluation/lateral.h"

#include <cmath>

#include "floatmath/float_math.h"

namespace kamkes {
namespace {

// Direction of the line from (xp, yp) to (xs, ys), in [0, PI).
float lineDirection(const TestRecord& r, float xp, float yp, float xs, float ys) {
    if (xp - xs == 0.0f) return r.PI / 2.0f;
    float w = floatmath::atan((ys - yp) / (xp - xs));
    if (w < 0.0f) w = w + r.PI;
    return w;
}

// Share of the device weight (kg) carried at the moving part, from the calibrations of the two
// device types; x the horizontal displacement, dq the shortening of the ring, lq the line length.
float weightShare(const TestRecord& r, int i, float x, float dq, float lq) {
    if (r.TYPQDV == 0.0f) {
        const float s = (x + 0.98f) - dq;
        const float share = ((956.26f - s * 2.021f) - dq * 0.8494f) / lq;
        return r.WQ * share / 17.44f;
    }
    float fs = r.PRCONQ * r.QRDG[i] - r.SPRCON * 0.8f;
    if (fs < 0.0f) fs = 0.0f;
    const float cs = fs / r.SPRCON;
    const float lr = lq - ((((r.HTROD + r.HTQPRP) - r.DIAROD / 2.0f) - cs) - dq);
    const float rm = ((r.DIAROD / 2.0f + (lq - r.HTROD)) + r.CGDISR) * r.WROD;
    if (r.WQ < 14.06f) {
        const float share = (rm + (((lr * 12.197f + 712.02f) - cs * 4.087f) - dq * 0.788f)) / lq;
        return r.WQ * share / 14.023f;
    }
    const float share = (rm + (((lr * 12.198f + 713.32f) - cs * 4.088f) - dq * 0.819f)) / lq;
    return r.WQ * share / 14.086f;
}

} // namespace

void LATGEO(TestRecord& r, int i, float x, float y, float beta, float psi) {
    if (r.EVSTAG == 1) r.ITGRDQ[i] = 0;
    if (r.EVSTAG == 2) r.ITQREL = 0;

    // Attachment point relative to the centre of the shear plane, and its shift by the rotation.
    const float xq = (-x / 2.0f - r.DH / 2.0f + r.XGAPOF) + r.XBARQT;
    const float yq = (y / 2.0f + r.YGAPOF) + r.YBARQT;
    float phi = r.PI / 2.0f;
    if (xq != 0.0f) {
        phi = floatmath::atan(yq / (-xq));
        if (phi < 0.0f) phi = phi + r.PI;
    }
    const float rho = yq / floatmath::sin(phi);
    const float dxr = -(floatmath::sin(phi) * (rho * beta));
    const float dyr = floatmath::cos(phi) * (rho * beta);
    const float xp = (r.XTOTAL - r.XBARQT) + dxr;
    const float yp = (r.YBARQT + y) + dyr;

    float xs = r.XSBTPQ;
    float ys = r.YSBTPQ;
    float omega = 0.0f;
    if (r.EVSTAG == 3 || r.DEFSUP[i] == 0.0f) {
        omega = lineDirection(r, xp, yp, xs, ys);
    } else {
        // The support deflects along the line itself: iterate on the direction.
        r.NQEVAL = r.NQEVAL + 1.0f;
        if (r.NQEVAL <= 1.0f) r.QANGLE = r.ANPQRD;
        for (;;) {
            if (r.EVSTAG == 1) {
                r.ITGRDQ[i] += 1;
                if (r.ITGRDQ[i] > MAXITR) return;
            } else {
                r.ITQREL += 1;
                if (r.ITQREL > MAXITR) return;
            }
            const float defl = r.CONDES * r.DEFSUP[i];
            xs = r.XSBTPQ - defl * floatmath::cos(r.QANGLE);
            ys = defl * floatmath::sin(r.QANGLE) + r.YSBTPQ;
            omega = lineDirection(r, xp, yp, xs, ys);
            if (!(std::fabs(omega - r.QANGLE) > 0.0017f)) break;
            r.QANGLE = omega;
        }
    }
    r.QANGLE = omega;

    const float dq = r.DIVPRQ * r.QRDG[i];
    const float lq = (ys - yp) / floatmath::sin(omega);
    r.WQNCKG = weightShare(r, i, x, dq, lq);
    r.ANGQRD = omega + beta;
    if (r.THERAD >= 0.0f) {
        r.GRDQRD = r.ANGQRD - psi;
    } else {
        r.GRDQRD = r.PI - (std::fabs(psi) + r.ANGQRD);
    }
}

void FRCRES(TestRecord& r, int i, float spsi, float cpsi, float sp, float cp, float u, float v) {
    // Reaction of the loading assembly resting on the moving part: the moment of its weight about
    // the far support over the lever arm XRMV, scaled to the assembly's actual weight.
    if (r.RMVTYP[i] > 1.0f) {
        const float xj = r.XJACK;
        float rmv = ((r.HTLC / 2.0f + 28.42f + xj) * r.WLC +
                     (r.HTLC * 4.45f + (xj * xj * 0.01425f + (xj * 11.81f + 277.3f)))) /
                    r.XRMV;
        rmv = ((r.WLC + r.WHJ + r.WLP + r.WBC) * rmv) / (r.WLC + 14.89f);
        r.RMVKG[i] = rmv;
        if (r.BETA == 0.0f) r.RMVKG[i] = r.RMVKG[1];
    } else {
        r.RMVKG[i] = 0.0f;
    }
    r.RMVCUR = r.RMVKG[i];

    r.SLATKG[i] = floatmath::sin(r.GRDQRD) * r.WROD + r.PRCONQ * r.QRDG[i];
    if (r.WQNCKG == 0.0f) {
        r.PWQCUR = 0.0f;
    } else {
        r.PWQCUR = (r.WQNCKG - (r.WROD + r.WQ) / 2.0f) * 100.0f / r.WQNCKG;
    }
    const float ca = floatmath::cos(r.ANGQRD);
    const float sa = floatmath::sin(r.ANGQRD);
    const float cg = floatmath::cos(r.GRDQRD);
    r.QFORCX = ca * r.SLATKG[i] - r.WQNCKG * r.SGNTHE * cg * sa;
    r.QFORCY = r.WQNCKG * r.SGNTHE * cg * ca + sa * r.SLATKG[i];

    r.XFORKG = r.P[i] - (r.WBC + r.W + r.WLP) * spsi + r.QFORCX;
    if (r.THERAD < 0.0f) r.XFORKG = r.XFORKG - r.WLC * spsi;
    r.FRICTN = r.FRCOEF * r.P[i];
    r.YFORKG = (r.RMVCUR + r.W) * cpsi + r.FRICTN + r.QFORCY;

    r.FNORML = r.YFORKG * cp + r.XFORKG * sp;
    r.FSHEAR = r.XFORKG * cp - r.YFORKG * sp;
    r.SIGMAN = r.FNORML / r.AREACT;
    r.TAUSHR = r.FSHEAR / r.AREACT;
    r.USTRNW = u * 100.0f / (2.0f * r.HALFLC);
    r.VSTRNW = v * 100.0f / (2.0f * r.HALFLC);
}

} // namespace kamkes
