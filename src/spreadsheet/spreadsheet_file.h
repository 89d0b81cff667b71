// A spreadsheet file read whole: an .xlsx workbook or an .ods spreadsheet, told apart by what its
// ZIP container holds, not by its name.
#pragma once

#include <string>

#include "spreadsheet/cells.h"
#include "zip/zip_reader.h"

namespace kamkes {

// The cells of every sheet of the file whose bytes are given. Throws ZipError (the container) or
// SpreadsheetError (what it holds).
Spreadsheet readSpreadsheet(std::string bytes);

// The two formats, from a container already open.
Spreadsheet readXlsx(ZipReader& zip);
Spreadsheet readOds(ZipReader& zip);

} // namespace kamkes
