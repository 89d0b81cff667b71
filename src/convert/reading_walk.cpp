/*
 * Runs the reader's steps for each test in a fixed order, calling the walk once after the
 * parameter records and once after the preprocessed readings, until a test's title lines run
 * short.
 */
#include "convert/reading_walk.h"

#include "input/readings.h"
#include "input/records.h"
#include "setup/shear_test_setup.h"

namespace kamkes {

void walkTests(TestRecord& r, RecordSource& data, Encoding titles, TestWalk& walk) {
    r.PI = 3.141593f; // as the run starts
    r.ITEST = 0;
    r.AMLP1L = 0.0f;
    bool atGeneralRecords = true;
    for (;;) {
        if (atGeneralRecords) {
            readGeneralRecords(r, data);
            applyGeneralDefaults(r);
        }
        if (readTitleLines(r, data, titles) < 3) break;
        readTestRecords(r, data);
        walk.parametersRead(r);
        checkTestCount(r, data);
        setUpTest(r);
        correctShortenedBase(r);
        setUpLoadLines(r);
        checkReadingCount(r, data);
        readReadings(r, data);
        preprocessReadings(r);
        walk.readingsRead(r);
        // Only a PFIXDR of 1 or 3 sends the next test back through the general records; otherwise
        // it starts straight at its title lines.
        atGeneralRecords = (r.PFIXDR == 1.0f || r.PFIXDR == 3.0f);
    }
}

} // namespace kamkes
