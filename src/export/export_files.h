// Writing the plots and the spreadsheet files of a run into a folder. The folder then holds
// exactly this run's files of the export: files of its names that the run does not write are
// removed; files of other names are never touched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "html/html_page.h"
#include "export/labels.h"
#include "export/output_file.h"
#include "export/run_export.h"

namespace kamkes {

// Makes the folder when it is missing (its parent must exist); true when this call made it.
// Throws ExportError.
bool prepareExportDir(const std::filesystem::path& dir);

// The files of an export as they are written: name and bytes.
using NamedFiles = std::vector<std::pair<std::string, std::string>>;
NamedFiles csvFiles(const RunExport& run, Lang lang);
NamedFiles plotFiles(const RunExport& run, Lang lang);

// readings.csv, tests.csv, envelope.csv and run.csv, headers in the language. Throws ExportError.
void writeCsvFiles(const std::filesystem::path& dir, const RunExport& run, const KeptFiles& kept,
                   Lang lang = Lang::Tr);

// test-NN.svg for every evaluated test and envelope.svg when the envelope analysis ran, their
// texts in the language. Throws ExportError.
void writePlotFiles(const std::filesystem::path& dir, const RunExport& run, const KeptFiles& kept,
                    Lang lang = Lang::Tr);

// The HTML page of the run, created: a file of that name is never replaced. Throws ExportError.
void writeHtmlFile(const std::filesystem::path& file, const RunExport& run, const KeptFiles& kept,
                   Lang lang);

// Fails when `path` names an existing file (or link, or folder) or its folder is missing: checked
// before the report for a file the run creates, so that one that cannot be created stops the run
// early. Throws ExportError.
void checkNewFile(const std::filesystem::path& path);

// The workbook of the run as the new file `path`, sheet names and headers in the language; an
// existing file is never replaced. Throws ExportError.
void writeWorkbook(const std::filesystem::path& path, const RunExport& run, const KeptFiles& kept,
                   Lang lang);

} // namespace kamkes
