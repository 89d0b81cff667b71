// The walk over every test of a source that the check, the field listing and the converters
// share: the run's own reader, defaults, limits and set-up, without evaluation and without a
// report. The hooks see each test after its parameter records and after its readings.
#pragma once

#include "input/record_source.h"
#include "record/record.h"
#include "report/text_encoding.h"

namespace kamkes {

class TestWalk {
public:
    virtual ~TestWalk() = default;
    virtual void parametersRead(const TestRecord&) {}
    virtual void readingsRead(const TestRecord&) {}
};

// Title lines are taken as for a report in `titles`. Input errors propagate as InputError.
void walkTests(TestRecord& r, RecordSource& source, Encoding titles, TestWalk& walk);

} // namespace kamkes
