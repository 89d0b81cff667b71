// A workbook: the tables of a run as sheets. The program lays it out; the workbook writer (the
// helper program kamkes-xlsx, linked with libxlsxwriter) turns it into an Office Open XML file.
// Between the two it travels as text over a pipe (workbookWire / parseWorkbookWire).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_table.h"

namespace kamkes {

struct Workbook {
    std::int64_t created = 0; // seconds since 1970 (UTC), stamped into the document properties
    std::vector<ExportTable> sheets;
};

// A malformed wire text (only the program itself writes one).
class WorkbookWireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string workbookWire(const Workbook& wb);
Workbook parseWorkbookWire(std::string_view text); // throws WorkbookWireError

} // namespace kamkes
