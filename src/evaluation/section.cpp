#include "evaluation/section.h"

namespace kamkes {

void SECPRP(TestRecord& r, float length, float u) {
    r.CNTLEN = length - u;
    r.AREACT = r.B * r.CNTLEN;
    r.INERTA = r.CNTLEN * r.CNTLEN * r.CNTLEN * r.B / 12.0f;
    r.HALFLC = r.CNTLEN / 2.0f;
}

void STRDIS(TestRecord& r, float u, float v) {
    // The resultant of the normal force acts MOMABS/FNORML off the centre; a linear distribution
    // that just reaches zero at the far end spans three times its distance to the near edge.
    const float le = 3.0f * (r.CNTLEN / 2.0f - r.MOMABS / r.FNORML);
    r.AREACT = r.B * le;
    r.SIGMAN = r.FNORML / r.AREACT;
    r.TAUSHR = r.FSHEAR / r.AREACT;
    r.DEVPCT = r.MOMENT * 100.0f / r.MOMABS;
    r.USTRNW = u * 100.0f / le;
    r.VSTRNW = v * 100.0f / le;
}

} // namespace kamkes
