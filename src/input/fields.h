// Reading the records of a test through the record catalogue (record/record_catalogue.h), from
// any source of records (input/record_source.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "input/data_file.h"
#include "input/input_error.h"
#include "input/number.h"
#include "input/record_source.h"
#include "record/record_catalogue.h"

namespace kamkes {

// One field of a line as read: its place in the catalogue, its text, and its number (none when
// the text is not a number, and for a title line, which is text).
struct FieldRead {
    const FieldSpec& field;
    std::string_view text;
    std::optional<float> value;
};

// Calls visit(FieldRead) for every field of a record in a line of a data file, in column order.
template <class Visit>
void forEachField(const RecordSpec& rec, std::string_view line, Visit&& visit) {
    for (const FieldSpec& f : rec.fields) {
        const std::string_view text = fieldText(line, f);
        const bool isText = std::holds_alternative<TitleLines RecordCore::*>(f.member);
        visit(FieldRead{f, text, isText ? std::nullopt : parseNumber(text)});
    }
}

// Calls visit(FieldRead) for every field of a record read, in the order of the record's fields.
template <class Visit>
void forEachField(const RecordSpec& rec, const RecordValues& values, Visit&& visit) {
    for (std::size_t i = 0; i < rec.fields.size() && i < values.fields.size(); ++i) {
        const FieldValue& v = values.fields[i];
        visit(FieldRead{rec.fields[i], v.text, v.value});
    }
}

// Someone who watches the reader go through the source (the check, the field listing). A run
// has none: its first fault ends it.
class ReadWatch {
public:
    virtual ~ReadWatch() = default;
    // Every record as it is read (title lines too), before its fields fill the record.
    virtual void recordRead(const RecordSpec& rec, RecordPlace at, const RecordValues& values) = 0;
    // A field that is not a number, or a fault of the source that leaves the field unread; true:
    // reading goes on with the field as 0 (or unread).
    virtual bool goOnAfter(const InputError& error, const FieldSpec& field) = 0;
    // A fault of a workbook's cell outside the records (an identity cell); true: reading goes on.
    virtual bool goOnAfterCell(const InputError&) { return false; }
};

// Reads the next record from the source and fills the members its fields name (for a readings
// record, element `reading` of each array). The end of the source there, or a field that is not
// a number, is an InputError naming the test, the record and the field.
void readRecord(RecordSource& source, const RecordSpec& rec, RecordCore& r, RecordPlace at);

// A value of a field outside its limits: the InputError at the field where its record was read;
// `what` gets the place ("test 1, record 6, NRDG (columns 9-16)") and gives the message.
[[noreturn]] void fieldError(const RecordSource& source, RecordId id, std::string_view name,
                             int test, const std::function<std::string(const std::string&)>& what);

} // namespace kamkes
