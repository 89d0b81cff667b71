// The names of the files the program writes into an export folder, for every export in one
// place: a run writes some of them, and removes those of them it does not write.
#pragma once

#include <string>
#include <string_view>

namespace kamkes {

enum class ExportKind { Plots, Csv };

// Plots: test-NN.svg for every evaluated test (NN the test number, at least two digits),
// envelope.svg (all tests of the file) and set-NN.svg for every specimen set (NN its number).
std::string testPlotName(int test);
std::string setPlotName(int set);
inline constexpr char kEnvelopePlotName[] = "envelope.svg";

// Spreadsheet files.
inline constexpr char kReadingsCsvName[] = "readings.csv";
inline constexpr char kTestsCsvName[] = "tests.csv";
inline constexpr char kEnvelopeCsvName[] = "envelope.csv";
inline constexpr char kRunCsvName[] = "run.csv"; // where the files come from, how the run ended
inline constexpr char kSetsCsvName[] = "sets.csv"; // the specimen sets and their fits

// True when `name` is a file name that the export of this kind writes in some run.
bool isExportFileName(ExportKind kind, std::string_view name);

} // namespace kamkes
