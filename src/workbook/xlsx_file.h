// Writing a workbook as an Office Open XML file (.xlsx): the package's parts (the workbook, its
// formats, one worksheet per table, the document's time) in a ZIP archive, made in memory and
// created at the target only if the name is still free.
#pragma once

#include <filesystem>
#include <string>

#include "export/output_file.h"
#include "workbook/workbook.h"

namespace kamkes {

// The bytes of the workbook file.
std::string xlsxPackage(const Workbook& wb);

// Writes `wb` as the new file `target`; an existing file of that name is left alone. Throws
// ExportError naming the file and why.
void writeWorkbookFile(const std::filesystem::path& target, const Workbook& wb, const KeptFiles& kept);

} // namespace kamkes
