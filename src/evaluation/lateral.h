// Forces on the moving part: the lateral-load line of the rod and proving ring, and the resolution
// of all forces into normal and shear force on the shear plane.
#pragma once

#include "record/record.h"

namespace kamkes {

// Passes of the lateral-load direction iteration beyond which the run ends.
inline constexpr int MAXITR = 16;

// LATGEO: direction of the lateral-load line of reading i from the attachment point on the moving
// part (displaced by x, y and rotated by beta) to the deflected support, and the share of the
// device weight carried at the moving part. psi turns the weights (theta, or beta + theta).
// Writes GRDQRD, ANGQRD, WQNCKG and QANGLE; counts ITGRDQ(i) at the average-plane stage, ITQREL at
// the real-plane stage, and NQEVAL. When a count exceeds MAXITR it returns at once, the outputs
// unchanged; the caller then ends the run.
void LATGEO(TestRecord& r, int i, float x, float y, float beta, float psi);

// FRCRES: sum of the forces on the moving part for reading i (P(i) in kg), their components along
// and across the load, the normal and shear force on a plane of angle (sp, cp) and the mean
// stresses over AREACT. spsi, cpsi turn the weights; u, v give the strains in % of the contact.
void FRCRES(TestRecord& r, int i, float spsi, float cpsi, float sp, float cp, float u, float v);

} // namespace kamkes
