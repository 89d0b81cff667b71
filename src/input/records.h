// The parameter records and title lines of a test, read into the record; nothing is written.
#pragma once

#include "input/record_source.h"
#include "record/record.h"
#include "report/text_encoding.h"

namespace kamkes {

// Records 1 to 3 of the next test (test ITEST + 1).
void readGeneralRecords(RecordCore& r, RecordSource& source);

// The three title lines of the next test, each its first 80 characters padded with blanks in the
// output encoding `enc`. Returns how many were read: fewer than 3 when the data end there.
int readTitleLines(RecordCore& r, RecordSource& source, Encoding enc);

// Records 4 to 8 of the next test, as PFIXDR and PPRISM demand.
void readTestRecords(RecordCore& r, RecordSource& source);

// The limits of a data file, checked where the run reaches them: at most MAXTST tests (before a
// test is set up), and NRDG readings, 1 (screened) or 2 (evaluated) to MAXRDG (after the set-up).
void checkTestCount(const RecordCore& r, const RecordSource& source);
void checkReadingCount(const RecordCore& r, const RecordSource& source);

} // namespace kamkes
