#include "envelope/fit_diagnostics.h"

#include <cmath>

namespace kamkes {

float envelopeTau(const EnvelopeLine& line, float sigma, float PI) {
    switch (line.kind) {
    case EnvelopeKind::Origin: return sigma * std::tan(line.a * PI / 180.0f);
    case EnvelopeKind::Linear: return line.a + sigma * std::tan(line.b * PI / 180.0f);
    case EnvelopeKind::Power: return line.a * std::pow(sigma, line.b);
    }
    return 0.0f;
}

FitQuality fitQuality(const EnvTable& sig, const EnvTable& tau, int n, int column,
                      const EnvelopeLine& line, float PI) {
    FitQuality q;
    q.n = n;
    if (n < 1) return q;
    float sum = 0.0f;
    for (int i = 1; i <= n; ++i) sum = sum + tau[i][column];
    const float mean = sum / static_cast<float>(n);
    float sse = 0.0f, sst = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const float res = tau[i][column] - envelopeTau(line, sig[i][column], PI);
        const float dev = tau[i][column] - mean;
        sse = sse + res * res;
        sst = sst + dev * dev;
    }
    q.r2 = 1.0f - sse / sst;
    q.rmse = std::sqrt(sse / static_cast<float>(n));
    return q;
}

std::vector<FitWarning> fitWarnings(const EnvTable& sig, const EnvTable& tau, int n, int column,
                                    bool linear, float COHESN) {
    std::vector<FitWarning> w;
    if (n == 2) w.push_back(FitWarning::TwoPoints);
    if (linear && COHESN < 0.0f) w.push_back(FitWarning::NegativeCohesion);
    bool negative = false;
    float lo = INFINITY, hi = -INFINITY;
    int finite = 0;
    for (int i = 1; i <= n; ++i) {
        const float s = sig[i][column];
        if (s < 0.0f || tau[i][column] < 0.0f) negative = true;
        if (!std::isfinite(s)) continue;
        ++finite;
        lo = std::fmin(lo, s);
        hi = std::fmax(hi, s);
    }
    if (negative) w.push_back(FitWarning::NegativeStress);
    // Every normal stress within ±kCloseNormalStress of the middle of their range (a single
    // point, or points all at zero, leave no slope either).
    if (finite >= 2) {
        const float mid = 0.5f * (lo + hi);
        if (0.5f * (hi - lo) <= kCloseNormalStress * std::fabs(mid))
            w.push_back(FitWarning::CloseNormalStresses);
    }
    return w;
}

const char* fitWarningCode(FitWarning w) {
    switch (w) {
    case FitWarning::TwoPoints: return "two-points";
    case FitWarning::NegativeCohesion: return "negative-cohesion";
    case FitWarning::NegativeStress: return "negative-stress";
    case FitWarning::CloseNormalStresses: return "close-normal-stresses";
    }
    return "";
}

} // namespace kamkes
