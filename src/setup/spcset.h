// Set-up of the specimen and of the moving part: weight and centroid of everything that moves with
// the upper half, the lateral-load point, and for a prismatic specimen its densities and ratios.
#pragma once

#include "record/record.h"

namespace kamkes {

// The angle class of a shear-plane angle: the built-in tables change every 5 degrees from 17.6.
int angleClass(float alfn);

// SPCSET(ALFN, L): W, X1C, Y1C, XBARQT, YBARQT, XQATT, YQATT, JTM and, for a prismatic specimen,
// DENSOL, DDENSL, GS, PGSASM, SATINL, PORINL, VOIDRI.
void SPCSET(RecordCore& r, float alfn, float l);

} // namespace kamkes
