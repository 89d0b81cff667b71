// The two converters between a data file and an input workbook, and the empty workbook. Both
// read with the run's own reader (convert/reading_walk.h): a data file with an input error gives
// the same error, and a workbook the same cells a run reads.
#pragma once

#include <string>

#include "convert/input_book.h"
#include "input/record_source.h"

namespace kamkes {

// The workbook of a data file: every record the run reads, each field in its column (a blank
// field an empty cell), identity columns empty. Throws InputError.
InputBook bookOfSource(RecordSource& data);

// The fixed-column data file of a workbook (code page 857, line ends "\n"): every value in a text
// that fits its field and reads back to the same single-precision number. A value without such a
// text is an InputError at its cell, as is any input error of the workbook.
std::string dataFileOfSource(RecordSource& book);

// The shortest text of at most `width` characters that the data file's number reader reads as
// exactly `value` (the same bits); empty when there is none.
std::string fieldTextOf(float value, int width);

// A number as a workbook cell keeps it: the shortest text that reads back to the same single
// precision value, and a value too large for single precision as one beyond its range.
std::string cellNumberText(float value);

} // namespace kamkes
