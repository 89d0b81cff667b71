// A workbook: the tables of a run as sheets, written as an Office Open XML file by xlsx_file.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/export_table.h"

namespace kamkes {

struct Workbook {
    // The run's time, stamped into the document properties and the archive's members.
    std::int64_t created = 0; // seconds since 1970 (UTC)
    std::string createdUtc;   // the same in ISO 8601, "2026-12-14T21:50:45Z"
    std::vector<ExportTable> sheets;
};

} // namespace kamkes
