/*
 * Runs each test of a DataFile. Here the record readers and setUpTest take the report as well as
 * the data, and readTestRecords tells by its result whether a test follows. Per test, the readings
 * are either screened or evaluated, tabulated and collected. The envelope passes come at the end
 * of data, and the negative-shear warning comes last.
 */
#include "driver/test_loop.h"

#include "envelope/collect.h"
#include "evaluation/evaluate.h"
#include "evaluation/prepare.h"
#include "input/readings.h"
#include "input/records.h"
#include "input/setup.h"
#include "report/result_tables.h"
#include "report/screening_report.h"
#include "report/watch_report.h"
#include "setup/screening.h"

namespace kamkes {

void runTests(TestRecord& r, DataFile& data, Report& out, RunObserver* observer) {
    bool atGeneralRecords = true; // the first test always brings records 1 to 3
    for (;;) {
        if (atGeneralRecords) readGeneralRecords(r, data, out);
        // False means the data hold no further test: the envelope passes run and the loop ends.
        if (!readTestRecords(r, data, out)) {
            runEndOfData(r, out, observer);
            break;
        }
        setUpTest(r, data, out);
        readReadings(r, data);
        if (r.PDATCH > 0.0f) {
            writeScreening(screenReadings(r), out);
            if (observer) observer->testScreened(r);
        } else {
            finalDriftRate(r);
            // Stopping on the iteration limit skips runEndOfData, so no envelopes are fitted.
            if (evaluateReadings(r) == EvalOutcome::IterationLimit) {
                writeIterationFailure(out);
                if (observer) observer->iterationLimit(r);
                break;
            }
            prepareResults(r);
            writeResultTables(r, out);
            collectTest(r);
            if (observer) observer->testEvaluated(r);
        }
        // PFIXDR 1 or 3 brings new general records before the next test.
        atGeneralRecords = (r.PFIXDR == 1.0f || r.PFIXDR == 3.0f);
    }
    writeNegativeShearWarning(r, out);
}

} // namespace kamkes
