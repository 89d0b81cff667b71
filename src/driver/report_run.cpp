/*
 * Runs the tests into the report: runReport writes the title line, sets the run-wide values and
 * loops over the tests. runToReport turns an input error into the console's line, an export note
 * and the failure status. agsInputProblem checks that a workbook input carries the test identities
 * an AGS file needs.
 */
#include "driver/report_run.h"

#include <vector>

#include "ags/ags_export.h"
#include "driver/check_run.h"
#include "driver/run.h"
#include "driver/shear_test_loop.h"
#include "input/input_error.h"
#include "report/echo.h"
#include "report/messages.h"
#include "spreadsheet/book_source.h"

namespace kamkes {

void runReport(TestRecord& r, RecordSource& data, Report& out, RunObserver* observer) {
    writeTitleLine(r, out);
    // The run-wide values are set after the title line and before the first test.
    r.PI = 3.141593f;
    r.ITEST = 0;
    r.AMLP1L = 0.0f;
    runTests(r, data, out, observer);
}

int runToReport(TestRecord& r, RecordSource& data, Report& out, ExportCollector* collector,
                std::ostream& err, Encoding console) {
    try {
        runReport(r, data, out, collector);
    } catch (const InputError& e) {
        err << inputErrorLine(e, console);
        // collector is null when no export was asked for, and then nothing is noted.
        if (collector != nullptr) collector->inputError(inputErrorNote(e));
        return kExitFailure;
    }
    return kExitOk;
}

std::string agsInputProblem(const RecordSource& data, const std::string& name) {
    const auto* book = dynamic_cast<const WorkbookSource*>(&data);
    if (book == nullptr) return msg::agsNeedsWorkbook(name);
    std::vector<TestIdentity> tests;
    // Tests are numbered from 1 to testCount, each with its sample.
    for (int k = 1; k <= book->testCount(); ++k) tests.push_back({k, book->sample(k)});
    std::vector<std::string> problems;
    for (const IdentityProblem& p : agsIdentityProblems(book->project(), tests)) {
        // Each problem is named by the cell of the workbook where the field belongs.
        problems.push_back(book->identityCell(p.test, p.field).where + ": " + p.text);
    }
    return problems.empty() ? std::string() : msg::agsIdentityMissing(name, problems);
}

} // namespace kamkes
