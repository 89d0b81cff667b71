// Every text the program says to its user outside the report: errors, warnings, the usage and
// the help. Each function gives the text without the leading "kamkes: " and the line end, which
// line() adds; the report's own texts are in the writers of report/.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kamkes::msg {

// A message as standard error shows it: "kamkes: TEXT\n".
std::string line(std::string_view text);

// --- The command line and the dialogue ------------------------------------------------------------

std::string help();    // --help: the usage line and the whole help
std::string version(); // --version
// A wrong command line: the problem, the usage line and where to find more (whole lines).
std::string usageError(std::string_view problem);
std::string invalidShortOption(std::string_view letter);
std::string unrecognizedOption(std::string_view arg);
std::string ambiguousOption(std::string_view arg);
std::string optionNeedsArgument(std::string_view name);
std::string optionNeedsFolder(std::string_view name);
std::string optionNeedsFile(std::string_view name);
std::string optionTakesNoArgument(std::string_view name);
std::string invalidLang(std::string_view argument);
std::string missingOutputOperand(std::string_view dataFile);
std::string extraOperand(std::string_view operand);
std::string exportsNeedFileNames();
// The console's input ended at a prompt; `what` is "data file" or "output file".
std::string endOfInputAtPrompt(std::string_view what);

// --- The files of the run --------------------------------------------------------------------------

std::string cannotOpenDataFile(const std::string& path, const std::string& why);
std::string dataFileIsADirectory(const std::string& path);
std::string readErrorAfterLine(const std::string& file, long line, const std::string& why);
std::string readErrorInLine(const std::string& file, long line, const std::string& why);
std::string cannotCreateOutput(const std::string& path, const std::string& why);
std::string cannotWriteOutput(const std::string& path, const std::string& why);
std::string cannotWriteConsole();
std::string badSourceDateEpoch(std::string_view value);


// --- Faults in the data file (the caller puts the file and line before them) ----------------------

// A field whose text is not a number, e.g.
// "test 2, record 4, THETA (columns 9-16): '3O.5' is not a number". `record` is the record's
// label ("record 4", "readings record 5"); the text is shown without its surrounding blanks, a
// control character as \xNN.
std::string notANumber(int test, const std::string& record, std::string_view field, int first,
                       int last, std::string_view text);

// The file ends where a record is due: "test 2: end of file where record 4 was expected".
std::string endOfFileAt(int test, const std::string& record);

// A value outside its limits: "test 1: PFIXDR must be 0, 1, 2 or 3".
std::string pprismOutOfRange(int test);
std::string pfixdrOutOfRange(int test);
std::string tooManyTests(int test, int most);
std::string readingsOutOfRange(int test, int nrdg, bool screened, int most);

// A data-file line longer than the bound (`limit` bytes); the caller puts the file and line first.
std::string lineTooLong(std::size_t limit);

// --- Files of the run and memory -----------------------------------------------------------------

// The one line written as it is when memory runs out anywhere in the run.
inline constexpr char kOutOfMemory[] = "kamkes: out of memory\n";

std::string cannotWrite(const std::string& path, const std::string& why);
std::string cannotCreate(const std::string& path, const std::string& why);
std::string cannotRemove(const std::string& path, const std::string& why);
std::string cannotCreateFolder(const std::string& path, const std::string& why);
std::string folderIsAFile(const std::string& path);
std::string notAFileName(const std::string& path);
// An export whose target is the run's data file or report (`role` "data file" or "output file").
std::string exportIsKeptFile(const std::string& path, const std::string& role,
                             const std::string& keptName);

} // namespace kamkes::msg
