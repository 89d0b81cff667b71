// Layouts of the envelope analysis: the table of the collected values, the result lines of the
// fits and the power-law strength line.
#pragma once

#include "record/envelope_data.h"
#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// Header and one row per collected test 1..n: DV/DU and friction angle at peak and at end of
// test, then the six (normal, shear) stress pairs of SIGTST and TAUTST.
void writeCollectedTable(const EnvelopeData& e, int n, Report& out);

// COFORG and PHI lines of the envelope through the origin.
void writeOriginLines(const EnvelopeData& e, Report& out);

// COFCOR, COHESN and PHILRG lines of the envelope with cohesion.
void writeLinearLines(const EnvelopeData& e, Report& out);

// Correlation, ACONST and BEXPNT lines of the power law, then the strength line.
void writePowerLawLines(const EnvelopeData& e, Report& out);

// Everything the pass REGPAS of the envelope analysis writes: over the stresses the collected
// values and the lines of the envelopes IPARRG fits, over the logarithms the power law; the
// triaxial-equivalence table closes the analysis (after the power law when there is one).
void writeEnvelopePass(const TestRecord& r, Report& out);

} // namespace kamkes
