/*
 * Drives a run test by test. Each test reads general records when due, then titles, test records,
 * setup and readings. It then either screens the readings or evaluates them into result tables and
 * the envelope collection. When fewer than three titles arrive, the envelope passes close the
 * data. An observer, when given, hears of each stage just after the report has written it, and the
 * pass numbers it gets are the REGPAS values 7 and 8.
 */
#include "driver/shear_test_loop.h"

#include "envelope/collect.h"
#include "envelope/envelope_choice.h"
#include "evaluation/evaluate.h"
#include "evaluation/prepare.h"
#include "input/readings.h"
#include "input/records.h"
#include "report/echo.h"
#include "report/envelope_report.h"
#include "report/result_tables.h"
#include "report/screening_report.h"
#include "report/watch_report.h"
#include "setup/screening.h"
#include "setup/shear_test_setup.h"

namespace kamkes {

// envelopeAnalysisRuns sets REGPAS to 7 before the stress pass. The logarithm pass follows only
// when IPARRG asks for the power law.
void runEndOfData(TestRecord& r, Report& out, RunObserver* observer) {
    if (!envelopeAnalysisRuns(r)) return;
    fitOverStresses(r);
    writeEnvelopePass(r, out);
    if (observer) observer->envelopePass(r, 7);
    if (!fitsPowerLaw(r.IPARRG)) return;
    fitOverLogarithms(r);
    writeEnvelopePass(r, out);
    if (observer) observer->envelopePass(r, 8);
}

void runTests(TestRecord& r, RecordSource& data, Report& out, RunObserver* observer) {
    bool atGeneralRecords = true; // the first test always brings records 1 to 3
    for (;;) {
        if (atGeneralRecords) {
            readGeneralRecords(r, data);
            applyGeneralDefaults(r);
            writeGeneralEcho(r, out);
            writeOptionEcho(r, out);
        }
        // The count of title lines read decides below whether another test follows.
        const int titles = readTitleLines(r, data, out.encoding());
        writeTitleEcho(r, titles, out);
        if (titles < 3) { // the data end where a test would begin
            runEndOfData(r, out, observer);
            break;
        }
        readTestRecords(r, data);
        checkTestCount(r, data);
        if (observer) observer->testRead(r);
        setUpTest(r);
        writeTestEcho(r, out);
        if (observer) observer->testStage(r, TestStage::Echoed);
        correctShortenedBase(r);
        writeDerivedEcho(r, out);
        if (observer) observer->testStage(r, TestStage::BaseCorrected);
        setUpLoadLines(r);
        if (observer) observer->testSetUp(r);
        checkReadingCount(r, data);
        readReadings(r, data);
        preprocessReadings(r);
        // A positive PDATCH is data-check mode: readings are screened only, and never evaluated or
        // collected for envelopes.
        if (r.PDATCH > 0.0f) {
            writeScreening(screenReadings(r), out);
            if (observer) observer->testScreened(r);
        } else {
            finalDriftRate(r);
            if (observer) observer->testStage(r, TestStage::Evaluating);
            // Reaching the iteration limit ends the loop without the end-of-data envelope passes.
            // Only the negative-shear warning still follows.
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
        // A PFIXDR of 1 or 3 makes the next test begin with new general records. Any other value
        // keeps the current ones.
        atGeneralRecords = (r.PFIXDR == 1.0f || r.PFIXDR == 3.0f);
    }
    writeNegativeShearWarning(r, out);
}

} // namespace kamkes
