// Export folders and the files a run creates beside its report. A folder then holds exactly this
// run's files of the export: files of its names that the run does not write are removed; files of
// other names are never touched.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "export/export_names.h"
#include "export/output_file.h"

namespace kamkes {

// The files of an export as they are written: name and bytes.
using NamedFiles = std::vector<std::pair<std::string, std::string>>;

// Makes the folder when it is missing (its parent must exist); true when this call made it (a
// folder that another run made at the same moment is there as asked). Throws ExportError.
bool prepareExportDir(const std::filesystem::path& dir);

// Locks the folder (opened for reading: `dirFd`) for this process (flock, exclusive) until the
// descriptor is closed: two runs never write into one export folder at once. When another process
// holds it, `waiting` is called and the lock is waited for. Throws ExportError.
void lockExportDir(int dirFd, const std::filesystem::path& dir, const std::function<void()>& waiting);

// Fails when `path` cannot be created as a new file: a file (or link, or folder) of its name
// exists, its folder is missing or cannot be written, or the name is too long. Checked before a
// file is begun, so that one that cannot be created stops the run early. Throws ExportError.
void checkNewFile(const std::filesystem::path& path);

// Writes every file into the folder (made when missing) and removes the export's files of an
// earlier run that this one did not write; then makes the folder's names durable. Every target is
// checked and has its temporary file before the first is moved into place. Throws ExportError.
void writeExportFolder(const std::filesystem::path& dir, ExportKind kind, const NamedFiles& files,
                       const KeptFiles& kept);

} // namespace kamkes
