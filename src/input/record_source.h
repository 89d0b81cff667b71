// Where the records of the tests come from: the lines of a fixed-column data file, or the rows
// of an input workbook. Whatever the source, the reader asks for the records in the order a data
// file holds them, decides from the values read which record comes next, and stores them in the
// record: the run is the same.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_error.h"
#include "record/record_catalogue.h"

namespace kamkes {

class ReadWatch;

// Where a record is read: the test it belongs to (from 1) and, for a readings record or a title
// line, its number (from 1).
struct RecordPlace {
    int test;
    int reading = 0;
};

// One field of a record as the source holds it.
struct FieldValue {
    std::string_view text;      // as written: the field's columns, or the cell's stored text
    std::optional<float> value; // none: not a number
    std::string problem;        // why it is not a number, when the source says more than that
};

// A record as read.
struct RecordValues {
    long line = 0;          // the line of the data file; the record's place in reading order
    std::string_view text;  // the whole line of a data file; empty for a workbook
    bool columns = true;    // the fields are columns of `text` (a data file), not cells
    std::vector<FieldValue> fields; // in the order of the record's fields
};

class RecordSource {
public:
    explicit RecordSource(std::string name) : name_(std::move(name)) {}
    virtual ~RecordSource() = default;
    RecordSource(const RecordSource&) = delete;
    RecordSource& operator=(const RecordSource&) = delete;

    // The name shown in messages.
    const std::string& name() const { return name_; }

    // Reads the next record as `rec`; nullptr when the source ends there (before a title line:
    // the end of the data; before any other record, an error the caller raises with endAt()).
    // The values stay valid until the next call.
    virtual const RecordValues* next(const RecordSpec& rec, RecordPlace at) = 0;

    // True when the text of a title line is UTF-8 (a workbook); else it is as a data file holds it.
    virtual bool titlesInUtf8() const { return false; }

    // Called as each test begins, before its first record: a workbook fills in the identity of the
    // project and of the test's specimen.
    virtual void enterTest(RecordCore&, int /*test*/) {}

    // Where messages put a field: "test 2, record 4, THETA (columns 9-16)", or for a cell "THETA".
    virtual std::string fieldPlace(const RecordSpec& rec, RecordPlace at, const FieldSpec& f) const = 0;
    // Where messages put a record without a field: "test 2, record 6".
    virtual std::string recordPlace(const RecordSpec& rec, RecordPlace at) const = 0;

    // An error at field `f` of the record `id` last read (f null: at the record), saying `text`.
    virtual InputError errorAt(RecordId id, const FieldSpec* f, const std::string& text) const = 0;
    // The error of a source that ends where `rec` is due (of the record `r` as read so far).
    virtual InputError endAt(const RecordSpec& rec, RecordPlace at, const RecordCore& r) const = 0;

    // The descriptor of the file while it is read; -1 when it is no longer open (a workbook is
    // read whole when it is opened).
    virtual int fd() const { return -1; }

    // The place of the record last read, in reading order (the data file's line).
    virtual long position() const = 0;

    // Where a diagnostic at the record read at `line` (and its field `f`, when given) is shown
    // instead of LINE:COLUMN: a workbook's sheet and cell ("tests!K4"); empty for a data file.
    virtual std::string where(long /*line*/, const FieldSpec* /*f*/) const { return {}; }

    // Who watches the reader go through the source (input/fields.h); none in a run.
    ReadWatch* watch() const { return watch_; }
    void setWatch(ReadWatch* watch) { watch_ = watch; }

    // The line (or place) where a record of the catalogue was last read (0: not yet); for the
    // title lines, the first of the three, where a test begins.
    long recordLine(RecordId id) const { return recordLines_[static_cast<std::size_t>(id)]; }
    void noteRecord(RecordId id, long line) { recordLines_[static_cast<std::size_t>(id)] = line; }

private:
    std::string name_;
    std::array<long, kRecordCount> recordLines_{};
    ReadWatch* watch_ = nullptr;
};

} // namespace kamkes
