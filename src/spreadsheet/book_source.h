// An input workbook as a source of records: the tests sheet gives each test's parameter records
// and title lines, the readings sheet its readings, the project sheet the run's identity. The
// reader asks for the records as it would of a data file; a cell of a record the test does not
// read must be empty, and NRDG must count the test's reading rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/record_source.h"
#include "record/identity.h"
#include "spreadsheet/book_layout.h"
#include "spreadsheet/cells.h"

namespace kamkes {

class WorkbookSource : public RecordSource {
public:
    // Reads the workbook at `path` (its bytes already read: `bytes`) and checks its layout: the
    // sheets, their columns, hidden rows, the test of every reading row, the identity texts.
    // Throws InputError naming the file and the sheet or cell.
    WorkbookSource(const std::string& path, std::string bytes);
    ~WorkbookSource() override;

    const RecordValues* next(const RecordSpec& rec, RecordPlace at) override;
    bool titlesInUtf8() const override { return true; }
    void enterTest(RecordCore& r, int test) override;
    std::string fieldPlace(const RecordSpec& rec, RecordPlace at, const FieldSpec& f) const override;
    std::string recordPlace(const RecordSpec& rec, RecordPlace at) const override;
    InputError errorAt(RecordId id, const FieldSpec* f, const std::string& text) const override;
    InputError endAt(const RecordSpec& rec, RecordPlace at, const RecordCore& r) const override;
    long position() const override { return static_cast<long>(places_.size()); }
    std::string where(long line, const FieldSpec* f) const override;

    // The number of test rows, and of reading rows of a test (from 1).
    int testCount() const { return static_cast<int>(tests_.size()); }
    const ProjectIdentity& project() const { return project_; }
    const SampleIdentity& sample(int test) const { return tests_[static_cast<std::size_t>(test - 1)].identity; }
    // The cell of an identity field of a test ("tests!E5", and its column), or of the project's
    // id for test 0 ("project!B2"; the sheet alone when the row is missing).
    struct Place {
        std::string where;
        int column = 0;
    };
    Place identityCell(int test, std::string SampleIdentity::*field) const;

private:
    struct TestRow {
        const SheetRow* row = nullptr;
        SampleIdentity identity;
        std::vector<const SheetRow*> readings;
        int titlesOnly = -1; // the last row holding only title lines: how many (else -1)
        bool general = false; // its records 1 to 3 were read
        bool read7 = false;
        bool read8 = false;
        std::vector<InputError> faults; // of its identity cells, raised as the test is entered
    };
    // A record served, in reading order: its sheet and row, and for a title line its number.
    struct Served {
        const Sheet* sheet;
        int row;
        int title;
    };

    void readLayout();
    void readProject(const Sheet& sheet);
    std::vector<int> mapColumns(const Sheet& sheet, const std::vector<BookColumn>& columns);
    void checkRows(const Sheet& sheet, const std::vector<int>& columnOf,
                   const std::vector<BookColumn>& columns);
    void readIdentity(TestRow& test);

    int columnOf(const FieldSpec* f, int title) const;
    const Cell* cellOf(const SheetRow& row, const FieldSpec& f, int title) const;
    FieldValue valueOf(const Cell* cell, const std::string& place) const;
    [[noreturn]] void fail(const Sheet& sheet, int row, int column, const std::string& text) const;
    void refuseUnread(TestRow& test, RecordId id, const std::string& why);
    void checkReadingRows(const TestRow& test, int number);

    std::unique_ptr<Spreadsheet> book_;
    const Sheet* testsSheet_ = nullptr;
    const Sheet* readingsSheet_ = nullptr;
    std::vector<int> testColumnOf_;    // by index of bookTestColumns(): the sheet's column (0: none)
    std::vector<int> readingColumnOf_; // by index of bookReadingColumns()
    ProjectIdentity project_;
    const Sheet* projectSheet_ = nullptr;
    int projectIdRow_ = 0; // the row of the project's id; 0 when there is none
    std::vector<TestRow> tests_;
    std::vector<Served> places_;
    std::vector<std::string> texts_; // texts made for the record served
    RecordValues values_;
};

} // namespace kamkes
