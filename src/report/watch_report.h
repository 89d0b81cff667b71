// Layout of the negative shear-displacement warning and of the iteration-limit message.
#pragma once

#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// When any test had readings of negative shear displacement: the eight warning lines to the
// report, then framed by star lines to the console.
void writeNegativeShearWarning(const RecordCore& r, Report& out);

// The iteration-limit message: two empty lines and the message, to the report and to the console.
void writeIterationFailure(Report& out);

} // namespace kamkes
