#include "evaluation/negative_shear.h"

namespace kamkes {

void recordNegativeShear(RecordCore& r, float ubar) {
    if (!(ubar < -0.16f)) return;
    if (r.NEGSEN == 0) {
        if (r.NNEGT >= MAXTST) return; // a file holds at most MAXTST tests, so this cannot happen
        r.NNEGT += 1;
        r.NEGTST[r.NNEGT] = r.ITEST;
        r.NEGCNT[r.NNEGT] = 0;
        r.NEGSEN = 1;
    }
    r.NEGCNT[r.NNEGT] += 1;
}

} // namespace kamkes
