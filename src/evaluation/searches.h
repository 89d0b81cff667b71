// The readings that stand for a whole test: the peak-strength reading IMAXP, the reading IMAXIT at
// which the lateral-load-line iteration needed most passes, and the end-of-test reading IENDTS.
#pragma once

#include "record/record.h"

namespace kamkes {

// Progress of the two searches that run reading by reading. A phase is 0 before the first
// reading, 1 while the criterion still rises, 2 after its first fall.
struct ReadingSearch {
    int peakPhase = 0;
    bool peakChosen = false; // some reading has been taken as the peak
    int iterPhase = 0;
};

// Peak step for reading i (readings go 1, 2, ... in order). The criterion of reading i is its load
// P without a lateral load (QRDG zero) and its stress ratio SOVERN with one.
void peakStep(RecordCore& r, ReadingSearch& s, int i);

// After the last reading: a test whose peak search took no reading (two readings, the second with
// a lateral load) reports its last reading as the peak.
void finishPeak(RecordCore& r, const ReadingSearch& s);

// Most-iterations step for reading i; the first reading with the largest ITGRDQ wins.
void iterationStep(RecordCore& r, ReadingSearch& s, int i);

// The last of the final readings at which the shear stress is positive and the stress ratio no
// longer rises; reading NRDG-2 when neither of the last two qualifies.
int endOfTestReading(const RecordCore& r);

} // namespace kamkes
