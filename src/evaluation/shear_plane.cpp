#include "evaluation/shear_plane.h"

#include <cmath>

#include "floatmath/float_math.h"

namespace kamkes {
namespace {

// Horizontal and vertical displacements of the shear plane from those along and across it.
void planeDisplacements(TestRecord& r) {
    r.XW = r.COSALF * r.UW - r.SINALF * r.VW;
    r.YW = r.COSALF * r.VW + r.SINALF * r.UW;
}

} // namespace

bool rotationIteration(TestRecord& r, int i) {
    const float dt = r.DTMLP2[i];
    const float dr = r.DRPB[i];
    r.UW = r.U[i];
    r.VW = r.V[i];
    r.INDEX[i] = 0;
    for (;;) {
        planeDisplacements(r);
        const float x = r.XW;
        const float y = r.YW;
        r.XJACK = x + r.D3;
        r.XRMV = r.DBPI + r.XJACK + r.DSB;
        r.XTOTAL = r.XPBAS1 + r.XRMV;
        r.LBETA = r.XTOTAL - x / 2.0f;

        // A prismatic specimen starts from the rotation of the reading before (from the third on).
        if (r.INDEX[i] == 0 && r.PPRISM > 0.0f && i > 2) {
            r.BETA = r.PI * r.BETABC[i - 1] / 180.0f;
        } else {
            r.BETA = (y - dt - r.DELYP - dr) / r.LBETA;
        }
        const float beta = r.BETA;

        // Polar coordinates of the two dial points about the centre of rotation.
        const float yb = y / 2.0f + r.YCENSP;
        const float xb = r.XCENSP - x / 2.0f;
        const float xb1 = xb - r.D1 + x;
        const float phi1 = (xb1 == 0.0f) ? r.PI / 2.0f : floatmath::atan(yb / xb1);
        const float r1 = yb / floatmath::sin(phi1);
        const float phi2 = (xb == 0.0f) ? r.PI / 2.0f : floatmath::atan((yb - r.D2 - y) / xb);
        const float r2 = xb / floatmath::cos(phi2);
        const float s1 = floatmath::sin(phi1);
        const float c1 = floatmath::cos(phi1);
        const float s2 = floatmath::sin(phi2);
        const float c2 = floatmath::cos(phi2);

        r.UBAR[i] = r.U[i] + beta * ((c2 * beta + s2) * r2 * r.COSALF +
                                     (c1 - s1 * beta) * r1 * r.SINALF);
        r.VBAR[i] = r.V[i] + beta * ((c1 - s1 * beta) * r1 * r.COSALF -
                                     (c2 * beta + s2) * r2 * r.SINALF);

        r.INDEX[i] += 1;
        if (r.INDEX[i] > MAXPAS) return false;
        if (std::fabs(r.UW - r.UBAR[i]) + std::fabs(r.VW - r.VBAR[i]) <= 0.01f) break;
        r.UW = r.UBAR[i];
        r.VW = r.VBAR[i];
    }

    // Final displacements; the rotation again from them, with the lever of the last pass.
    r.UW = r.UBAR[i];
    r.VW = r.VBAR[i];
    planeDisplacements(r);
    r.BETA = (r.YW - dt - r.DELYP - dr) / (r.XTOTAL - r.XW / 2.0f);
    r.SINBT = floatmath::sin(r.BETA + r.THERAD);
    r.COSBT = floatmath::cos(r.BETA + r.THERAD);
    r.BETABC[i] = r.BETA * 180.0f / r.PI;
    return true;
}

} // namespace kamkes
