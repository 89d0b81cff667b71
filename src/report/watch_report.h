// Layout of the negative shear-displacement warning and of the iteration-limit message.
#pragma once

#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// The eight warning lines to the report, then framed by star lines to the console.
void writeWatchWarning(const RecordCore& r, Report& out);

// The iteration-limit message: two empty lines and the message, to the report and to the console.
void writeIterationFailure(Report& out);

} // namespace kamkes
