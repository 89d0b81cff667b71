// Export folders and the files a run creates beside its report. A folder then holds exactly this
// run's files of the export: files of its names that the run does not write are removed; files of
// other names are never touched.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "export/export_names.h"
#include "export/output_file.h"

namespace kamkes {

// The files of an export as they are written: name and bytes.
using NamedFiles = std::vector<std::pair<std::string, std::string>>;

// Makes the folder when it is missing (its parent must exist); true when this call made it.
// Throws ExportError.
bool prepareExportDir(const std::filesystem::path& dir);

// Writes every file into the folder (made when missing) and removes the export's files of an
// earlier run that this one did not write. Every target is checked and has its temporary file
// before the first is moved into place. Throws ExportError.
void writeExportFolder(const std::filesystem::path& dir, ExportKind kind, const NamedFiles& files,
                       const KeptFiles& kept);

// Fails when `path` names an existing file (or link, or folder) or its folder is missing: checked
// before the report for a file the run creates, so that one that cannot be created stops the run
// early. Throws ExportError.
void checkNewFile(const std::filesystem::path& path);

} // namespace kamkes
