// Looking at a data file without a run: --check lists every error and likely slip in the form
// editors read, --fields lists every record with the value of each field.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "input/input_error.h"
#include "input/record_source.h"
#include "report/text_encoding.h"

namespace kamkes {

// The line an input error shows on standard error, in a run and in --check alike, with its line
// end: a fault in the data file as FILE:LINE:COLUMN: error: TEXT, any other as "kamkes: " and its
// message.
std::string inputErrorLine(const InputError& e, Encoding enc);

// The same message as the exports note it: UTF-8, without the line end.
std::string inputErrorNote(const InputError& e);

// Reads the whole file as a run does (title lines taken as for a report in enc.report) and writes
// its problems and a summary line to err, in enc.console. Returns 0 without errors (warnings
// allowed), 1 with errors or when the file cannot be read.
int runCheck(const std::string& dataFile, std::ostream& err, OutputEncodings enc);

// The same on an input that `open` opens (one held in memory), named `dataFile` in the lines.
int runCheckOn(const std::function<std::unique_ptr<RecordSource>()>& open, const std::string& dataFile,
               std::ostream& err, OutputEncodings enc);

// Writes every record as read to out, one line each; errors go to err as --check writes them.
// Returns 0, or 1 after an error.
int runFields(const std::string& dataFile, std::ostream& out, std::ostream& err,
              OutputEncodings enc);

} // namespace kamkes
