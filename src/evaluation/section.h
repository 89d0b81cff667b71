// Contact between the two halves of the shear plane: the rectangle of contact left after a slide,
// and the effective-length stress distribution used when the moment would put part of it in tension.
#pragma once

#include "record/record.h"

namespace kamkes {

// SECPRP: contact length, area, second moment of area and half length of a plane of the given
// length after a slide of u (cm). Writes CNTLEN, AREACT, INERTA, HALFLC.
void SECPRP(TestRecord& r, float length, float u);

// STRDIS: only the compressed, effective length carries the normal force. Recomputes AREACT,
// SIGMAN, TAUSHR, DEVPCT (+-100), USTRNW and VSTRNW from CNTLEN, MOMENT, MOMABS, FNORML, FSHEAR.
void STRDIS(TestRecord& r, float u, float v);

} // namespace kamkes
