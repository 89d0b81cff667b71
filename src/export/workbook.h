// A workbook: the tables of a run as sheets, written as an Office Open XML file by xlsx_file.h.
#pragma once

#include <cstdint>
#include <vector>

#include "export/export_table.h"

namespace kamkes {

struct Workbook {
    std::int64_t created = 0; // seconds since 1970 (UTC), stamped into the document properties
    std::vector<ExportTable> sheets;
};

} // namespace kamkes
