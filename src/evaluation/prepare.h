// Preparation of the printed values of an evaluated test: report units, AVPRST, DVOVDU, time from
// the first reading, and the peak, end-of-test and most-iterations readings.
#pragma once

#include "record/record.h"

namespace kamkes {

void prepareResults(TestRecord& r);

} // namespace kamkes
