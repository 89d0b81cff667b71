// What makes the results of one test doubtful, found when the test has been evaluated (or screened,
// or stopped): the facts only, as codes, counts, readings and the names of quantities; the outputs
// say them in words (src/export/doubt_text.h).
#pragma once

#include <string_view>
#include <vector>

#include "input/value_checks.h"
#include "record/record.h"

namespace kamkes {

enum class TestWarning {
    NotFinite,       // results that are not numbers or infinite (NaN, Inf); causes: the slips found
    Asterisks,       // values the report cannot print in their fields (asterisks)
    NegativeShear,   // readings whose UBAR is below -1.6 mm (the report's end-of-run warning)
    PeakAtLast,      // the peak is the last reading: the strength may still have been rising
    PeakAfterTauFell, // the peak chosen by tau/sigma is the last reading, while tau had fallen
    EndBeforePeak,   // the end of test comes before the peak
    IterationLimit,  // the iteration limit stopped the run in this test
    Flagged,         // readings the screening flagged (a screened test)
    Implausible,     // a value far outside what a soil has (input/value_checks.h)
};

// Which iteration ran out of passes at the iteration limit.
enum class StoppedIteration { Rotation /* INDEX */, LateralLoadLine /* ITGRDQ */ };

struct TestDoubt {
    TestWarning what = TestWarning::NotFinite;
    int count = 0;   // readings concerned (NotFinite, Asterisks, NegativeShear, Flagged)
    int reading = 0; // the reading it is about: the first concerned, the peak, the end of test
    int other = 0;   // PeakAfterTauFell: the reading of the highest tau; EndBeforePeak: the peak
    std::vector<std::string_view> quantities; // NotFinite, Asterisks: names, in table order
    std::vector<ValueSlip::Kind> causes;      // NotFinite: slips of the parameters that explain it
    StoppedIteration iteration = StoppedIteration::Rotation; // IterationLimit
    float value = 0.0f; // Implausible: the value of quantities[0]

    static TestDoubt of(TestWarning w, int count = 0, int reading = 0, int other = 0) {
        TestDoubt d;
        d.what = w;
        d.count = count;
        d.reading = reading;
        d.other = other;
        return d;
    }
};

// What is known of a test besides its record: the slips of its parameters as read, the
// parameters whose set-up value is not finite, the readings the negative-shear watch counted.
struct TestFacts {
    std::vector<ValueSlip> slips;
    std::vector<std::string_view> nonFiniteParameters;
    int negativeShear = 0;
};

// The doubts of an evaluated test, its record prepared in report units (after the tables were
// written).
std::vector<TestDoubt> evaluatedTestDoubts(const RecordCore& r, const TestFacts& facts);

// The doubts of a test that was not evaluated to its end: the parameters that are not finite and
// the readings the watch counted (a test the iteration limit stopped).
std::vector<TestDoubt> parameterDoubts(const TestFacts& facts);

// The doubt of a test the iteration limit stopped, from its record as the evaluation left it.
TestDoubt iterationLimitDoubt(const RecordCore& r);

} // namespace kamkes
