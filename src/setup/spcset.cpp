#include "setup/spcset.h"

namespace kamkes {
namespace {

struct Mould {
    float x, y, w;
};
struct LoadPoint {
    float x, y;
};
struct Apparatus {
    float w, x1c, y1c, xbarqt, ybarqt;
};

// Moulds of the prismatic specimen by mould index 2..5; every other index takes the first row.
Mould mould(int jmould) {
    switch (jmould) {
    case 2: return {5.38f, 6.8f, 22.69f};
    case 3: return {5.53f, 6.44f, 21.99f};
    case 4: return {5.51f, 6.5f, 22.14f};
    case 5: return {9.11f, 3.24f, 21.99f};
    default: return {5.33f, 6.53f, 18.27f};
    }
}

// Lateral-load point of the specimen moulds.
LoadPoint mouldLoadPoint(int jmould) {
    switch (jmould) {
    case 2: return {0.05f, 14.1f};
    case 3: return {0.0f, 14.2f};
    case 4: return {-0.04f, 15.24f};
    case 5: return {0.0f, 12.17f};
    default: return {-0.01f, 12.8f};
    }
}

// Shear boxes of the in-situ apparatus by apparatus number 2..6; every other number the first row.
Apparatus apparatus(int jtm) {
    switch (jtm) {
    case 2: return {31.67f, 6.97f, 3.68f, -3.36f, 9.67f};
    case 3: return {33.72f, 6.74f, 4.07f, -3.36f, 10.98f};
    case 4: return {34.57f, 6.49f, 4.34f, -3.01f, 12.29f};
    case 5: return {34.83f, 6.16f, 4.57f, -3.07f, 13.45f};
    case 6: return {58.86f, 9.21f, 5.42f, -4.82f, 14.22f};
    default: return {29.51f, 7.14f, 3.33f, -3.29f, 8.33f};
    }
}

// Density quantities of the prismatic specimen.
void specimenDensities(RecordCore& r) {
    float volspc;
    if (r.PGT45D == 1.0f) {
        volspc = (2.0f * r.HTIPWM + r.XPROJL + r.HTSPCR) * r.YPROJL * r.B;
    } else {
        volspc = (2.0f * r.HTIPWM + r.YPROJL + r.HTSPCR) * r.XPROJL * r.B;
    }
    r.DENSOL = r.WTSPEC * 1000.0f / volspc;
    r.DDENSL = r.DENSOL / (r.WATCON + 1.0f);
    if (r.GS == 0.0f) {
        r.PGSASM = 1;
        r.GS = (r.PARREG == 2.0f) ? 2.7f : 2.65f;
    }
    r.SATINL = r.DENSOL * r.WATCON * r.GS / ((r.WATCON + 1.0f) * r.GS - r.DENSOL);
    const float e = r.WATCON * r.GS;
    r.PORINL = e / (e + r.SATINL);
    r.VOIDRI = e / r.SATINL;
}

// Weight and centroid of the upper half of the specimen with its mould.
void specimenWeight(RecordCore& r, const Mould& m) {
    float mx;
    float my;
    if (r.PGT45D == 1.0f) {
        const float q = r.YPROJL * r.DENSOL * r.B / 1000.0f;
        const float wt = r.XPROJL * q / 2.0f;
        mx = (r.HTIPWM + r.XPROJL) * r.HTIPWM / 2.0f * q + r.XPROJL * wt / 6.0f + m.x * m.w;
        my = r.YPROJL * wt / 6.0f + m.y * m.w - r.AMLP1L * r.WLP;
        if (r.PARFPL > 0.0f) {
            const float wg = r.HTSPCR * q / 2.0f;
            mx = mx - (2.0f * r.HTSPCR + r.XPROJL) * wg / 6.0f;
            my = my + r.YPROJL * wg / 6.0f;
        } else {
            mx = mx - r.HTSPCR * r.HTSPCR * q / 8.0f;
        }
    } else {
        const float q = r.XPROJL * r.DENSOL * r.B / 1000.0f;
        const float wt = r.YPROJL * q / 2.0f;
        mx = r.XPROJL * wt / 6.0f + m.x * m.w;
        my = (r.HTIPWM + r.YPROJL) * r.HTIPWM / 2.0f * q + r.YPROJL * wt / 6.0f + m.y * m.w -
             r.AMLP1L * r.WLP;
        if (r.PARFPL > 0.0f) {
            const float wg = r.HTSPCR * q / 2.0f;
            mx = mx - r.XPROJL * wg / 6.0f;
            my = my + (r.YPROJL - 2.0f * r.HTSPCR) * wg / 6.0f;
        } else {
            my = my - r.HTSPCR * r.HTSPCR * q / 8.0f;
        }
    }
    r.W = r.WTSPEC / 2.0f + m.w;
    r.X1C = mx / r.W;
    r.Y1C = my / r.W;
}

// The extra weight fixed to the moving part, and the lateral-load point with the gap offsets.
void finish(RecordCore& r) {
    r.YBARQT = r.YBARQT + r.DIAROD / 2.0f;
    float mx;
    float my;
    if (r.PGT45D == 1.0f) {
        mx = r.X1C * r.W + (r.HTIPWM + r.XPROJL / 2.0f + r.TKNESS - r.DETMDM) * r.WEXTRA;
        my = r.Y1C * r.W + (r.TKNESS + r.YPROJL / 2.0f + 1.0f) * r.WEXTRA;
    } else {
        mx = r.X1C * r.W + (r.TKNESS + r.XPROJL / 2.0f - r.DETMDM) * r.WEXTRA;
        my = r.Y1C * r.W + (r.HTIPWM + r.YPROJL / 2.0f + r.TKNESS + 1.0f) * r.WEXTRA;
    }
    r.W = r.W + r.WEXTRA;
    r.X1C = mx / r.W;
    r.Y1C = my / r.W;
    r.XQATT = r.XGAPOF + r.XBARQT;
    r.YQATT = r.YGAPOF + r.YBARQT;
}

} // namespace

int angleClass(float alfn) {
    // Formed in double from the two single-precision values, so that an angle read as 52.6 stays
    // in the lower class like 32.6 to 47.6 (in single precision the quotient would round up to 7).
    const double q = (static_cast<double>(alfn) - static_cast<double>(17.6f)) / 5.0;
    // Only classes 2 to 6 select a table row; a wild angle is held to a range that keeps
    // JTM = class + 5 a valid integer (it prints as asterisks either way).
    if (!(q > -1.0e8 && q < 1.0e8)) return q > 0.0 ? 100000000 : (q < 0.0 ? -100000000 : 0);
    return static_cast<int>(q);
}

void SPCSET(RecordCore& r, float alfn, float l) {
    const int c = angleClass(alfn);
    r.JTM = 0;
    const bool given = r.PFIXDR >= 2.0f && r.WBOX != 0.0f;

    if (r.PPRISM > 0.0f) {
        Mould m{};
        if (given) m = {r.X1C, r.Y1C, r.WBOX};
        r.JTM = c + 5;
        const int jmould = r.JTM - 6;
        specimenDensities(r);
        if (r.PFIXDR > 1.0f && r.WBOX > 0.0f) {
            r.JTM = 0;
        } else {
            m = mould(jmould);
        }
        specimenWeight(r, m);
        if (!given) {
            const LoadPoint p = mouldLoadPoint(jmould);
            r.XBARQT = p.x;
            r.YBARQT = p.y;
        }
    } else if (given) {
        r.W = r.WBOX;
    } else {
        r.JTM = c;
        if (r.JTM == 2 && l > 36.0f) r.JTM = 6;
        const Apparatus a = apparatus(r.JTM);
        r.W = a.w;
        r.X1C = a.x1c;
        r.Y1C = a.y1c;
        r.XBARQT = a.xbarqt;
        r.YBARQT = a.ybarqt;
    }
    finish(r);
}

} // namespace kamkes
