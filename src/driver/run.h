// One run of the program on two named files: opening them, the report, and the exit status.
#pragma once

#include <ostream>
#include <string>

#include "export/labels.h"
#include "report/text_encoding.h"

namespace kamkes {

constexpr int kExitOk = 0;      // the run ended normally (an iteration-limit end included)
constexpr int kExitFailure = 1; // an input or output error
constexpr int kExitUsage = 2;   // a wrong command line

struct RunFiles {
    std::string dataPath;    // the data file to read; it must exist
    std::string outputPath;  // the output file to create; it must not exist
    std::string dataShown;   // the two names as the report's title line shows them,
    std::string outputShown; // in the report's encoding
};

// Folders for the plots and the spreadsheet files of the run, the HTML page, the workbook and the
// AGS4 file to create (each empty when not asked for), and the language of their texts.
struct ExportDirs {
    std::string plots;
    std::string csv;
    std::string html;
    std::string pdf; // the page printed to PDF
    std::string xlsx;
    std::string ags;
    Lang lang = Lang::Tr;
};

// Opens both files, writes the report and returns the exit status; errors go to err. The export
// folders are made before the output file is created, and their files are written once the
// report is complete (after an input error, with the tests evaluated before it).
int runOnFiles(const RunFiles& files, std::ostream& console, std::ostream& err,
               OutputEncodings enc, const ExportDirs& exports = {});

// A file name as the report's title line shows it, in the report's encoding: a control character
// in it (a line end, an escape) as \xNN, so that the name cannot break the line.
std::string shownName(const std::string& name, Encoding enc);

// The files named on the command line: opened and shown whole, paths included.
int runNamedFiles(const std::string& dataFile, const std::string& outputFile,
                  std::ostream& console, std::ostream& err, OutputEncodings enc,
                  const ExportDirs& exports = {});

} // namespace kamkes
