// Helpers of the export tests: an in-process run that keeps the report and the exported values,
// a CSV reader, and a small XML reader that checks well-formedness.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "export/run_export.h"

namespace kamkes::test {

struct ExportRun {
    std::string report; // the output file as the program writes it (code page 857)
    RunExport run;
    bool inputError = false;
};

// Runs the tests of a data file or an input workbook with an ExportCollector listening.
ExportRun runWithExport(const std::string& dataPath);

// The lines of a report (without their line ends).
std::vector<std::string> lines(const std::string& text);

// Reads RFC 4180 text (CR LF record ends, quoted fields). Fails the current test on a syntax
// error or a record that does not end in CR LF.
std::vector<std::vector<std::string>> parseCsv(const std::string& text);

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attrs; // entities resolved
    std::string text;                         // character data directly inside, entities resolved
};

// Reads an XML document; `problem` is empty when it is well-formed (one root, matched tags,
// quoted attributes, known entities, no duplicate attribute), else what is wrong.
std::vector<XmlElement> parseXml(const std::string& doc, std::string& problem);

// The points of SVG path data made of M and L commands; `strokes` receives the number of M.
std::vector<std::pair<double, double>> pathPoints(const std::string& d, int& strokes);

} // namespace kamkes::test
