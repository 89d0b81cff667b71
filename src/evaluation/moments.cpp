#include "evaluation/moments.h"

#include <cmath>

#include "evaluation/section.h"
#include "floatmath/float_math.h"

namespace kamkes {
namespace {

// Edge stresses of the linear distribution and the bending share, from MOMENT as just computed.
void edgeStresses(TestRecord& r) {
    r.MOMABS = std::fabs(r.MOMENT);
    r.EDGSTR = r.HALFLC * r.MOMENT / r.INERTA;
    const float e = r.HALFLC * r.MOMABS / r.INERTA;
    r.DEVPCT = r.EDGSTR * 100.0f / r.SIGMAN;
    r.SIGMAX = e + r.SIGMAN;
    r.SIGMIN = r.SIGMAN - e;
}

} // namespace

void MOMNOM(TestRecord& r, float x, float y, float yref, float s, float c) {
    const float d = y - yref;
    const float xl = r.XPBAS1 + r.XRMV;
    // Moment of the lateral-device force about the centre of the contact.
    const float mq = -(xl - r.XQATT) * r.QFORCY - (r.YQATT + y - d) * r.QFORCX;
    r.MOMENT = r.WBCMOM * s + (y - d) * r.WBC / 2.0f * s + (xl - x / 2.0f) * r.YFORKG +
               (y / 2.0f - d) * r.XFORKG + (r.Y1C + y + r.YGAPOF - d) * r.W * s -
               (xl - r.X1C) * r.W * c - r.XRMV * r.RMVCUR * c + mq;
    edgeStresses(r);
}

void MOMREL(TestRecord& r, float a1, float yref, float a3) {
    const float s = r.SINBT;
    const float c = r.COSBT;
    const float y = r.YW;
    const float dd = y - yref;
    const float halfc = r.LRCONT / 2.0f;
    // Centre of the real contact and the half projections of the plane beyond it.
    const float xc = floatmath::cos(r.BETA) * (r.XRCENT - halfc * r.COSAT);
    const float yc = halfc * r.SINAR - ((r.YHALFS - (a1 + a3)) - r.XRCENT * r.BETA);
    const float xh = r.XHALFL - halfc * r.COSAR;
    const float yh = r.YHALFL - halfc * r.SINAR;
    const float mq = -(xh + xc - r.XBARQT) * r.QFORCY + (yc - yh - r.YBARQT) * r.QFORCX;
    r.MOMENT = r.WBCMOM * s + (y - dd) * r.WBC / 2.0f * s + r.YFORKG * xc - r.XFORKG * yc -
               (yc - yh - r.Y1C) * r.W * s - (xh + xc - r.X1C) * r.W * c -
               r.XRMV * r.RMVCUR * c + mq;
    edgeStresses(r);
}

void alternativeMomentChecks(TestRecord& r, int i, bool freshPlane) {
    const float x = r.XW;
    const float y = r.YW;
    const float u = r.UW;
    const float v = r.VW;
    const float dx = r.DXABS[i];
    const float dt = r.DTMLP2[i];
    const float dr = r.DRPB[i];
    const float pkg = r.P[i];

    const float xa = (r.XRMV - x) + dx;
    const float xb2 = xa + r.XPBAS2;
    // Rise of the loading point along the wedge as cut, before any toe correction.
    const float yt = dx * floatmath::tan(r.PI * r.ALFNIN / 180.0f);
    // Inclination of the lateral-load rod pushed over by dx.
    const float delta = dx / ((r.HTROD + r.HTQPRP) - yt);
    const float gamma = r.PI / 2.0f - delta;
    const float qh = floatmath::cos(gamma) * r.SLATKG[i] - std::fabs(r.SINTHE) * (r.WQ * r.SGNTHE / 2.0f);
    const float qv = floatmath::sin(gamma) * r.SLATKG[i];
    const float mq = -(yt + r.YQATT) * qh - (xb2 - r.XQATT) * qv;
    float fh = pkg - (r.WBC + r.W + r.WLP) * r.SINTHE + qh;
    if (r.THETA < 0.0f) fh = fh - r.SINTHE * r.WLC;
    const float fv = (r.RMVKG[1] + r.W) * r.COSTHE + r.FRICTN + qv;

    // Height of the line of action of P from the overall moment balance.
    const float num = (yt - r.YGAPOF) * r.SINTHE * r.WBC / 2.0f + (xb2 - dx / 2.0f) * fv +
                      yt * fh / 2.0f + (yt + r.Y1C + r.YGAPOF) * r.SINTHE * r.W -
                      (xb2 - r.X1C) * r.COSTHE * r.W - xa * r.RMVKG[1] * r.COSTHE + mq;
    const float eovert = num / (pkg - (r.WBC / 2.0f + r.WLP) * r.SINTHE) - r.DELYP;
    const float y1 = r.COSAR * v + (eovert - r.BETA * r.LBETA);

    // One check: the moment with the load line at yref, then the stress distribution.
    auto check = [&](float a1, float yref, float a3) {
        if (freshPlane) {
            MOMREL(r, a1, yref, a3);
        } else {
            MOMNOM(r, x, y, yref, r.SINBT, r.COSBT);
        }
        if (r.SIGMIN < 0.0f) STRDIS(r, u, v);
        return r.DEVPCT;
    };

    r.DEVIBT[i] = check(r.DELYP, y - (r.COSAR * v + (eovert + r.DELYP)), y1);
    r.DEVRPT[i] = check(r.DELYP, y - ((r.BETA * r.LBETA + r.DELYP) + eovert), eovert);
    r.DEVJNR[i] = check(r.DELYP, dr + dt, 0.0f);
    r.DEVVPI[i] = check(r.VPTI + r.DELYP, (dr + dt) - r.VPTI, 0.0f);
    r.VPITT[i] = y1 + r.DELYP;
}

} // namespace kamkes
