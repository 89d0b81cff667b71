// Moment equilibrium of the moving part about the centre of the contact area, and the linear
// distribution of normal stress it leaves on the contact.
#pragma once

#include "record/record.h"

namespace kamkes {

// MOMNOM: moment on a plane of the nominal inclination. x, y are the displacements used for the
// lever arms, yref a reference height (the load P acts at d = y - yref), s and c the sine and
// cosine of the angle that turns the weights. Writes MOMENT, MOMABS, EDGSTR, DEVPCT, SIGMAX, SIGMIN.
void MOMNOM(TestRecord& r, float x, float y, float yref, float s, float c);

// MOMREL: moment on the real shear plane rebuilt from the displaced and rotated geometry (ALPHT,
// ALPHRR, LRCONT, XRCENT). a1 and a3 enter only through their sum. Writes the same values as MOMNOM.
void MOMREL(TestRecord& r, float a1, float yref, float a3);

// The four alternative moment checks of reading i (heights of the load line T, R, J, V), run after
// the reading's results are stored. freshPlane: the real-plane geometry was computed for this
// reading (MOMREL applies), else MOMNOM. Writes DEVIBT, DEVRPT, DEVJNR, DEVVPI, VPITT of reading i.
void alternativeMomentChecks(TestRecord& r, int i, bool freshPlane);

} // namespace kamkes
