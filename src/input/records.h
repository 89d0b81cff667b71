// The parameter records and title lines of a test, read into the record; nothing is written.
#pragma once

#include "input/data_file.h"
#include "record/record.h"
#include "report/text_encoding.h"

namespace kamkes {

// Records 1 to 3 of the next test (test ITEST + 1).
void readGeneralRecords(RecordCore& r, DataFile& file);

// The three title lines of the next test, each its first 80 characters padded with blanks in the
// output encoding `enc`. Returns how many were read: fewer than 3 when the data file ends there
// (the end of the data).
int readTitleLines(RecordCore& r, DataFile& file, Encoding enc);

// Records 4 to 8 of the next test, as PFIXDR and PPRISM demand.
void readTestRecords(RecordCore& r, DataFile& file);

// The limits of a data file, checked where the run reaches them: at most MAXTST tests (before a
// test is set up), and NRDG readings, 1 (screened) or 2 (evaluated) to MAXRDG (after the set-up).
void checkTestCount(const RecordCore& r, const DataFile& file);
void checkReadingCount(const RecordCore& r, const DataFile& file);

} // namespace kamkes
