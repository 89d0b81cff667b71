// A listener on the run: told about every evaluated test and every envelope pass, so that other
// outputs (plots, spreadsheet files) can take the values the report prints without changing it.
#pragma once

#include "record/record.h"

namespace kamkes {

// The moments inside a test's set-up at which its parameters change after the echo has shown
// them: the echo of the test's parameters is written, the base of an in-situ wedge is corrected
// (and that echo written), and the drift rate of the load ring is known from the readings, just
// before the evaluation starts.
enum class TestStage { Echoed, BaseCorrected, Evaluating };

class RunObserver {
public:
    virtual ~RunObserver() = default;

    // A test's records have been read (before set-up), and then set up (its echo written).
    virtual void testRead(const TestRecord&) {}
    virtual void testSetUp(const TestRecord&) {}
    // A moment of the set-up (see TestStage).
    virtual void testStage(const TestRecord&, TestStage) {}

    // A test has been evaluated, prepared in report units, its tables written and its failure
    // stresses collected (when it takes part in the envelopes).
    virtual void testEvaluated(const TestRecord& r) = 0;

    // An envelope pass has just been fitted and written: 7 over the stresses, 8 over their
    // logarithms (the second pass overwrites the results of the first, except the power law).
    virtual void envelopePass(const TestRecord& r, int regpas) = 0;

    // A test has only been screened (data-check mode): no evaluation, no tables.
    virtual void testScreened(const TestRecord&) {}

    // The iteration limit has ended the run during the current test.
    virtual void iterationLimit(const TestRecord&) {}
};

} // namespace kamkes
