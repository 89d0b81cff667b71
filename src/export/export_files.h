// Writing the plots and the spreadsheet files of a run into a folder.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// A folder or file that could not be made or written; the message names it and says why.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes the folder when it is missing (its parent must exist). Throws ExportError.
void prepareExportDir(const std::filesystem::path& dir);

// readings.csv, tests.csv and envelope.csv, headers in the language; files of these names are replaced. Throws ExportError.
void writeCsvFiles(const std::filesystem::path& dir, const RunExport& run, Lang lang = Lang::Tr);

// test-NN.svg for every evaluated test and envelope.svg when the envelope analysis ran, their texts
// in the language; files of
// these names are replaced. Throws ExportError.
void writePlotFiles(const std::filesystem::path& dir, const RunExport& run, Lang lang = Lang::Tr);

} // namespace kamkes
