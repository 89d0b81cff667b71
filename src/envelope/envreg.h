// ENVREG: one pass of the envelope analysis over the collected tests, with its report output.
#pragma once

#include "envelope/envelope_choice.h"
#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// x, y: normal and shear stresses of tests 1..n in ncol columns (the stresses themselves when
// REGPAS is 7, their natural logarithms when it is 8). Fits the envelopes IPARRG asks for,
// writes their lines, and closes the analysis with the triaxial-equivalence table.
void ENVREG(const EnvTable& x, const EnvTable& y, int n, int ncol, TestRecord& r, Report& out);

} // namespace kamkes
