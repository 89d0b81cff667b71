// Collection of each evaluated test's failure stresses, and the envelope analysis at the end of data.
#pragma once

#include "record/run_observer.h"
#include "record/record.h"
#include "report/report.h"

namespace kamkes {

// Called after the tables of every evaluated test.
void collectTest(TestRecord& r);

// Called once when the data file ends at a title line: the envelope passes when they are due,
// each reported to the observer when one is given.
void runEndOfData(TestRecord& r, Report& out, RunObserver* observer = nullptr);

} // namespace kamkes
