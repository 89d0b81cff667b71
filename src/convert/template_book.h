// The workbook `--template` writes: the input workbook's form with one example test filled in
// (a prismatic specimen of the example data file, with the defaults the program would put in
// place of its blank cells), for a technician to overwrite with the first test. A run and
// `--check` read it as any workbook.
#pragma once

#include "convert/input_book.h"

namespace kamkes {

InputBook templateBook(Lang lang);

} // namespace kamkes
