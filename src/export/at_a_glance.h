// The results of a run at a glance, for the top of the page and the first sheet of the workbook:
// the failure envelopes on the true shear plane (at the peak and at the end of the test) with
// their parameters, fit figures and warnings, and every test with its peak and its warnings.
#pragma once

#include <string_view>
#include <vector>

#include "envelope/fit_diagnostics.h"
#include "export/run_export.h"
#include "export/shear_test_doubts.h"

namespace kamkes {

// The stress definitions shown at a glance: the true shear plane at the peak (1) and at the end
// of the test (4), the two the envelope plot draws.
inline constexpr int kGlanceColumns[] = {1, 4};

struct GlanceFit {
    int column = 0; // stress definition, 1 or 4
    EnvelopeKind kind = EnvelopeKind::Origin;
    // Origin: PHI (der), unused, COFORG; linear: COHESN (kPa), PHILRG (der), COFCOR;
    // power law: ACONST, BEXPNT, the correlation of ln τ on ln σ.
    float a = 0.0f, b = 0.0f, r = 0.0f;
    FitQuality quality;                      // n, r², RMSE of τ (kPa)
    std::vector<FoundWarning> warnings;      // those about this envelope or its points
    std::vector<std::string_view> asterisks; // quantities of its column the report prints as ****
};

enum class GlanceMode { Evaluated, Screened, Stopped };

struct GlanceTest {
    int number = 0;
    GlanceMode mode = GlanceMode::Evaluated;
    int readings = 0;
    int peak = 0; // IMAXP; 0 when the test was not evaluated
    // At the peak, on the true shear plane (evaluated tests).
    float T = 0.0f, TNSAVE = 0.0f, SS = 0.0f, FI = 0.0f, UBAR = 0.0f, DVOVDU = 0.0f;
    std::vector<TestDoubt> doubts;
};

struct Glance {
    std::vector<GlanceFit> envelopes; // by stress definition, then origin, linear, power law
    std::vector<GlanceTest> tests;    // in file order
};

Glance atAGlance(const RunExport& run);

} // namespace kamkes
