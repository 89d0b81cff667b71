// The loop over the tests of the data file, from the first general records to the end of the run.
#pragma once

#include "input/record_source.h"
#include "record/record.h"
#include "record/run_observer.h"
#include "report/report.h"

namespace kamkes {

// Runs every test of the data file and the end of the run (envelope, negative-shear warning).
// Input errors propagate as InputError. An observer, when given, hears of every evaluated test
// and every envelope pass.
void runTests(TestRecord& r, RecordSource& data, Report& out, RunObserver* observer = nullptr);

// The end of the data: the envelope passes when they are due, each computed, written, and then
// told to the observer when one is given.
void runEndOfData(TestRecord& r, Report& out, RunObserver* observer = nullptr);

} // namespace kamkes
