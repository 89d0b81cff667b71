// The input of a run, --check or --fields: a fixed-column data file or an input workbook (.xlsx,
// .ods), told apart by the file's first bytes (a workbook is a ZIP container), not by its name.
#pragma once

#include <memory>
#include <string>

#include "input/record_source.h"

namespace kamkes {

// Opens the file; throws InputError when it cannot be read or is a workbook the program cannot
// use (its layout is checked here, before anything is written).
std::unique_ptr<RecordSource> openInput(const std::string& path);

// The same for an input held in memory, shown in messages as `name`.
std::unique_ptr<RecordSource> inputOfBytes(const std::string& name, std::string bytes);

// True when the file's first bytes are those of a ZIP container; false too when it cannot be read.
bool isWorkbookFile(const std::string& path);

} // namespace kamkes
