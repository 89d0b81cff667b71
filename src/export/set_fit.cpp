/*
 * Fits failure envelopes to one specimen set's (σ, τ) points in double precision. setPoints
 * gathers the points of the members that enter, and fitPoints rejects empty or non-finite input
 * before running the linear, through-origin and, when asked, power-law least squares. design then
 * picks the pair to design with from the first two. Confidence intervals use studentT95, which
 * bisects on a Student t tail computed through the regularized incomplete beta function. Each fit
 * yields either a value with FitGap::None or no value with its reason, and an overflowing result
 * becomes NotFinite instead of a number.
 */
#include "export/set_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kamkes {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// Turns a slope tan φ into the friction angle; atan keeps it within −90° to 90°.
double degrees(double tanPhi) { return std::atan(tanPhi) * kDegrees; }

// The regularized incomplete beta function I_x(a, b), by its continued fraction (modified
// Lentz), on the side where the fraction converges fast.
double incompleteBeta(double a, double b, double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    // Uses I_x(a,b) = 1 − I_{1−x}(b,a); after the swap 1 − x lies below (b+1)/(a+b+2), so the
    // recursion happens at most once.
    if (x > (a + 1.0) / (a + b + 2.0)) return 1.0 - incompleteBeta(b, a, 1.0 - x);
    // The prefactor x^a·(1−x)^b / (a·B(a,b)) is built in logarithms so large a or b do not
    // overflow the gamma functions.
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x)) / a;
    // Lentz's guard: a denominator that reaches zero is replaced by a tiny value instead of
    // dividing by zero.
    constexpr double tiny = 1e-300;
    double f = 1.0, c = 1.0, d = 0.0;
    // Step 0 seeds the fraction with numerator 1; even steps carry the coefficients d_{2m} and odd
    // steps d_{2m+1}; at most 401 steps.
    for (int i = 0; i <= 400; ++i) {
        const int m = i / 2;
        double numerator;
        if (i == 0) numerator = 1.0;
        else if (i % 2 == 0) numerator = (m * (b - m) * x) / ((a + 2.0 * m - 1.0) * (a + 2.0 * m));
        else numerator = -((a + m) * (a + b + m) * x) / ((a + 2.0 * m) * (a + 2.0 * m + 1.0));
        d = 1.0 + numerator * d;
        if (std::fabs(d) < tiny) d = tiny;
        d = 1.0 / d;
        c = 1.0 + numerator / c;
        if (std::fabs(c) < tiny) c = tiny;
        const double cd = c * d;
        f *= cd;
        if (std::fabs(1.0 - cd) < 1e-15) break;
    }
    // The seed step makes f = 2 (d = 1, c = 2), an extra leading 1 that the subtraction removes.
    return front * (f - 1.0);
}

// P(|T| > t) for Student's t with nu degrees of freedom.
double twoSidedTail(double t, double nu) { return incompleteBeta(nu / 2.0, 0.5, nu / (nu + t * t)); }

struct Sums {
    int n = 0;
    double meanX = 0.0, meanY = 0.0, sxx = 0.0, sxy = 0.0, syy = 0.0;
};

// Two passes: means first, then centred sums of squares, which loses less precision than raw sums.
// Callers pass equal-sized vectors of at least two values, since n divides.
Sums sums(const std::vector<double>& x, const std::vector<double>& y) {
    Sums s;
    s.n = static_cast<int>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        s.meanX += x[i];
        s.meanY += y[i];
    }
    s.meanX /= s.n;
    s.meanY /= s.n;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double dx = x[i] - s.meanX, dy = y[i] - s.meanY;
        s.sxx += dx * dx;
        s.sxy += dx * dy;
        s.syy += dy * dy;
    }
    return s;
}

// The quality of a line τ̂(σ) over the points.
template <class Line> LineQuality quality(const std::vector<SetPoint>& points, Line tauOf) {
    LineQuality q;
    q.n = static_cast<int>(points.size());
    double mean = 0.0;
    for (const SetPoint& p : points) mean += p.tau;
    mean /= q.n;
    double sse = 0.0, sst = 0.0;
    for (const SetPoint& p : points) {
        const double e = p.tau - tauOf(p.sigma);
        sse += e * e;
        sst += (p.tau - mean) * (p.tau - mean);
    }
    // r² stays empty when every τ equals the mean (sst = 0); RMSE divides by n, which fitPoints
    // keeps above zero.
    if (sst > 0.0) q.r2 = 1.0 - sse / sst;
    q.rmse = std::sqrt(sse / q.n);
    return q;
}

Interval around(double value, double halfWidth) { return {value - halfWidth, value + halfWidth}; }
// Each bound of the tan φ interval is converted on its own; atan is increasing, so low stays below
// high.
Interval angles(const Interval& tanPhi) { return {degrees(tanPhi.low), degrees(tanPhi.high)}; }

bool allEqual(const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [&](double x) { return x == v.front(); });
}

Fitted<LinearFit> fitLinear(const std::vector<SetPoint>& points, const std::vector<double>& x,
                            const std::vector<double>& y) {
    if (points.size() < 2) return {std::nullopt, FitGap::TooFewTests};
    if (allEqual(x)) return {std::nullopt, FitGap::EqualSigma};
    const Sums s = sums(x, y);
    LinearFit f;
    // sxx > 0 because allEqual was ruled out. Example: (100, 60) and (200, 110) give means 150 and
    // 85, sxx 5000, sxy 2500, so tan φ = 0.5, c = 85 − 75 = 10 kPa, φ ≈ 26.57°.
    f.tanPhi = s.sxy / s.sxx;
    f.c = s.meanY - f.tanPhi * s.meanX;
    f.phi = degrees(f.tanPhi);
    f.quality = quality(points, [&](double sigma) { return f.c + f.tanPhi * sigma; });
    // Standard errors need n − 2 ≥ 1 degrees of freedom, so two tests give the line but no
    // intervals.
    if (s.n >= 3) {
        // SSE is recovered from RMSE = √(SSE/n).
        const double sse = f.quality.rmse * f.quality.rmse * s.n;
        const double variance = sse / (s.n - 2);
        f.seTanPhi = std::sqrt(variance / s.sxx);
        f.seC = std::sqrt(variance * (1.0 / s.n + s.meanX * s.meanX / s.sxx));
        const double t = studentT95(s.n - 2);
        f.cInterval = around(f.c, t * *f.seC);
        f.tanPhiInterval = around(f.tanPhi, t * *f.seTanPhi);
        f.phiInterval = angles(*f.tanPhiInterval);
    }
    // Stresses near the ends of the float range can overflow a sum of squares.
    if (!std::isfinite(f.c) || !std::isfinite(f.tanPhi) || !std::isfinite(f.quality.rmse) ||
        !std::isfinite(f.seC.value_or(0.0)) || !std::isfinite(f.seTanPhi.value_or(0.0))) {
        return {std::nullopt, FitGap::NotFinite};
    }
    return {f, FitGap::None};
}

Fitted<OriginFit> fitOrigin(const std::vector<SetPoint>& points, const std::vector<double>& x,
                            const std::vector<double>& y) {
    double xx = 0.0, xy = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        xx += x[i] * x[i];
        xy += x[i] * y[i];
    }
    // Written as !(xx > 0) so that a NaN sum is also rejected.
    if (!(xx > 0.0)) return {std::nullopt, FitGap::ZeroSigma};
    OriginFit f;
    f.tanPhi = xy / xx;
    f.phi = degrees(f.tanPhi);
    f.quality = quality(points, [&](double sigma) { return f.tanPhi * sigma; });
    const int n = f.quality.n;
    // One parameter leaves n − 1 degrees of freedom, so intervals exist from two points on.
    if (n >= 2) {
        const double sse = f.quality.rmse * f.quality.rmse * n;
        f.seTanPhi = std::sqrt(sse / (n - 1) / xx);
        f.tanPhiInterval = around(f.tanPhi, studentT95(n - 1) * *f.seTanPhi);
        f.phiInterval = angles(*f.tanPhiInterval);
    }
    if (!std::isfinite(f.tanPhi) || !std::isfinite(f.quality.rmse) || !std::isfinite(f.seTanPhi.value_or(0.0))) {
        return {std::nullopt, FitGap::NotFinite};
    }
    return {f, FitGap::None};
}

Fitted<PowerFit> fitPower(const std::vector<SetPoint>& points, const std::vector<double>& x,
                          const std::vector<double>& y) {
    if (points.size() < 2) return {std::nullopt, FitGap::TooFewTests};
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!(x[i] > 0.0) || !(y[i] > 0.0)) return {std::nullopt, FitGap::NoLogarithm};
    }
    if (allEqual(x)) return {std::nullopt, FitGap::EqualSigma};
    std::vector<double> lx, ly;
    for (std::size_t i = 0; i < x.size(); ++i) {
        lx.push_back(std::log(x[i]));
        ly.push_back(std::log(y[i]));
    }
    const Sums s = sums(lx, ly);
    PowerFit f;
    f.B = s.sxy / s.sxx;
    // The intercept is ln A, so A comes back through exp, which can overflow to infinity.
    f.A = std::exp(s.meanY - f.B * s.meanX);
    if (!std::isfinite(f.A)) return {std::nullopt, FitGap::NotFinite};
    f.quality = quality(points, [&](double sigma) { return f.A * std::pow(sigma, f.B); });
    if (!std::isfinite(f.quality.rmse)) return {std::nullopt, FitGap::NotFinite};
    return {f, FitGap::None};
}

Fitted<DesignPair> design(const Fitted<LinearFit>& linear, const Fitted<OriginFit>& origin) {
    // A failed line with cohesion gives no pair even when the line through the origin succeeded;
    // its reason is passed on.
    if (!linear.fit) return {std::nullopt, linear.why};
    const LinearFit& l = *linear.fit;
    DesignPair d;
    d.n = l.quality.n;
    if (l.c >= 0.0) {
        d.c = l.c;
        d.phi = l.phi;
        d.cInterval = l.cInterval;
        d.phiInterval = l.phiInterval;
        return {d, FitGap::None};
    }
    // c < 0: φ comes from the origin line; c stays 0 and cInterval stays empty.
    if (!origin.fit) return {std::nullopt, origin.why};
    d.phi = origin.fit->phi;
    d.phiInterval = origin.fit->phiInterval;
    d.cTakenAsZero = true;
    d.linearC = l.c;
    return {d, FitGap::None};
}

} // namespace

double studentT95(int dof) {
    // A dof below 1 is treated as 1.
    const double nu = std::max(dof, 1);
    // P(|T| > t) falls from 1 at t = 0; the quantile lies below 13 for every nu >= 1.
    double low = 0.0, high = 13.0;
    // The tail falls as t grows, so a tail above 0.05 puts the quantile above mid; bisection stops
    // at a width of 1e-13 or after 200 halvings.
    for (int i = 0; i < 200 && high - low > 1e-13; ++i) {
        const double mid = 0.5 * (low + high);
        (twoSidedTail(mid, nu) > 0.05 ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

std::vector<SetPoint> setPoints(const SpecimenSet& s, SetReading reading) {
    std::vector<SetPoint> points;
    for (const SetMember& m : s.members) {
        // Skips members that do not enter or have no evaluated test.
        if (m.state != MemberState::Enters || m.evaluated == nullptr) continue;
        const TestSnapshot& t = *m.evaluated;
        const int i = reading == SetReading::Peak ? t.peak : t.end;
        // Reading numbers run from 1 to readings; a peak or end outside that range gives no point.
        if (i < 1 || i > t.readings) continue;
        points.push_back({t.number, t.at("TNSAVE", i), t.at("SS", i), reading == SetReading::Peak && m.lowerBound});
    }
    return points;
}

SetFits fitPoints(std::vector<SetPoint> points, SetReading reading, bool power) {
    SetFits f;
    f.reading = reading;
    f.points = std::move(points);
    for (const SetPoint& p : f.points) f.lowerBounds += p.lowerBound ? 1 : 0;
    // Gives every fit the same reason, except that power keeps NotAsked when it was not requested;
    // it returns a copy of f.
    const auto none = [&f, power](FitGap why) {
        f.linear.why = f.origin.why = f.design.why = why;
        f.power.why = power ? why : FitGap::NotAsked;
        return f;
    };
    if (f.points.empty()) return none(FitGap::NoTests);
    std::vector<double> x, y;
    for (const SetPoint& p : f.points) {
        // A single non-finite point stops all fits before any is attempted.
        if (!std::isfinite(p.sigma) || !std::isfinite(p.tau)) return none(FitGap::NotFinite);
        x.push_back(p.sigma);
        y.push_back(p.tau);
    }
    f.linear = fitLinear(f.points, x, y);
    f.origin = fitOrigin(f.points, x, y);
    f.power = power ? fitPower(f.points, x, y) : Fitted<PowerFit>{std::nullopt, FitGap::NotAsked};
    // design reads linear and origin, so it must run after both.
    f.design = design(f.linear, f.origin);
    return f;
}

SetFits fitSet(const SpecimenSet& s, SetReading reading, bool power) {
    return fitPoints(setPoints(s, reading), reading, power);
}

} // namespace kamkes
