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

// What makes the fits of one stress definition doubtful. Their words are the outputs' own
// (src/export/fit_warning_text.h).
enum class FitWarning {
    TwoPoints,           // two points: the line with cohesion passes through both, r says nothing
    NegativeCohesion,    // the line with cohesion has a negative intercept c
    NegativeStress,      // a point with a negative normal or shear stress is in the fits
    CloseNormalStresses, // every normal stress within kCloseNormalStress of one value
};

// Relative half-width of the band of normal stresses inside which the slope of an envelope is
// taken as undetermined. The peak strengths of specimens of one soil at one normal stress scatter
// by about a tenth; when all normal stresses lie within ±10 % of one value, the change of τ the
// slope has to explain is no larger than that scatter, so φ (and with it c) is set by the scatter.
inline constexpr float kCloseNormalStress = 0.10f;

// The warnings of column `column` of n collected points, in the order of FitWarning; `linear`
// when the line with cohesion was fitted (its intercept is COHESN).
std::vector<FitWarning> fitWarnings(const EnvTable& sig, const EnvTable& tau, int n, int column,
                                    bool linear, float COHESN);

// The stable code of a warning ("two-points", "negative-cohesion", ...), for files read by programs.
const char* fitWarningCode(FitWarning w);

} // namespace kamkes
