/*
 * Serves the records of an input workbook to the record reader as a data file would. On
 * construction it opens only the project, tests and readings sheets, maps each header to its
 * layout column, checks the rows and attaches every reading row to its test. After that, next()
 * returns the cells of each record the reader asks for, taken from the test's row or one of its
 * reading rows. It also logs every served place, so position(), where() and errorAt() can later
 * name the cell of any field. Per-test flags note which records were asked for, so values left in
 * skipped records and a wrong NRDG are refused when the titles and readings are reached.
 */
#include "spreadsheet/book_source.h"

#include <cmath>

#include "input/fields.h"
#include "input/number.h"
#include "input/slips.h"
#include "record/trunc.h"
#include "report/messages.h"
#include "spreadsheet/spreadsheet_file.h"

namespace kamkes {
namespace {

bool blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

// A cell that holds something: an empty or blank text counts as no value.
bool holds(const Cell* c) { return c != nullptr && !(c->kind == Cell::Kind::Text && blank(c->text)); }

// Only the shape YYYY-MM-DD and the ranges of month and day are checked: day 31 passes in every
// month, and any four digits pass as the year.
bool isIsoDate(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    const int month = (s[5] - '0') * 10 + (s[6] - '0');
    const int day = (s[8] - '0') * 10 + (s[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The first column of each record among the columns of the tests sheet.
std::size_t firstColumnOf(RecordId id) {
    const auto& columns = bookTestColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == BookColumn::Kind::Field && columns[i].record == id) return i;
    }
    // Gives 0 when the record has no field column. columnOf adds a field's index to this, which
    // relies on each record's fields being contiguous in the column list.
    return 0;
}

// Gives the index in bookTestColumns() of title column 1 to 3, or 0 for any other number.
std::size_t titleColumnIndex(int title) {
    const auto& columns = bookTestColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == BookColumn::Kind::Title && columns[i].title == title) return i;
    }
    return 0;
}

} // namespace

WorkbookSource::WorkbookSource(const std::string& path, std::string bytes) : RecordSource(path) {
    try {
        // Only the sheets of the layout are read: a book may hold others (a logger's readings, a
        // calculation), whatever their size.
        book_ = std::make_unique<Spreadsheet>(readSpreadsheet(std::move(bytes), [](std::string_view sheet) {
            for (BookSheet s : {BookSheet::Project, BookSheet::Tests, BookSheet::Readings}) {
                if (sheet == bookSheetName(s, Lang::Tr) || sheet == bookSheetName(s, Lang::En)) return true;
            }
            return false;
        }));
    } catch (const ZipError& e) {
        // The limit on an inflated member is reported in units of 2^20 bytes, hence the shift by
        // 20.
        throw InputError(msg::unreadableWorkbook(path, msg::zipProblem(static_cast<int>(e.kind()), e.member(), ZipReader::kMostInflated >> 20)));
    } catch (const SpreadsheetError& e) {
        throw InputError(msg::unreadableWorkbook(path, msg::partProblem(e.part(), e.line(), e.what())));
    }
    // The layout is checked while the source is built, so a workbook with a wrong sheet or column
    // fails before any record is asked for.
    readLayout();
}

WorkbookSource::~WorkbookSource() = default;

// A column of 0 names the whole row, as in "tests!7"; otherwise the cell itself is named. This
// function always throws.
void WorkbookSource::fail(const Sheet& sheet, int row, int column, const std::string& text) const {
    const std::string at = column > 0 ? cellName(row, column) : std::to_string(row);
    throw InputError(name(), row, column, text, sheet.name + '!' + at);
}

void WorkbookSource::readLayout() {
    // A sheet present under both languages' names is refused as ambiguous, and so is a sheet under
    // neither name.
    auto find = [&](BookSheet which) -> const Sheet* {
        const Sheet* s = book_->findSheet(bookSheetName(which, Lang::Tr));
        const Sheet* en = book_->findSheet(bookSheetName(which, Lang::En));
        if (s != nullptr && en != nullptr) {
            throw InputError(name() + ": " + msg::sheetTwice(bookSheetName(which, Lang::Tr), bookSheetName(which, Lang::En)));
        }
        if (s == nullptr) s = en;
        if (s == nullptr) {
            throw InputError(name() + ": " +
                             msg::missingSheet(bookSheetName(which, Lang::Tr), bookSheetName(which, Lang::En)));
        }
        return s;
    };
    const Sheet* projectSheet = find(BookSheet::Project);
    testsSheet_ = find(BookSheet::Tests);
    readingsSheet_ = find(BookSheet::Readings);
    // The order matters: columns must be mapped before rows are checked against them, and before
    // the identities and title columns below are read through testColumnOf_.
    readProject(*projectSheet);
    testColumnOf_ = mapColumns(*testsSheet_, bookTestColumns());
    readingColumnOf_ = mapColumns(*readingsSheet_, bookReadingColumns());
    checkRows(*testsSheet_, testColumnOf_, bookTestColumns());
    checkRows(*readingsSheet_, readingColumnOf_, bookReadingColumns());

    // Every row from kFirstDataRow on is a test, numbered from 1 in sheet order; the readings
    // sheet refers to tests by this number.
    for (const SheetRow& row : testsSheet_->rows) {
        if (row.row < kFirstDataRow) continue;
        TestRow t;
        t.row = &row;
        readIdentity(t);
        tests_.push_back(std::move(t));
    }
    // The last row with nothing but title lines: the data end after them.
    if (!tests_.empty()) {
        TestRow& last = tests_.back();
        int titles = 0;
        bool other = false;
        for (const Cell& c : last.row->cells) {
            // Unlike holds(), a text made only of blanks counts as content here, so such a cell
            // marks the row as more than title lines; only an empty text is skipped.
            if (!holds(&c) && !(c.kind == Cell::Kind::Text && !c.text.empty())) continue;
            int title = 0;
            for (std::size_t i = 0; i < testColumnOf_.size(); ++i) {
                if (testColumnOf_[i] == c.column && bookTestColumns()[i].kind == BookColumn::Kind::Title) {
                    title = bookTestColumns()[i].title;
                }
            }
            if (title > 0) {
                titles = std::max(titles, title);
            } else {
                other = true;
            }
        }
        // titlesOnly becomes the highest title held. For example, a last row with only TITLE(1)
        // and TITLE(2) gives 2, so the reader gets two title lines and no record 4. A last row
        // with any other value keeps -1.
        if (!other) last.titlesOnly = titles;
    }

    // Index 0 of the readings columns is the test number; that column is not optional, so
    // mapColumns has already given it a sheet column.
    const int testColumn = readingColumnOf_[0];
    for (const SheetRow& row : readingsSheet_->rows) {
        if (row.row < kFirstDataRow) continue;
        const Cell* c = findCell(row, testColumn);
        std::optional<float> n;
        if (c != nullptr && c->kind == Cell::Kind::Number) n = parseNumber(c->text);
        // The test number must be a number cell holding a whole number of at least 1; a text cell
        // is refused even when it reads "3".
        if (!n || *n != std::trunc(*n) || *n < 1.0f) {
            fail(*readingsSheet_, row.row, testColumn, msg::badTestNumber(c != nullptr ? c->text : ""));
        }
        if (*n > static_cast<float>(tests_.size())) {
            fail(*readingsSheet_, row.row, testColumn,
                 msg::noSuchTest(truncToInt(*n), static_cast<int>(tests_.size())));
        }
        // Readings are attached in sheet order, so rows of different tests may be interleaved
        // while each test's readings keep their own order.
        tests_[static_cast<std::size_t>(*n) - 1].readings.push_back(&row);
    }
}

// Row 1 is a header; every other row holds a label in column 1 and its value in column 2, and the
// label is matched in either language. A later row with the same label overwrites an earlier one,
// and a label without a value cell leaves the item unchanged.
void WorkbookSource::readProject(const Sheet& sheet) {
    projectSheet_ = &sheet;
    for (const SheetRow& row : sheet.rows) {
        if (row.row == 1) continue; // the header
        if (row.hidden) fail(sheet, row.row, 0, msg::hiddenRow());
        const Cell* key = findCell(row, 1);
        const Cell* value = findCell(row, 2);
        for (const Cell& c : row.cells) {
            if (c.column > 2 && holds(&c)) fail(sheet, row.row, c.column, msg::valueWithoutColumn());
        }
        if (!holds(key)) {
            // A value without a label cannot be placed, so it is refused as an unknown item.
            if (holds(value)) fail(sheet, row.row, 1, msg::unknownProjectItem(""));
            continue;
        }
        const std::string k = trimmed(key->text);
        const ProjectField* item = nullptr;
        for (const ProjectField& p : projectFields()) {
            if (k == label(p.key, Lang::Tr) || k == label(p.key, Lang::En)) item = &p;
        }
        if (item == nullptr) fail(sheet, row.row, 1, msg::unknownProjectItem(key->text));
        // The id's row is kept even when its value is empty, so identityCell can still point to
        // it.
        if (item->member == &ProjectIdentity::id) projectIdRow_ = row.row;
        if (value == nullptr) continue;
        if (value->kind == Cell::Kind::Error || value->kind == Cell::Kind::NoValue) {
            fail(sheet, row.row, 2, msg::formulaWithoutText(k));
        }
        std::string text = trimmed(value->text);
        if (item->text == ProjectField::Text::Date && !text.empty() &&
            (value->kind == Cell::Kind::Number || !isIsoDate(text))) {
            fail(sheet, row.row, 2, msg::notADate(std::string(label(item->key, Lang::En)), value->text));
        }
        project_.*(item->member) = std::move(text);
    }
}

// Returns, for each layout column, the sheet column whose header in row 2 names it, or 0 when
// there is none. Headers may stand in any order and in either language. Unknown and repeated
// headers are refused, and so is a missing column unless it is optional.
std::vector<int> WorkbookSource::mapColumns(const Sheet& sheet, const std::vector<BookColumn>& columns) {
    std::vector<int> at(columns.size(), 0);
    const SheetRow* names = sheet.findRow(kNameRow);
    if (names != nullptr) {
        for (const Cell& c : names->cells) {
            if (!holds(&c)) continue;
            const std::string_view key = headerKey(c.text);
            const BookColumn* col = findColumn(columns, key);
            if (col == nullptr) fail(sheet, kNameRow, c.column, msg::unknownColumn(c.text));
            // The layout index is the pointer's offset in `columns`, which works because
            // findColumn returns a pointer into that same vector.
            const auto i = static_cast<std::size_t>(col - columns.data());
            if (at[i] != 0) fail(sheet, kNameRow, c.column, msg::repeatedColumn(key));
            at[i] = c.column;
        }
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (at[i] == 0 && !columns[i].optional) fail(sheet, kNameRow, 0, msg::missingColumn(columns[i].en));
    }
    return at;
}

// Values count only under a named column: a data row holding anything in an unmapped column is
// refused, as is a hidden data row or a number in the meaning row. Header rows 1 and 2 are not
// checked here.
void WorkbookSource::checkRows(const Sheet& sheet, const std::vector<int>& columnOf,
                               const std::vector<BookColumn>&) {
    std::vector<bool> named(static_cast<std::size_t>(kMostColumns) + 1, false);
    // Absent columns map to 0, so they mark only index 0.
    for (int c : columnOf) named[static_cast<std::size_t>(c)] = true;
    for (const SheetRow& row : sheet.rows) {
        if (row.row == kMeaningRow) {
            for (const Cell& c : row.cells) {
                if (c.kind == Cell::Kind::Number) fail(sheet, row.row, c.column, msg::meaningRowHoldsNumbers());
            }
        }
        if (row.row < kFirstDataRow) continue;
        if (row.hidden) fail(sheet, row.row, 0, msg::hiddenRow());
        for (const Cell& c : row.cells) {
            if (!named[static_cast<std::size_t>(c.column)] && holds(&c)) {
                fail(sheet, row.row, c.column, msg::valueWithoutColumn());
            }
        }
    }
}

void WorkbookSource::readIdentity(TestRow& test) {
    const auto& columns = bookTestColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const BookColumn& col = columns[i];
        if (col.kind != BookColumn::Kind::Identity) continue;
        const Cell* c = findCell(*test.row, testColumnOf_[i]);
        // An identity cell that holds nothing leaves the field at its default value.
        if (!holds(c)) continue;
        // Named as the workbook of the messages' language names the column.
        const std::string place(col.name(msg::language()));
        std::string problem;
        std::string text = trimmed(c->text);
        if (c->kind == Cell::Kind::Error || c->kind == Cell::Kind::NoValue) {
            problem = msg::formulaWithoutText(place);
        } else if (c->kind == Cell::Kind::Boolean) {
            problem = msg::booleanWithoutText(place);
        } else if (col.text == BookColumn::Text::Date) {
            if (c->kind == Cell::Kind::Number || !isIsoDate(text)) problem = msg::notADate(place, c->text);
        } else if (col.text == BookColumn::Text::Depth) {
            const std::optional<float> v = parseNumber(text);
            // A depth must parse as a number, contain no space and not be a date cell. When
            // numberSlip recognises a likely typing slip, the message gives its hint instead of
            // the plain depth error.
            if (c->kind == Cell::Kind::Date || !v || text.find(' ') != std::string::npos) {
                const auto slip = numberSlip(text);
                problem = msg::notADepth(place, c->text);
                if (slip && c->kind != Cell::Kind::Date) {
                    problem = msg::notANumber(place, c->text, slip->hint, slip->meant);
                }
            }
        } else if (col.text == BookColumn::Text::Choice) {
            if (!envelopeChoice(text)) problem = msg::notAChoice(place, c->text);
        }
        // A wrong identity cell leaves the records readable: the error is raised as the test is
        // entered, where a check notes it and goes on.
        if (!problem.empty()) {
            test.faults.emplace_back(name(), 0, c->column, problem,
                                     testsSheet_->name + '!' + cellName(test.row->row, c->column));
            continue;
        }
        test.identity.*(col.identity) = std::move(text);
    }
}

WorkbookSource::Place WorkbookSource::identityCell(int test,
                                                  std::string SampleIdentity::*field) const {
    // Any test number outside 1 to testCount, such as 0, points to the project's id value in
    // column 2, or to the project sheet alone when no id row was read.
    if (test < 1 || static_cast<std::size_t>(test) > tests_.size()) {
        if (projectIdRow_ == 0) return {projectSheet_->name, 0};
        return {projectSheet_->name + '!' + cellName(projectIdRow_, 2), 2};
    }
    const auto& columns = bookTestColumns();
    int column = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == BookColumn::Kind::Identity && columns[i].identity == field) {
            column = testColumnOf_[i];
        }
    }
    const int row = tests_[static_cast<std::size_t>(test - 1)].row->row;
    // An unmapped identity column gives the row number alone, with column 0.
    return {testsSheet_->name + '!' + (column > 0 ? cellName(row, column) : std::to_string(row)),
            column};
}

// Finds the record that owns `f` by address, so `f` must point into the catalogue's own field
// vector; a copy maps to 0. Readings fields are shifted one past the test-number column, and a
// title field goes to the column of its title number. Any other field sits at its index past its
// record's first column, so index 2 lands at testColumnOf_[first + 2].
int WorkbookSource::columnOf(const FieldSpec* f, int title) const {
    for (const RecordSpec& rec : recordCatalogue()) {
        if (f < rec.fields.data() || f >= rec.fields.data() + rec.fields.size()) continue;
        const auto i = static_cast<std::size_t>(f - rec.fields.data());
        if (rec.id == RecordId::Readings) return readingColumnOf_[i + 1];
        if (rec.id == RecordId::Title) return testColumnOf_[titleColumnIndex(title)];
        return testColumnOf_[firstColumnOf(rec.id) + i];
    }
    return 0;
}

const Cell* WorkbookSource::cellOf(const SheetRow& row, const FieldSpec& f, int title) const {
    return findCell(row, columnOf(&f, title));
}

// An absent cell reads as 0, and so does a text of blanks. A number cell is parsed from its text,
// and any other kind gives no value but a problem naming `place`.
FieldValue WorkbookSource::valueOf(const Cell* c, const std::string& place) const {
    FieldValue v;
    if (c == nullptr) {
        v.value = 0.0f;
        return v;
    }
    v.text = c->text;
    switch (c->kind) {
    case Cell::Kind::Number:
        v.value = parseNumber(c->text);
        break;
    case Cell::Kind::Text:
        if (blank(c->text)) v.value = 0.0f;
        else if (const auto slip = numberSlip(trimmed(c->text))) {
            v.problem = msg::notANumber(place, c->text, slip->hint, slip->meant);
        } else {
            v.problem = msg::cellIsText(place, c->text, parseNumber(c->text).has_value());
        }
        break;
    case Cell::Kind::Date: v.problem = msg::cellIsDate(place, c->text); break;
    case Cell::Kind::Boolean: v.problem = msg::cellIsBoolean(place, c->text); break;
    case Cell::Kind::Error: v.problem = msg::cellIsError(place, c->text); break;
    case Cell::Kind::NoValue: v.problem = msg::cellHasNoValue(place); break;
    }
    return v;
}

// Every held cell of a record the test never asked for is an error, placed at the last record
// served. The watch may let the run go on field by field; otherwise the first such cell is thrown.
void WorkbookSource::refuseUnread(TestRow& test, RecordId id, const std::string& why) {
    const RecordSpec& rec = recordSpec(id);
    for (const FieldSpec& f : rec.fields) {
        const Cell* c = cellOf(*test.row, f, 0);
        if (!holds(c)) continue;
        const InputError e(name(), position(), c->column,
                           msg::cellNotRead(f.name, rec, why),
                           testsSheet_->name + '!' + cellName(test.row->row, c->column));
        if (watch() == nullptr || !watch()->goOnAfter(e, f)) throw e;
    }
}

void WorkbookSource::checkReadingRows(const TestRow& test, int number) {
    const FieldSpec* nrdg = nullptr;
    for (const FieldSpec& f : recordSpec(RecordId::Test6).fields) {
        if (std::string_view(f.name) == "NRDG") nrdg = &f;
    }
    const Cell* c = cellOf(*test.row, *nrdg, 0);
    // An empty NRDG cell counts as 0, and so does a value that fails to parse. The count must
    // equal the test's reading rows, so NRDG 12 with 11 attached rows is refused.
    const std::optional<float> v = c != nullptr ? parseNumber(c->text) : 0.0f;
    const int count = truncToInt(v.value_or(0.0f));
    const int rows = static_cast<int>(test.readings.size());
    if (count == rows) return;
    throw InputError(name(), recordLine(RecordId::Test6), columnOf(nrdg, 0),
                     msg::readingRowsDiffer("NRDG", count, rows, number),
                     testsSheet_->name + '!' + cellName(test.row->row, columnOf(nrdg, 0)));
}

// Serves one record of test at.test as the values of its cells; nullptr tells the reader there is
// no such record. at.reading is the title number for a title line and the reading number for a
// reading. The returned values are overwritten by the next call.
const RecordValues* WorkbookSource::next(const RecordSpec& rec, RecordPlace at) {
    const auto index = static_cast<std::size_t>(at.test - 1);
    if (at.test < 1 || index >= tests_.size()) return nullptr;
    TestRow& test = tests_[index];
    const SheetRow* row = test.row;
    const Sheet* sheet = testsSheet_;
    int title = 0;
    switch (rec.id) {
    case RecordId::General1:
        test.general = true;
        break;
    case RecordId::Title:
        title = at.reading;
        // On a titles-only last row, the title lines past its highest title return nullptr, and so
        // does record 4 below, so the reader meets the end there.
        if (test.titlesOnly >= 0 && title > test.titlesOnly) return nullptr;
        if (title == 1 && !test.general) refuseUnread(test, RecordId::General1, msg::generalRecordsNotRead());
        if (title == 1 && !test.general) refuseUnread(test, RecordId::General2, msg::generalRecordsNotRead());
        if (title == 1 && !test.general) refuseUnread(test, RecordId::General3, msg::generalRecordsNotRead());
        break;
    case RecordId::Test4:
        if (test.titlesOnly >= 0) return nullptr;
        break;
    case RecordId::Test7: test.read7 = true; break;
    case RecordId::Test8: test.read8 = true; break;
    case RecordId::Readings:
        // These checks run once per test, at its first reading: by then records 7 and 8 must have
        // been read or left empty, and NRDG must match the reading rows.
        if (at.reading == 1) {
            if (!test.read7) refuseUnread(test, RecordId::Test7, msg::record7NotRead());
            if (!test.read8) refuseUnread(test, RecordId::Test8, msg::record8NotRead());
            checkReadingRows(test, at.test);
        }
        // A reading number past the attached rows returns nullptr.
        if (at.reading < 1 || static_cast<std::size_t>(at.reading) > test.readings.size()) return nullptr;
        row = test.readings[static_cast<std::size_t>(at.reading - 1)];
        sheet = readingsSheet_;
        break;
    default: break;
    }
    // Each served record adds a place, so position() is the 1-based line of the record just
    // served, and where() maps that line back to its row and cell.
    places_.push_back({sheet, row->row, title});
    values_.line = position();
    values_.columns = false;
    values_.fields.resize(rec.fields.size());
    for (std::size_t i = 0; i < rec.fields.size(); ++i) {
        const FieldSpec& f = rec.fields[i];
        const Cell* c = cellOf(*row, f, title);
        // Title lines keep their raw text and get no number; every other field goes through
        // valueOf, named by the field in its messages.
        if (rec.id == RecordId::Title) {
            values_.fields[i] = FieldValue{c != nullptr ? std::string_view(c->text) : std::string_view(), std::nullopt, {}};
        } else {
            values_.fields[i] = valueOf(c, f.name);
        }
    }
    return &values_;
}

void WorkbookSource::enterTest(RecordCore& r, int test) {
    // Every test receives the same project identity; a test number past the rows gets a default
    // sample identity.
    r.project = project_;
    const auto index = static_cast<std::size_t>(test - 1);
    if (index < tests_.size()) {
        for (const InputError& f : tests_[index].faults) {
            // Ordered before the test's first record, by the cell's column.
            const InputError e(f.file(), position() + 1, f.column(), f.text(), f.where());
            // With a watch that goes on, every stored fault is reported and the test is still
            // entered; without one, the first fault is thrown.
            if (watch() == nullptr || !watch()->goOnAfterCell(e)) throw e;
        }
    }
    r.sample = index < tests_.size() ? tests_[index].identity : SampleIdentity{};
}

std::string WorkbookSource::fieldPlace(const RecordSpec& rec, RecordPlace at, const FieldSpec& f) const {
    // Title lines are named TITLE(n) by their number, and other fields by their own name.
    if (rec.id == RecordId::Title) return "TITLE(" + std::to_string(at.reading) + ")";
    return f.name;
}

std::string WorkbookSource::recordPlace(const RecordSpec& rec, RecordPlace at) const {
    return msg::recordPlace(at.test, rec, at.reading);
}

std::string WorkbookSource::where(long line, const FieldSpec* f) const {
    // The line indexes the served places from 1, and an unknown line gives an empty text. A field
    // without a column gives the row number alone.
    if (line < 1 || static_cast<std::size_t>(line) > places_.size()) return {};
    const Served& p = places_[static_cast<std::size_t>(line - 1)];
    const int column = f != nullptr ? columnOf(f, p.title) : 0;
    return p.sheet->name + '!' + (column > 0 ? cellName(p.row, column) : std::to_string(p.row));
}

InputError WorkbookSource::errorAt(RecordId id, const FieldSpec* f, const std::string& text) const {
    const long line = recordLine(id);
    const std::string at = where(line, f);
    const int title = line >= 1 && static_cast<std::size_t>(line) <= places_.size()
                          ? places_[static_cast<std::size_t>(line - 1)].title
                          : 0;
    // When the record's line has no served place, the tests sheet's name stands as the place.
    return InputError(name(), line, f != nullptr ? columnOf(f, title) : 0, text,
                      at.empty() ? testsSheet_->name : at);
}

// Builds the error for a record asked for past the workbook's end, checking the most specific case
// first: no test rows at all, then a next test asked for by PFIXDR, then a titles-only row cut
// short, and otherwise a plain end of file.
InputError WorkbookSource::endAt(const RecordSpec& rec, RecordPlace at, const RecordCore&) const {
    const auto index = static_cast<std::size_t>(at.test - 1);
    const int firstRow = kFirstDataRow;
    if (tests_.empty()) {
        return InputError(name(), 1, 0, msg::noTestRows(), testsSheet_->name + '!' + std::to_string(firstRow));
    }
    if (rec.id == RecordId::General1 && index == tests_.size() && index > 0) {
        // The test before asked for records 1 to 3 of a next one.
        const TestRow& last = tests_.back();
        const FieldSpec* pfixdr = nullptr;
        for (const FieldSpec& f : recordSpec(RecordId::Test6).fields) {
            if (std::string_view(f.name) == "PFIXDR") pfixdr = &f;
        }
        const Cell* c = cellOf(*last.row, *pfixdr, 0);
        // The PFIXDR value reported is read from the last test's row, and is 0 when the cell is
        // empty or does not parse.
        const float value = c != nullptr ? parseNumber(c->text).value_or(0.0f) : 0.0f;
        const int column = columnOf(pfixdr, 0);
        return InputError(name(), position() + 1, column, msg::noTestAfter("PFIXDR", value),
                          testsSheet_->name + '!' + cellName(last.row->row, column));
    }
    // A titles-only row ran out before the records the reader still needed.
    if (index < tests_.size() && tests_[index].titlesOnly >= 0) {
        const int row = tests_[index].row->row;
        return InputError(name(), position() + 1, 0, msg::titlesOnlyRow(at.test),
                          testsSheet_->name + '!' + std::to_string(row));
    }
    return InputError(name(), position() + 1, 0, msg::endOfFileAt(at.test, rec, at.reading),
                      testsSheet_->name);
}

} // namespace kamkes
