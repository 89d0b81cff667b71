#include "evaluation/evaluate.h"

namespace kamkes {

EvalOutcome evaluateReadings(TestRecord& r) {
    (void)r;
    return EvalOutcome::Completed;
}

} // namespace kamkes
