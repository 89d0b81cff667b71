/*
 * Judges fitted envelopes against their points. envelopeTau gives an envelope's shear stress at a
 * normal stress, and fitQuality gives R² and RMS error for one column. fitWarnings lists the
 * conditions that make a fit doubtful, with the tests concerned where a warning has them.
 * fitWarningSubject groups each warning by the fit it concerns, and fitWarningCode gives its fixed
 * text code.
 */
#include "envelope/fit_diagnostics.h"

#include <cmath>

#include "floatmath/float_math.h"

namespace kamkes {

// The origin and linear kinds hold angles in degrees, turned to radians with PI. The power law
// takes a as factor and b as exponent; for example, Origin with a of 45 gives about sigma.
float envelopeTau(const EnvelopeLine& line, float sigma, float PI) {
    switch (line.kind) {
    case EnvelopeKind::Origin: return sigma * floatmath::tan(line.a * PI / 180.0f);
    case EnvelopeKind::Linear: return line.a + sigma * floatmath::tan(line.b * PI / 180.0f);
    case EnvelopeKind::Power: return line.a * floatmath::pow(sigma, line.b);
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
    // r2 drops below zero when the envelope fits worse than the mean of tau.
    q.r2 = 1.0f - sse / sst;
    // The mean is taken over n, not n-1.
    q.rmse = std::sqrt(sse / static_cast<float>(n));
    return q;
}

FitSubject fitWarningSubject(FitWarning w) {
    switch (w) {
    case FitWarning::TwoPoints:
    case FitWarning::CloseNormalStresses:
    case FitWarning::EqualNormalStresses: return FitSubject::TwoParameters;
    case FitWarning::NegativeStress:
    case FitWarning::PointNotFinite: return FitSubject::Points;
    case FitWarning::OriginScatter:
    case FitWarning::OriginNotFinite: return FitSubject::Origin;
    case FitWarning::NegativeCohesion:
    case FitWarning::EqualShearStresses:
    case FitWarning::FallingEnvelope:
    case FitWarning::LinearNotFinite: return FitSubject::Linear;
    case FitWarning::NonPositiveStress:
    case FitWarning::ConvexPowerLaw:
    case FitWarning::PowerNotFinite: return FitSubject::Power;
    }
    return FitSubject::Points;
}

namespace {

bool allFinite(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

} // namespace

std::vector<FoundWarning> fitWarnings(const EnvTable& sig, const EnvTable& tau, int n, int column,
                                      FitsMade made, const EnvelopeFits& f) {
    std::vector<FoundWarning> w;
    // With no fit made, no warning is given, not even for bad points.
    if (!made.any()) return w;
    // The linear and power fits have two parameters each, so two points determine them exactly.
    const bool twoParameters = made.linear || made.power;
    std::vector<int> negative, notFinite, nonPositive;
    float lo = INFINITY, hi = -INFINITY;
    float tauLo = INFINITY, tauHi = -INFINITY;
    int finite = 0;
    for (int i = 1; i <= n; ++i) {
        const float s = sig[i][column], t = tau[i][column];
        // Points with a non-finite stress are listed here and left out of the count and the
        // ranges.
        if (!std::isfinite(s) || !std::isfinite(t)) {
            notFinite.push_back(i);
            continue;
        }
        if (s < 0.0f || t < 0.0f) negative.push_back(i);
        // Zero counts as non-positive because the power law is fitted on logarithms.
        if (s <= 0.0f || t <= 0.0f) nonPositive.push_back(i);
        ++finite;
        lo = std::fmin(lo, s);
        hi = std::fmax(hi, s);
        tauLo = std::fmin(tauLo, t);
        tauHi = std::fmax(tauHi, t);
    }
    // Equality needs two finite points, since a single point has no spread.
    const bool equalSig = finite >= 2 && lo == hi;
    const bool equalTau = finite >= 2 && tauLo == tauHi;

    // Warnings are appended in this fixed order.
    if (n == 2 && twoParameters) w.push_back({FitWarning::TwoPoints, {}});
    if (made.linear && f.COHESN < 0.0f) w.push_back({FitWarning::NegativeCohesion, {}});
    if (!negative.empty()) w.push_back({FitWarning::NegativeStress, negative});
    // Every normal stress within ±kCloseNormalStress of the middle of their range; all at one
    // value is the next warning's.
    if (twoParameters && finite >= 2 && !equalSig) {
        // The half range is compared with kCloseNormalStress times |mid|. For example, 100 and 104
        // give a half range of 2 against 102, so they warn once kCloseNormalStress reaches about
        // 0.0196.
        const float mid = 0.5f * (lo + hi);
        if (0.5f * (hi - lo) <= kCloseNormalStress * std::fabs(mid))
            w.push_back({FitWarning::CloseNormalStresses, {}});
    }
    if (!notFinite.empty()) w.push_back({FitWarning::PointNotFinite, notFinite});
    if (twoParameters && equalSig) w.push_back({FitWarning::EqualNormalStresses, {}});
    // With all normal stresses equal as well, the equal-normal warning covers the case instead.
    if (made.linear && equalTau && !equalSig) w.push_back({FitWarning::EqualShearStresses, {}});
    const bool originBad = !allFinite({f.PHI, f.COFORG});
    // A NaN COFORG with a finite PHI and finite points means 1 - sse/sst went negative: the origin
    // line scatters more than the mean does.
    const bool scatter = made.origin && std::isnan(f.COFORG) && std::isfinite(f.PHI) &&
                         notFinite.empty();
    if (scatter) w.push_back({FitWarning::OriginScatter, {}});
    if (made.power && !nonPositive.empty()) w.push_back({FitWarning::NonPositiveStress, nonPositive});
    if (made.linear && f.PHILRG < 0.0f) w.push_back({FitWarning::FallingEnvelope, {}});
    if (made.power && f.BEXPNT > 1.0f) w.push_back({FitWarning::ConvexPowerLaw, {}});
    // Not finite for a reason none of the warnings above gives.
    const bool pointsBad = !notFinite.empty();
    // The not-finite warnings stay silent when a cause above already explains them: bad points,
    // scatter, equal stresses, or non-positive stresses for the power law.
    if (made.origin && originBad && !pointsBad && !scatter) w.push_back({FitWarning::OriginNotFinite, {}});
    if (made.linear && !allFinite({f.COHESN, f.PHILRG, f.COFCOR}) && !pointsBad && !equalSig && !equalTau)
        w.push_back({FitWarning::LinearNotFinite, {}});
    if (made.power && !allFinite({f.ACONST, f.BEXPNT, f.COFPOW}) && !pointsBad && !equalSig &&
        nonPositive.empty())
        w.push_back({FitWarning::PowerNotFinite, {}});
    return w;
}

// Each warning maps to a fixed lower-case code.
const char* fitWarningCode(FitWarning w) {
    switch (w) {
    case FitWarning::TwoPoints: return "two-points";
    case FitWarning::NegativeCohesion: return "negative-cohesion";
    case FitWarning::NegativeStress: return "negative-stress";
    case FitWarning::CloseNormalStresses: return "close-normal-stresses";
    case FitWarning::PointNotFinite: return "point-not-finite";
    case FitWarning::EqualNormalStresses: return "equal-normal-stresses";
    case FitWarning::EqualShearStresses: return "equal-shear-stresses";
    case FitWarning::OriginScatter: return "origin-scatter";
    case FitWarning::NonPositiveStress: return "non-positive-stress";
    case FitWarning::FallingEnvelope: return "falling-envelope";
    case FitWarning::ConvexPowerLaw: return "convex-power-law";
    case FitWarning::OriginNotFinite: return "origin-not-finite";
    case FitWarning::LinearNotFinite: return "linear-not-finite";
    case FitWarning::PowerNotFinite: return "power-not-finite";
    }
    return "";
}

} // namespace kamkes
