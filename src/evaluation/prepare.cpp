#include "evaluation/prepare.h"

#include <cmath>

#include "evaluation/searches.h"

namespace kamkes {
namespace {

// Volume-change ratio at the first and the last reading, from the one step next to each. Lengths
// are still in cm here: a step shorter than 0.2 mm gives no ratio.
void endRatios(RecordCore& r) {
    const int n = r.NRDG;
    r.DVOVDU[1] = std::fabs(r.UBAR[2]) >= 0.02f ? r.VBAR[2] / r.UBAR[2] : 0.0f;
    if (std::fabs(r.UBAR[n] - r.UBAR[n - 1]) >= 0.02f) {
        r.DVOVDU[n] = (r.VBAR[n] - r.VBAR[n - 1]) / (r.UBAR[n] - r.UBAR[n - 1]);
    } else {
        r.DVOVDU[n] = 0.0f;
    }
}

// Reading i into report units: lengths cm -> mm, the dial of the lateral-load support from
// divisions to mm, time from the first reading, and the mean principal stress term.
void toReportUnits(RecordCore& r, int i) {
    r.UBAR[i] = r.UBAR[i] * 10.0f;
    r.VBAR[i] = r.VBAR[i] * 10.0f;
    r.U[i] = r.U[i] * 10.0f;
    r.V[i] = r.V[i] * 10.0f;
    r.AVPRST[i] = r.SS[i] * r.SS[i] / r.TNSAVE[i] + r.TNSAVE[i];
    r.VPIT[i] = r.VPIT[i] * 10.0f;
    r.VPITT[i] = r.VPITT[i] * 10.0f;
    r.DXABS[i] = r.DXABS[i] * 10.0f;
    r.DY1ABS[i] = r.DY1ABS[i] * 10.0f;
    r.DTMLP2[i] = r.DTMLP2[i] * 10.0f;
    r.DRPB[i] = r.DRPB[i] * 10.0f;
    r.DEFSUP[i] = r.CONDES * r.DEFSUP[i] * 10.0f;
    r.T[i] = r.T[i] - r.TO;
}

// Volume-change ratio of the inner readings (lengths in mm now): the mean of the backward and the
// forward slope, or 0 when either step is shorter than 0.02 mm.
void innerRatios(RecordCore& r) {
    for (int i = 2; i <= r.NRDG - 1; ++i) {
        const float back = r.UBAR[i] - r.UBAR[i - 1];
        const float ahead = r.UBAR[i + 1] - r.UBAR[i];
        if (std::fabs(back) < 0.02f || std::fabs(ahead) < 0.02f) {
            r.DVOVDU[i] = 0.0f;
        } else {
            r.DVOVDU[i] = ((r.VBAR[i] - r.VBAR[i - 1]) / back
                           + (r.VBAR[i + 1] - r.VBAR[i]) / ahead) / 2.0f;
        }
    }
}

} // namespace

void prepareResults(TestRecord& r) {
    r.UBAR[1] = 0.0f;
    r.U[1] = 0.0f;
    endRatios(r);

    ReadingSearch search;
    const bool lateralIterations = r.NQEVAL != 0.0f;
    for (int i = 1; i <= r.NRDG; ++i) {
        peakStep(r, search, i);
        if (lateralIterations) iterationStep(r, search, i);
        toReportUnits(r, i);
    }
    finishPeak(r, search);

    innerRatios(r);
    r.IENDTS = endOfTestReading(r);
}

} // namespace kamkes
