// How far a fitted failure envelope can be trusted: for every fitted line the number of points,
// r² and the root-mean-square error of the shear stress, and the warnings that make a fit doubtful.
// Computed from the collected stresses and the parameters as the fits left them; no text here.
#pragma once

#include <vector>

#include "record/envelope_data.h"

namespace kamkes {

enum class EnvelopeKind {
    Origin, // τ = σ·tan φ           (a = PHI in degrees)
    Linear, // τ = c + σ·tan φ       (a = COHESN in kPa, b = PHILRG in degrees)
    Power,  // τ = A·σ^B             (a = ACONST, b = BEXPNT)
};

struct EnvelopeLine {
    EnvelopeKind kind = EnvelopeKind::Origin;
    float a = 0.0f;
    float b = 0.0f;
};

// The line's shear stress at normal stress sigma (kPa); PI as the run has it.
float envelopeTau(const EnvelopeLine& line, float sigma, float PI);

// How closely a line follows its n points (σᵢ, τᵢ), on the shear stress in kPa, with the line's
// τ̂ᵢ at σᵢ and the mean τ̄ of the points:
//   r²   = 1 − Σ(τᵢ − τ̂ᵢ)² / Σ(τᵢ − τ̄)²  (below 0 when the line is worse than the mean)
//   RMSE = √(Σ(τᵢ − τ̂ᵢ)² / n)           (kPa)
// For every kind the same two figures, so that the three envelopes compare directly (the power
// law is judged on τ, not on the logarithms it was fitted on).
struct FitQuality {
    int n = 0;
    float r2 = 0.0f;
    float rmse = 0.0f;
};

FitQuality fitQuality(const EnvTable& sig, const EnvTable& tau, int n, int column,
                      const EnvelopeLine& line, float PI);

// The parameters of the fits of one stress definition as the envelope passes left them, and which
// of the three envelopes the run fitted.
struct EnvelopeFits {
    float PHI = 0.0f, COFORG = 0.0f;                  // through the origin
    float COHESN = 0.0f, PHILRG = 0.0f, COFCOR = 0.0f; // linear
    float ACONST = 0.0f, BEXPNT = 0.0f, COFPOW = 0.0f; // power law (correlation of its line)
};
struct FitsMade {
    bool origin = false, linear = false, power = false;
    bool any() const { return origin || linear || power; }
};

// What makes the fits of one stress definition doubtful, each with the envelope it speaks of
// (fitWarningSubject). Their words are the outputs' own (src/export/fit_warning_text.h).
enum class FitWarning {
    TwoPoints,           // two points: a line of two parameters passes through both, r says nothing
    NegativeCohesion,    // the line with cohesion has a negative intercept c
    NegativeStress,      // a point with a negative normal or shear stress is in the fits
    CloseNormalStresses, // every normal stress within kCloseNormalStress of one value
    PointNotFinite,      // a point is not a finite number (its test's results are not), nor the fits
    EqualNormalStresses, // every normal stress the same: the slope is 0/0 or x/0
    EqualShearStresses,  // every shear stress the same: COFCOR of the line with cohesion is 0/0
    OriginScatter,       // COFORG is not a number: more scatter about the line than about the mean
    NonPositiveStress,   // a zero or negative stress has no logarithm: the power law is not finite
    FallingEnvelope,     // the line with cohesion falls (PHILRG < 0); COFCOR is |r| and hides it
    ConvexPowerLaw,      // BEXPNT > 1: strength growing faster than the normal stress
    OriginNotFinite,     // a parameter not finite for none of the reasons above
    LinearNotFinite,
    PowerNotFinite,
};

// The envelope a warning speaks of: the points (and so every fit), or one of the three.
enum class FitSubject { Points, Origin, Linear, Power, TwoParameters /* linear and power law */ };
FitSubject fitWarningSubject(FitWarning w);

// A warning with the points it names (rows of the collected stresses, 1-based; empty when it
// names none).
struct FoundWarning {
    FitWarning warning;
    std::vector<int> rows;
    bool operator==(const FoundWarning&) const = default;
};

// Relative half-width of the band of normal stresses inside which the slope of an envelope is
// taken as undetermined. The peak strengths of specimens of one soil at one normal stress scatter
// by about a tenth; when all normal stresses lie within ±10 % of one value, the change of τ the
// slope has to explain is no larger than that scatter, so φ (and with it c) is set by the scatter.
inline constexpr float kCloseNormalStress = 0.10f;

// The warnings of column `column` of n collected points, in the order of FitWarning, each only
// where a fit it speaks of was made (`made`); `fits` as the passes left them.
std::vector<FoundWarning> fitWarnings(const EnvTable& sig, const EnvTable& tau, int n, int column,
                                      FitsMade made, const EnvelopeFits& fits);

// The stable code of a warning ("two-points", "negative-cohesion", ...), for files read by programs.
const char* fitWarningCode(FitWarning w);

} // namespace kamkes
