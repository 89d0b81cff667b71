// Writing a workbook file: the workbook writer kamkes-xlsx (beside the program's own executable)
// is run with the description on its standard input and writes the temporary file of an
// OutputFile in the target's folder, which is then linked into place only if the name is free.
#pragma once

#include <filesystem>
#include <string>

#include "export/output_file.h"
#include "export/workbook.h"

namespace kamkes {

// The workbook writer's path: kamkes-xlsx in the folder of the running executable.
std::string workbookWriterPath();

// Writes `wb` as the new file `target`; an existing file of that name is left alone. Throws
// ExportError naming the file and why.
void writeWorkbookFile(const std::filesystem::path& target, const Workbook& wb, const KeptFiles& kept);

} // namespace kamkes
