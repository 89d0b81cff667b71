#include "driver/report_run.h"

#include "driver/shear_test_loop.h"
#include "report/echo.h"

namespace kamkes {

void runReport(TestRecord& r, RecordSource& data, Report& out, RunObserver* observer) {
    writeTitleLine(r, out);
    r.PI = 3.141593f;
    r.ITEST = 0;
    r.AMLP1L = 0.0f;
    runTests(r, data, out, observer);
}

} // namespace kamkes
