/*
 * Fits each column separately from single-precision sums taken in test order. From these sums come
 * the absolute correlation, the origin envelope, the line with cohesion and, on the logarithm
 * pass, the power law. IPARRG selects the envelopes and REGPAS selects the power law. Each call
 * writes only the fields of its own column j.
 */
#include "envelope/envfit.h"

#include <cmath>

#include "envelope/envelope_choice.h"
#include "floatmath/float_math.h"

namespace kamkes {
namespace {

void fitColumn(const EnvTable& x, const EnvTable& y, int n, int j, int IPARRG, int REGPAS,
               float PI, EnvelopeData& e) {
    float sumxy = 0.0f, sumxx = 0.0f, sumx = 0.0f, sumy = 0.0f, sumyy = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const float xi = x[i][j];
        const float yi = y[i][j];
        sumxy = sumxy + xi * yi;
        sumxx = sumxx + xi * xi;
        sumx = sumx + xi;
        sumy = sumy + yi;
        sumyy = sumyy + yi * yi;
    }
    const float fn = static_cast<float>(n);
    // Sums of products about the means.
    const float sxy = sumxy - sumy * sumx / fn;
    const float sxx = sumxx - sumx * sumx / fn;
    const float syy = sumyy - sumy * sumy / fn;

    // The square root drops the sign of sxy, so COFCOR is the absolute correlation.
    e.COFCOR[j] = std::sqrt(sxy * sxy / (syy * sxx));

    const float ybar = sumy / fn;
    const float xbar = sumx / fn;

    if (fitsOrigin(IPARRG)) {
        // Envelope through the origin: tau = sigma * tan(PHI).
        const float b0 = sumxy / sumxx;
        e.PHI[j] = floatmath::atan(b0) * 180.0f / PI;
        float sse = 0.0f, sst = 0.0f;
        for (int i = 1; i <= n; ++i) {
            const float res = y[i][j] - b0 * x[i][j];
            const float dev = y[i][j] - ybar;
            sse = sse + res * res;
            sst = sst + dev * dev;
        }
        const float nm1 = static_cast<float>(n - 1);
        // The n-1 factors cancel. When sse exceeds sst the root is of a negative number and COFORG
        // is NaN.
        e.COFORG[j] = std::sqrt(1.0f - (sse / nm1) / (sst / nm1));
    }

    if (fitsLinear(IPARRG)) {
        // Mohr-Coulomb line: tau = COHESN + sigma * tan(PHILRG).
        const float b = sxy / sxx;
        e.PHILRG[j] = floatmath::atan(b) * 180.0f / PI;
        // This intercept makes the line pass through (xbar, ybar).
        e.COHESN[j] = ybar - xbar * b;
    }

    if (REGPAS == 8) {
        // On logarithms the straight line is the power law tau = ACONST * sigma ** BEXPNT.
        e.BEXPNT[j] = sxy / sxx;
        // On logarithms the intercept is ln ACONST, so exp recovers ACONST.
        e.ACONST[j] = floatmath::exp(ybar - xbar * e.BEXPNT[j]);
    }
}

} // namespace

void fitEnvelopes(const EnvTable& x, const EnvTable& y, int n, int ncol, int IPARRG, int REGPAS,
                  float PI, EnvelopeData& e) {
    for (int j = 1; j <= ncol; ++j) fitColumn(x, y, n, j, IPARRG, REGPAS, PI, e);
}

} // namespace kamkes
