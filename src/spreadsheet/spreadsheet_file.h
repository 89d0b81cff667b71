// A spreadsheet file read whole: an .xlsx workbook or an .ods spreadsheet, told apart by what its
// ZIP container holds, not by its name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "spreadsheet/cells.h"
#include "zip/zip_reader.h"

namespace kamkes {

// The sheets a reading keeps, by name; an empty one keeps every sheet. The cells of another sheet
// are never held, nor (in an .xlsx workbook) its part even read.
using SheetWanted = std::function<bool(std::string_view name)>;

// The cells of the sheets wanted of the file whose bytes are given. Throws ZipError (the
// container) or SpreadsheetError (what it holds).
Spreadsheet readSpreadsheet(std::string bytes, const SheetWanted& wanted = {});

// The two formats, from a container already open.
Spreadsheet readXlsx(ZipReader& zip, const SheetWanted& wanted = {});
Spreadsheet readOds(ZipReader& zip, const SheetWanted& wanted = {});

} // namespace kamkes
