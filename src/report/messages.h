// Every text the program says to its user outside the report: errors, warnings, the usage and
// the help, each in Turkish and in English (the catalogue below). Each function gives the text in
// the language of the run, in UTF-8, without the leading "kamkes: " and the line end, which line()
// adds; the console's encoding is applied where a text is written (programText()). The report's
// own texts, and the console dialogue's, are in the writers of report/ and never change language.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/record_catalogue.h"
#include "report/lang.h"
#include "report/text_encoding.h"

namespace kamkes::msg {

// --- The language ---------------------------------------------------------------------------------

// The language of every message of the process, like the locale of a C program: set once from
// the command line before anything is said (Turkish until then).
void setLanguage(Lang lang);
Lang language();

// Sets the language for as long as it lives, then puts the one before back (the tests).
class LanguageScope {
public:
    explicit LanguageScope(Lang lang) : before_(language()) { setLanguage(lang); }
    ~LanguageScope() { setLanguage(before_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Lang before_;
};

// One message of the catalogue: its key, its Turkish and its English text (UTF-8), with the
// placeholders {1} to {9} where the values go.
struct MessageEntry {
    std::string_view key;
    std::string_view tr;
    std::string_view en;
};
std::span<const MessageEntry> messageCatalogue();

// The text of a key in the run's language, placeholders filled.
std::string text(std::string_view key, std::initializer_list<std::string_view> args = {});

// Text of the data file or a file name quoted in a message, in UTF-8: unchanged when it is UTF-8,
// else read as code page 857; a control character in it (a line end, an escape sequence) as
// \xNN, so that it shows as what it is and never acts on the terminal.
std::string quotedText(std::string_view raw);

// What the operating system said about a failed call (errno), in the run's language.
std::string systemError(int errnum);

// "error" or "warning" in a diagnostic line FILE:LINE:COLUMN: error: TEXT ("hata", "uyarı").
std::string severityWord(bool error);

// A message as standard error shows it: "kamkes: TEXT\n".
std::string line(std::string_view text);
// The same in the console's encoding, ready to be written.
std::string consoleLine(std::string_view text, Encoding enc);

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
// --check or --fields given twice, with another option, or with more names.
std::string takesOneDataFile(std::string_view option);
std::string combinesOnlyWithConsoleOptions(std::string_view option, std::string_view other);
std::string extraOperandAfter(std::string_view option, std::string_view operand);
// --to-workbook or --to-dat without both file names.
std::string converterNeedsTwoFiles(std::string_view option);
std::string optionTakesNoArgument(std::string_view name);
std::string invalidLang(std::string_view argument);
std::string missingOutputOperand(std::string_view dataFile);
std::string extraOperand(std::string_view operand);
std::string exportsNeedFileNames();
// The console's input ended at the prompt for the data file's name (or the output file's).
std::string endOfInputAtPrompt(bool dataFile);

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

// A record as messages name it: "record 4", and with the number of a repeated record
// "title line 2", "readings record 5".
std::string recordName(const RecordSpec& rec, int number = 0);
// Where a fault is: "test 2, record 4", and with a field "test 2, record 4, THETA (columns 9-16)".
std::string recordPlace(int test, const RecordSpec& rec, int number = 0);
std::string fieldPlace(int test, const RecordSpec& rec, int number, std::string_view field,
                       int first, int last);
// The same after a place already made: place + ", THETA (columns 9-16)".
std::string fieldPlace(const std::string& place, std::string_view field, int first, int last);

// A field whose text is not a number, e.g.
// "test 2, record 4, THETA (columns 9-16): '3O.5' is not a number"; the text is shown without
// its surrounding blanks, a control character as \xNN.
std::string notANumber(const std::string& fieldPlace, std::string_view text);
// The same with what the text probably is: a decimal comma, a letter O or l for a digit (with the
// number then meant), or a tab.
enum class NumberHint { DecimalComma, LetterO, LetterL, Tab };
std::string notANumber(const std::string& fieldPlace, std::string_view text, NumberHint hint,
                       float meant);

// The file ends where a record is due: "test 2: end of file where record 4 was expected".
std::string endOfFileAt(int test, const RecordSpec& rec, int number = 0);
// The file ends inside the readings: how many readings lines the test has against its NRDG.
std::string endOfFileInReadings(int test, int reading, float nrdg);

// A count or flag outside its limits, after the place of its field:
// "test 1, record 6, PFIXDR (columns 17-24): PFIXDR is 4; it must be 0, 1, 2 or 3".
std::string pprismOutOfRange(const std::string& fieldPlace, float pprism);
std::string pfixdrOutOfRange(const std::string& fieldPlace, float pfixdr);
std::string readingsOutOfRange(const std::string& fieldPlace, float nrdg, bool screened, int most);
std::string tooManyTests(int test, int most);

// --- Likely slips in the data file (kamkes --check) ------------------------------------------------

// Two fields without a blank between them: "test 1, readings record 4: DXABS (columns 9-15) and
// IRSTDX (column 16) run together in '719.', read as DXABS=71 and IRSTDX=9". What one column off
// would read follows: a number that belongs to one field, or two numbers split elsewhere.
std::string runTogether(const std::string& place, std::string_view first, int firstFrom,
                        int firstTo, std::string_view second, int secondFrom, int secondTo,
                        std::string_view token, float readFirst, float readSecond);
std::string probablyMeant(std::string_view first, float valueFirst, std::string_view second,
                          float valueSecond, int shift);
std::string splitElsewhere(std::string_view first, float valueFirst, std::string_view second,
                           float valueSecond, int shift);
// "1 2.5" reads as 12.5.
std::string blankInside(const std::string& fieldPlace, std::string_view number, float value);
// Text where no field of the record reads.
std::string unreadColumns(const std::string& place, int first, int last, std::string_view text);
// A readings record that ends before fields that hold a value at every reading.
std::string lineEndsBefore(const std::string& place, int lastColumn,
                           const std::vector<std::string_view>& fields);
// A number beyond single precision: it reads as Inf.
std::string tooLarge(const std::string& fieldPlace, std::string_view text, float value);
// A title line longer than the characters a title keeps; `cut` is the text after them.
std::string titleTooLong(const std::string& place, int kept, std::string_view cut);
// Values for which the program surely divides by zero, so the report prints NaN or Inf.
std::string zeroWidth(const std::string& fieldPlace);
std::string zeroLength(const std::string& fieldPlace);
std::string driftRateDivisorZero(const std::string& fieldPlace);
std::string waterContentMinusOne(const std::string& fieldPlace);
std::string waterContentZero(const std::string& fieldPlace);
// A value far outside what a soil has (value_checks.h): "WATCON = 25.7: over 1.5, ...".
std::string implausibleValue(const std::string& fieldPlace, std::string_view quantity, float value);
std::string noSpecimenMass(const std::string& fieldPlace);
// The clock time of a reading before the one of the reading before it (hours and minutes as read,
// after the hour carry).
std::string clockGoesBack(const std::string& place, float hours, float minutes, int before,
                          float hoursBefore, float minutesBefore);
// A test whose readings lines do not come to its NRDG, after the place of NRDG: `counted` lines,
// the line where the count goes wrong (`textAt`: a line of words where a reading is due; else
// the first line of readings beyond NRDG).
std::string readingsMiscount(const std::string& nrdgPlace, int test, int counted, float nrdg,
                             long line, bool textAt);
// A numeric record that reads as words, with no readings before it to explain it.
std::string textInRecord(const std::string& place);
// Readings that do not fit the readings around them (the place names the field or flag).
std::string resetWithoutJump(const std::string& flagPlace, std::string_view dial, float before,
                             float value);
std::string jumpWithoutReset(const std::string& fieldPlace, std::string_view dial, float before,
                             float value, std::string_view flag);
std::string offTrend(const std::string& fieldPlace, std::string_view field, float value,
                     float suggested);
// After a count or flag that leaves the rest of the file unknown.
std::string checkStopped(const std::string& file, long line);
// The last line of --check: "2 errors, 1 warning".
std::string checkSummary(int errors, int warnings);

// --check stopped at a workbook's cell.
std::string checkStoppedAtCell(const std::string& file, const std::string& where);

// --- The input workbook (the caller puts the file and the sheet or cell first) --------------------

// A cell of a number field that holds no number: "THETA: '3O.5' is not a number", a text that
// reads as one ("THETA: '12.5' is text, not a number: ..."), a date, a truth value, a formula's
// error or a formula whose result the file does not hold.
std::string cellIsText(const std::string& place, std::string_view text, bool numeric);
std::string cellIsDate(const std::string& place, std::string_view date);
std::string cellIsBoolean(const std::string& place, std::string_view text);
std::string cellIsError(const std::string& place, std::string_view text);
std::string cellHasNoValue(const std::string& place);
// A value in a cell of a record the test does not read, and why it does not.
std::string cellNotRead(const std::string& place, const RecordSpec& rec, std::string_view why);
std::string generalRecordsNotRead();
std::string record7NotRead();
std::string record8NotRead();
// NRDG and the reading rows of the test disagree.
std::string readingRowsDiffer(const std::string& place, int nrdg, int rows, int test);
// The last test asks (PFIXDR 1 or 3) for a next test with records 1 to 3.
std::string noTestAfter(const std::string& place, float pfixdr);
// The tests sheet holds no test.
std::string noTestRows();
// The last row holds only title lines: the data end there (read), but three of them leave
// records 4 to 6 without values.
std::string titlesOnlyRow(int test);
// The workbook's structure.
std::string missingSheet(std::string_view tr, std::string_view en);
// A book with the sheet in both languages.
std::string sheetTwice(std::string_view tr, std::string_view en);
std::string missingColumn(std::string_view name);
std::string unknownColumn(std::string_view header);
std::string repeatedColumn(std::string_view name);
std::string valueWithoutColumn();
std::string meaningRowHoldsNumbers();
std::string hiddenRow();
std::string noSuchTest(int test, int tests);
std::string badTestNumber(std::string_view text);
std::string unknownProjectItem(std::string_view text);
std::string notADate(const std::string& place, std::string_view text);
std::string notADepth(const std::string& place, std::string_view text);
// The in-envelope column of an input workbook holds neither yes nor no.
std::string notAChoice(const std::string& place, std::string_view text);
std::string formulaWithoutText(const std::string& place);
std::string booleanWithoutText(const std::string& place);
// A file that is not a readable workbook: the ZIP container (`why`) or a part of it.
std::string unreadableWorkbook(const std::string& file, const std::string& why);
// `most` the bound of a container's members inflated, in MB (for one that inflates past it).
std::string zipProblem(int kind, const std::string& member, std::size_t most);
// A workbook file larger than the program reads (`most` MB).
std::string workbookFileTooLarge(std::size_t most);
// A workbook whose cells and texts would hold more than `most` MB.
std::string bookTooLarge(std::size_t most);
// A cell's text longer than `most` characters.
std::string cellTextTooLong(std::size_t most);
std::string partProblem(const std::string& part, long line, const std::string& what);
// XML that a workbook never holds.
std::string xmlDoctype();
std::string xmlEntity();
// --to-dat: a value that no text of the field's width reads back to.
std::string doesNotFit(const std::string& place, std::string_view text, int width);
// --to-dat: a title line holding a line break.
std::string titleLineBreak(const std::string& place);

// A data-file line longer than the bound (`limit` bytes); the caller puts the file and line first.
std::string lineTooLong(std::size_t limit);

// --- Files of the run and memory -----------------------------------------------------------------

// The one line written as it is when memory runs out anywhere in the run (no memory asked for).
std::string_view outOfMemory();

std::string cannotWrite(const std::string& path, const std::string& why);
std::string cannotCreate(const std::string& path, const std::string& why);
// --pdf: no browser to print with; the browser hung; it printed nothing.
std::string pdfNeedsChromium();
std::string pdfBrowserHung(const std::string& path, const std::string& browser);
std::string pdfNotPrinted(const std::string& path, const std::string& browser, int status);
std::string cannotRemove(const std::string& path, const std::string& why);
std::string cannotCreateFolder(const std::string& path, const std::string& why);
std::string folderIsAFile(const std::string& path);
std::string notAFileName(const std::string& path);
// An export whose target is the run's data file or report (`role` is dataFileRole() or
// outputFileRole()).
std::string dataFileRole();
std::string outputFileRole();
std::string exportIsKeptFile(const std::string& path, const std::string& role,
                             const std::string& keptName);
// Why a workbook past the four-gigabyte bounds of its ZIP container cannot be written.
std::string workbookTooLarge();

// --- The identity an AGS file needs (--ags) ----------------------------------------------------------

// --ags on a fixed-column data file, which holds no identity of its tests: how to add it.
std::string agsNeedsWorkbook(const std::string& dataFile);
// --ags on an input whose identity cannot key the AGS rows; `problems` are the texts below, each
// after the cell it is about ("tests!E5: test 2: ...").
std::string agsIdentityMissing(const std::string& input, const std::vector<std::string>& problems);
std::string agsNoProjectId();
// The identity contradicting itself: an id blank in ASCII, a negative depth, a specimen above its
// sample, two depths that two decimals make one, a sample id of two samples, a specimen of two
// depths. `column` is the column's name as the workbook shows it.
std::string agsProjectIdBlank(const std::string& id);
std::string agsBlankInAscii(int test, const std::string& column, const std::string& text);
std::string agsNegativeDepth(int test, const std::string& column, const std::string& text);
std::string agsSpecimenAboveSample(int test, const std::string& specimen, const std::string& top);
std::string agsDepthsRoundToOne(int test, const std::string& column, const std::string& text,
                                const std::string& written, int firstTest, const std::string& first);
std::string agsOneIdTwoSamples(int test, const std::string& id, const std::string& column,
                               const std::string& value, int firstTest, const std::string& first);
std::string agsSpecimenTwoDepths(int test, const std::string& ref, const std::string& depth,
                                 int firstTest, const std::string& first);
std::string agsNoLocation(int test);
std::string agsNoLocationAtAll(); // instead of agsNoLocation for every test
// A depth that is not a decimal number of metres; `sampleTop` for the sample's, else the specimen's.
std::string agsBadDepth(int test, bool sampleTop, const std::string& text);
std::string agsBadDate(int test, const std::string& text);
// Two texts of an identity column that ASCII writes alike: `ascii`, the way both would be written.
std::string agsSameInAscii(int firstTest, const std::string& first, int test,
                           const std::string& text, const std::string& ascii);

// An input error ended the run: the AGS file `path` is not written.
std::string agsNotAfterInputError(const std::string& path);

// Two outputs of one run given one name: "'x.html' is named for two outputs of the run: --html
// and --xlsx"; `first` and `second` are options, or reportOutput() for the output file.
std::string namedTwice(const std::string& path, std::string_view first, std::string_view second);
std::string reportOutput();
// Why a file cannot be created where an export folder of the run writes a file of its name:
// "--csv writes a file of this name into 'c'".
std::string exportWritesName(std::string_view option, const std::string& folder);
// Another run holds an export folder: this one waits for it, and says so first.
std::string waitingForFolder(const std::string& folder);
// Why the report cannot be moved into place: its name no longer holds this run's empty file.
std::string replacedDuringRun();

} // namespace kamkes::msg
