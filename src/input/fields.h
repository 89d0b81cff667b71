// Reading the records of the data file through the record catalogue (record/record_catalogue.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "input/data_file.h"
#include "input/input_error.h"
#include "input/number.h"
#include "record/record_catalogue.h"

namespace kamkes {

// The text of a field in a line: its columns, shorter or empty where the line ends before them.
inline std::string_view fieldText(std::string_view line, const FieldSpec& f) {
    const auto start = static_cast<std::size_t>(f.first - 1);
    if (start >= line.size()) return {};
    return line.substr(start, static_cast<std::size_t>(f.width()));
}

// One field of a line as read: its place in the catalogue, its text, and its number (none when
// the text is not a number, and for a title line, which is text).
struct FieldRead {
    const FieldSpec& field;
    std::string_view text;
    std::optional<float> value;
};

// Calls visit(FieldRead) for every field of the record, in column order.
template <class Visit>
void forEachField(const RecordSpec& rec, std::string_view line, Visit&& visit) {
    for (const FieldSpec& f : rec.fields) {
        const std::string_view text = fieldText(line, f);
        const bool isText = std::holds_alternative<TitleLines RecordCore::*>(f.member);
        visit(FieldRead{f, text, isText ? std::nullopt : parseNumber(text)});
    }
}

// Where a record is read: the test it belongs to (from 1) and, for a readings record, the reading
// (from 1).
struct RecordPlace {
    int test;
    int reading = 0;
};

// Someone who watches the reader go through the data file (the check, the field listing). A run
// has none: its first fault ends it.
class ReadWatch {
public:
    virtual ~ReadWatch() = default;
    // Every record line as it is read (title lines too), before its fields fill the record.
    virtual void recordRead(const RecordSpec& rec, RecordPlace at, long line,
                            std::string_view text) = 0;
    // A field that is not a number; true: reading goes on with the field as 0.
    virtual bool goOnAfter(const InputError& error, const FieldSpec& field) = 0;
};

// Reads the next line of the data file as the record and fills the members its fields name (for
// a readings record, element `reading` of each array). The end of the file there, or a field that
// is not a number, is an InputError naming the test, the record and the field.
void readRecord(DataFile& file, const RecordSpec& rec, RecordCore& r, RecordPlace at);

// A value of a field outside its limits: the InputError at the field's columns in the line where
// its record was read; `what` gets the place ("test 1, record 6, NRDG (columns 9-16)") and gives
// the message.
[[noreturn]] void fieldError(const DataFile& file, RecordId id, std::string_view name, int test,
                             const std::function<std::string(const std::string&)>& what);


} // namespace kamkes
