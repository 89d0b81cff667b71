// Small wedge fixtures for the tests of the reading evaluation: an in-situ wedge whose derived
// values are set the way the test set-up derives them, and readings added one by one.
#pragma once

#include <cmath>
#include <memory>

#include "record/record.h"

namespace kamkes::evaltest {

// In-situ wedge of angle alfn (degrees), plane length len and width wid (cm), load horizontal
// (THETA = 0), no lateral-load device, moving part of 100 kg, real plane not evaluated.
inline std::unique_ptr<TestRecord> inSituWedge(float alfn, float len, float wid) {
    auto r = std::make_unique<TestRecord>();
    r->PI = 3.141593f;
    r->ALFN = alfn;
    r->ALFNIN = alfn;
    r->ALFRAD = r->PI * alfn / 180.0f;
    r->SINALF = std::sin(r->ALFRAD);
    r->COSALF = std::cos(r->ALFRAD);
    r->THETA = 0.0f;
    r->THERAD = 0.0f;
    r->SINTHE = 0.0f;
    r->COSTHE = 1.0f;
    r->SGNTHE = 1.0f;
    r->L = len;
    r->B = wid;
    r->XPROJL = r->COSALF * len;
    r->YPROJL = r->SINALF * len;
    r->XHALFL = r->XPROJL / 2.0f;
    r->YHALFL = r->YPROJL / 2.0f;
    r->TKNESS = 1.0f;
    r->XSPECL = r->XPROJL;
    r->XCENSP = r->XPROJL / 2.0f + r->TKNESS;
    r->YCENSP = r->YPROJL / 2.0f + r->TKNESS;
    r->YHALFS = r->YPROJL / 2.0f;
    r->DELYPI = 2.0f;
    r->DELYP = 2.0f;
    r->XPBAS1 = r->COSALF * len / 2.0f + r->TKNESS;
    r->XPBAS2 = r->XHALFL + r->TKNESS;
    r->XPBAS3 = r->XPROJL / 2.0f + r->XPBAS1;
    r->W = 100.0f;
    r->X1C = 8.0f;
    r->Y1C = 4.0f;
    r->DBPI = 17.1f;
    r->DSB = 1.2f;
    r->D1 = 7.4f;
    r->D2 = 2.9f;
    r->D3 = 0.2f;
    r->A = 0.0f;
    r->D = 2.0f;
    r->PAROUT = 1.0f;
    r->NRDG = 0;
    return r;
}

// Appends a reading: displacements in cm (dt counted from -DELYP as the dial preprocessing leaves
// it), load-ring reading in divisions, the loading assembly resting on the moving part.
inline int addReading(TestRecord& r, float dx, float dy, float dt, float dr, float prdg) {
    const int i = ++r.NRDG;
    r.T[i] = static_cast<float>(i - 1);
    r.DXABS[i] = dx;
    r.DY1ABS[i] = dy;
    r.DTMLP2[i] = dt;
    r.DRPB[i] = dr;
    r.PRDG[i] = prdg;
    r.RMVTYP[i] = 2.0f;
    return i;
}

} // namespace kamkes::evaltest
