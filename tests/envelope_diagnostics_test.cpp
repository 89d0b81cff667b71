// Fit diagnostics of the envelopes: r² and RMSE of τ for each kind of line, and each warning on
// the smallest set of points that shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "envelope/fit_diagnostics.h"

namespace kamkes {
namespace {

constexpr float kPi = 3.141593f;

struct Point {
    float sig, tau;
};

// The points in column 2 only, so that a fault in the column index shows.
void fill(EnvTable& x, EnvTable& y, const std::vector<Point>& pts) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        x[i + 1][2] = pts[i].sig;
        y[i + 1][2] = pts[i].tau;
    }
}

float degrees(float slope) { return std::atan(slope) * 180.0f / kPi; }

TEST(FitQuality, RSquaredAndRmseOfTauForEachKindOfLine) {
    EnvTable x{}, y{};
    // On the line τ = 10 + 0.5 σ.
    fill(x, y, {{100.0f, 60.0f}, {200.0f, 110.0f}, {300.0f, 160.0f}});
    const FitQuality lin =
        fitQuality(x, y, 3, 2, {EnvelopeKind::Linear, 10.0f, degrees(0.5f)}, kPi);
    EXPECT_EQ(lin.n, 3);
    EXPECT_NEAR(lin.r2, 1.0f, 1e-5f);
    EXPECT_NEAR(lin.rmse, 0.0f, 1e-3f);
    // The least-squares line through the origin, slope Σστ/Σσ² = 76000/140000: residuals 5.714,
    // 1.429, -2.857 kPa about a mean of 110 kPa (Σ(τ-τ̄)² = 5000).
    const FitQuality org =
        fitQuality(x, y, 3, 2, {EnvelopeKind::Origin, degrees(76000.0f / 140000.0f), 0.0f}, kPi);
    EXPECT_NEAR(org.rmse, std::sqrt(42.857f / 3.0f), 1e-3f);
    EXPECT_NEAR(org.r2, 1.0f - 42.857f / 5000.0f, 1e-5f);
    // A line worse than the mean of the points has a negative r².
    const FitQuality flat = fitQuality(x, y, 3, 2, {EnvelopeKind::Linear, 0.0f, 0.0f}, kPi);
    EXPECT_LT(flat.r2, 0.0f);
    EXPECT_NEAR(flat.rmse, std::sqrt((60.0f * 60 + 110.0f * 110 + 160.0f * 160) / 3.0f), 1e-2f);

    // The power law is judged on τ itself: τ = 2 σ^0.8 exactly, and 10 % off at one point.
    EnvTable px{}, py{};
    const auto pw = [](float s) { return 2.0f * std::pow(s, 0.8f); };
    fill(px, py, {{50.0f, pw(50.0f)}, {150.0f, pw(150.0f)}, {400.0f, pw(400.0f)}});
    const EnvelopeLine power{EnvelopeKind::Power, 2.0f, 0.8f};
    EXPECT_NEAR(fitQuality(px, py, 3, 2, power, kPi).rmse, 0.0f, 1e-3f);
    py[3][2] *= 1.1f;
    EXPECT_NEAR(fitQuality(px, py, 3, 2, power, kPi).rmse, 0.1f * pw(400.0f) / std::sqrt(3.0f),
                1e-3f);
}

TEST(FitWarnings, EachWarningOnThePointsThatShowIt) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    using W = FitWarning;
    struct Case {
        const char* what;
        std::vector<Point> pts;
        bool linear;
        float cohesion;
        std::vector<FoundWarning> expected;
    };
    const Case cases[] = {
        {"sound points", {{50, 40}, {100, 70}, {200, 120}}, true, 12.0f, {}},
        {"two points", {{50, 40}, {200, 120}}, true, 13.3f, {{W::TwoPoints, {}}}},
        {"negative intercept", {{50, 20}, {100, 70}, {200, 170}}, true, -30.0f,
         {{W::NegativeCohesion, {}}}},
        {"intercept of no fitted line", {{50, 20}, {100, 70}, {200, 170}}, false, -30.0f, {}},
        {"negative normal stress", {{-62, 40}, {100, 70}, {200, 120}}, true, 50.0f,
         {{W::NegativeStress, {1}}}},
        {"negative shear stress", {{50, -92}, {100, 70}, {200, 120}}, true, -90.0f,
         {{W::NegativeCohesion, {}}, {W::NegativeStress, {1}}}},
        // 100 to 118: ±8.3 % of 109; 100 to 125: ±11.1 % of 112.5.
        {"normal stresses within 10 %", {{100, 60}, {105, 70}, {118, 65}}, true, 30.0f,
         {{W::CloseNormalStresses, {}}}},
        {"normal stresses just wider apart", {{100, 60}, {125, 70}, {110, 65}}, true, 30.0f, {}},
        {"all at one normal stress, two points", {{80, 60}, {80, 70}}, true, kNaN,
         {{W::TwoPoints, {}}, {W::EqualNormalStresses, {}}}},
        {"a point that is not a number", {{kNaN, kNaN}, {100, 70}, {200, 120}}, true, kNaN,
         {{W::PointNotFinite, {1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvTable x{}, y{};
        fill(x, y, c.pts);
        EnvelopeFits f;
        f.COHESN = c.cohesion;
        f.PHILRG = 30.0f;
        f.COFCOR = 0.9f;
        EXPECT_EQ(fitWarnings(x, y, static_cast<int>(c.pts.size()), 2, {true, c.linear, false}, f),
                  c.expected);
    }
}

} // namespace
} // namespace kamkes
