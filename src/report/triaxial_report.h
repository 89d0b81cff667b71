// Layout of the triaxial-equivalence table: mean principal stress and confining pressure of each
// collected test, by the envelope through the origin and/or the envelope with cohesion.
#pragma once

#include "record/envelope_data.h"
#include "report/report.h"

namespace kamkes {

void writeTriaxialTable(const EnvelopeData& e, int n, bool origin, bool cohesion, Report& out);

} // namespace kamkes
