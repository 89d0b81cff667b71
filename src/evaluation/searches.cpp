#include "evaluation/searches.h"

namespace kamkes {

void peakStep(RecordCore& r, ReadingSearch& s, int i) {
    const bool lateral = r.QRDG[i] != 0.0f;
    if (s.peakPhase == 0) {
        s.peakPhase = 1;
        return;
    }
    if (s.peakPhase == 1) {
        // Still rising: an equal value moves the peak on to the later reading.
        bool fell = false;
        if (!lateral) {
            fell = r.P[i] < r.P[i - 1];
        } else {
            if (i < 3) return; // the second reading with a lateral load is not compared
            fell = r.SOVERN[i] < r.SOVERN[i - 1];
        }
        if (fell) {
            r.IMAXP = i - 1;
            s.peakPhase = 2;
        } else {
            r.IMAXP = i;
        }
        s.peakChosen = true;
        return;
    }
    // Past the first fall: only a strictly higher value replaces the peak.
    const bool higher = lateral ? r.SOVERN[i] > r.SOVERN[r.IMAXP] : r.P[i] > r.P[r.IMAXP];
    if (higher) r.IMAXP = i;
}

void finishPeak(RecordCore& r, const ReadingSearch& s) {
    if (!s.peakChosen) r.IMAXP = r.NRDG;
}

void iterationStep(RecordCore& r, ReadingSearch& s, int i) {
    if (s.iterPhase == 0) {
        s.iterPhase = 1;
    } else if (s.iterPhase == 1) {
        if (r.ITGRDQ[i] > r.ITGRDQ[i - 1]) {
            r.IMAXIT = i;
        } else {
            r.IMAXIT = i - 1;
            s.iterPhase = 2;
        }
    } else if (r.ITGRDQ[i] > r.ITGRDQ[r.IMAXIT]) {
        r.IMAXIT = i;
    }
}

namespace {

// Reading k ends the test when it still carries shear and its stress ratio has stopped rising.
bool endsTest(const RecordCore& r, int k) {
    return r.SS[k] > 0.0f && r.SOVERN[k] - r.SOVERN[k - 1] <= 0.0f;
}

} // namespace

int endOfTestReading(const RecordCore& r) {
    const int n = r.NRDG;
    if (endsTest(r, n)) return n;
    if (n == 2) return 2;
    if (endsTest(r, n - 1)) return n - 1;
    // Reading n-2 is the end of the test whether or not it qualifies itself.
    return n - 2;
}

} // namespace kamkes
