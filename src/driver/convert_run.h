// The converters on the command line: --to-workbook DATAFILE BOOK, --to-dat BOOK DATAFILE and
// --template BOOK. Each writes one new file, whole or not at all, never over an existing one.
#pragma once

#include <ostream>
#include <string>

#include "export/labels.h"
#include "report/text_encoding.h"

namespace kamkes {

// Each returns the exit status; errors go to err in the console's encoding.
int runToWorkbook(const std::string& dataFile, const std::string& book, std::ostream& err,
                  OutputEncodings enc, Lang lang);
int runToDat(const std::string& book, const std::string& dataFile, std::ostream& err,
             OutputEncodings enc);
int runTemplate(const std::string& book, std::ostream& err, Lang lang, OutputEncodings enc);

} // namespace kamkes
