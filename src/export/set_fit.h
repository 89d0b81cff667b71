// The failure envelopes of one specimen set (src/export/specimen_sets.h), fitted in double
// precision by the exports' own least squares (the report's file-wide envelopes, in single
// precision, are the envelope/ folder's and stay as they are).
//
// How to use it:
//
//     const SetFits f = fitSet(set, SetReading::Peak, powerLawAsked(run));
//     for (const SetPoint& p : f.points) ...      // σ, τ of each test that enters; p.lowerBound
//     if (f.design.fit) {                         // the pair to design with
//         f.design.fit->c, f.design.fit->phi;     // kPa, degrees
//         f.design.fit->phiInterval;              // 95 %, when there are degrees of freedom
//         if (f.design.fit->cTakenAsZero) ...     // the note "c′ taken as 0 (... c = linearC)"
//     } else {
//         f.design.why;                           // why there is none (fitGapText gives words)
//     }
//
// The points are σ = TNSAVE and τ = SS, the stresses on the true shear plane, at the peak reading
// IMAXP or at the end-of-test reading IENDTS: the pairs the report's first and fourth envelopes
// and the AGS file take. A peak at the last reading is a lower bound of the peak strength: it is
// kept in the fit and flagged (SetPoint::lowerBound, SetFits::lowerBounds).
//
// Every number here is finite: a fit that cannot be made (too few tests, every σ the same, a
// point that is not finite, a stress that has no logarithm) has no value, only its reason.
#pragma once

#include <optional>
#include <vector>

#include "export/specimen_sets.h"

namespace kamkes {

enum class SetReading { Peak, End }; // IMAXP, IENDTS

struct SetPoint {
    int test = 0;
    double sigma = 0.0, tau = 0.0; // kPa
    bool lowerBound = false;       // at the peak: the peak is the last reading
};

// Why a fit gives no parameter.
enum class FitGap {
    None,
    NoTests,       // no test of the set enters the envelope
    TooFewTests,   // fewer tests than the fit needs (the line with cohesion: two)
    EqualSigma,    // every normal stress the same: no slope can be fitted
    ZeroSigma,     // through the origin: every normal stress is zero
    NotFinite,     // a point is not a finite number (its test's results are not)
    NoLogarithm,   // power law: a stress of zero or below has no logarithm
    NotAsked,      // power law: the file does not ask for it (PARREG 4 or 5)
};

struct Interval {
    double low = 0.0, high = 0.0;
};

// How closely a line follows the points, on τ in kPa (the report's envelopes are judged the same
// way): r² = 1 − SSE/Σ(τ − τ̄)², absent when every τ is the same; RMSE = √(SSE/n).
struct LineQuality {
    int n = 0;
    std::optional<double> r2;
    double rmse = 0.0;
};

// τ = c + σ·tan φ, least squares of τ on σ. The standard errors and the 95 % intervals (Student
// t, n − 2 degrees of freedom) exist from three tests on; φ's interval is that of tan φ.
struct LinearFit {
    double c = 0.0, tanPhi = 0.0, phi = 0.0; // kPa, -, degrees
    LineQuality quality;
    std::optional<double> seC, seTanPhi;
    std::optional<Interval> cInterval, tanPhiInterval, phiInterval;
};

// τ = σ·tan φ, least squares through the origin. The interval (n − 1 degrees of freedom) exists
// from two tests on.
struct OriginFit {
    double tanPhi = 0.0, phi = 0.0;
    LineQuality quality;
    std::optional<double> seTanPhi;
    std::optional<Interval> tanPhiInterval, phiInterval;
};

// τ = A·σ^B, least squares of ln τ on ln σ; its quality on τ.
struct PowerFit {
    double A = 0.0, B = 0.0;
    LineQuality quality;
};

// The pair to design with: the line with cohesion where its c ≥ 0; where c < 0 the line through
// the origin, c′ taken as 0 (cTakenAsZero, with the line's c in linearC).
struct DesignPair {
    double c = 0.0, phi = 0.0;
    int n = 0;
    std::optional<Interval> cInterval, phiInterval; // cInterval absent when c is taken as 0
    bool cTakenAsZero = false;
    double linearC = 0.0;
};

template <class T> struct Fitted {
    std::optional<T> fit;
    FitGap why = FitGap::None; // when there is no fit
};

struct SetFits {
    SetReading reading = SetReading::Peak;
    std::vector<SetPoint> points; // the tests that enter, in file order
    int lowerBounds = 0;          // points whose peak is a lower bound
    Fitted<LinearFit> linear;
    Fitted<OriginFit> origin;
    Fitted<PowerFit> power;
    Fitted<DesignPair> design;
};

// The points of a set at a reading: its members that enter the envelope.
std::vector<SetPoint> setPoints(const SpecimenSet& s, SetReading reading);

// The fits through points; the power law only when `power`.
SetFits fitPoints(std::vector<SetPoint> points, SetReading reading, bool power);
SetFits fitSet(const SpecimenSet& s, SetReading reading, bool power);

// The two-sided 95 % quantile of Student's t with `dof` degrees of freedom (dof ≥ 1):
// t such that P(|T| ≤ t) = 0.95 (12.706 for 1, 4.303 for 2, 1.960 in the limit).
double studentT95(int dof);

} // namespace kamkes
