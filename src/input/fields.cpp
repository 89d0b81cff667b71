/*
 * Reads one record from any record source into RecordCore and raises faults at the field they
 * concern. readRecord takes the next line's values from the source, notes the record's line, and
 * shows the values to any watcher. It then stores each field through the catalogue's member
 * pointer. fieldError builds the error for a value already read that breaks its limits.
 */
#include "input/fields.h"

#include "input/input_error.h"
#include "input/slips.h"
#include "record/trunc.h"
#include "report/messages.h"

namespace kamkes {
namespace {

// Stores a field's number in the member it fills.
struct Store {
    // A visitor over FieldSpec::member. Scalars take the value, float arrays take it at index
    // reading, integer arrays take it after truncToInt, and title members are left alone.
    RecordCore& r;
    int reading;
    float value;
    void operator()(float RecordCore::*m) const { r.*m = value; }
    void operator()(RArr RecordCore::*m) const { (r.*m)[reading] = value; }
    void operator()(IArr RecordCore::*m) const { (r.*m)[reading] = truncToInt(value); }
    void operator()(TitleLines RecordCore::*) const {}
};

} // namespace

void fieldError(const RecordSource& source, RecordId id, std::string_view name, int test,
                const std::function<std::string(const std::string&)>& what) {
    const RecordSpec& rec = recordSpec(id);
    for (const FieldSpec& f : rec.fields) {
        // A name that matches no field of the record gives the error at the record as a whole,
        // without a column.
        if (name == f.name) throw source.errorAt(id, &f, what(source.fieldPlace(rec, {test}, f)));
    }
    throw source.errorAt(id, nullptr, what(source.recordPlace(rec, {test})));
}

void readRecord(RecordSource& source, const RecordSpec& rec, RecordCore& r, RecordPlace at) {
    const RecordValues* values = source.next(rec, at);
    // r goes along so the end-of-source message can use what the test has read so far, such as
    // RNRDG for readings.
    if (values == nullptr) throw source.endAt(rec, at, r);
    source.noteRecord(rec.id, values->line);
    ReadWatch* watch = source.watch();
    if (watch != nullptr) watch->recordRead(rec, at, *values);
    for (std::size_t i = 0; i < rec.fields.size(); ++i) {
        const FieldSpec& f = rec.fields[i];
        const FieldValue& v = values->fields[i];
        if (!v.value) {
            // The source's own problem text comes first. Otherwise a slip found by numberSlip lets
            // the message name the text most likely meant.
            std::string text = v.problem;
            if (text.empty()) {
                const std::string place = source.fieldPlace(rec, at, f);
                const auto slip = numberSlip(v.text);
                text = slip ? msg::notANumber(place, v.text, slip->hint, slip->meant)
                            : msg::notANumber(place, v.text);
            }
            const InputError error = source.errorAt(rec.id, &f, text);
            // Without a watcher, the first field that is not a number ends reading. When a watcher
            // goes on, the field is stored as 0.
            if (watch == nullptr || !watch->goOnAfter(error, f)) throw error;
        }
        std::visit(Store{r, at.reading, v.value.value_or(0.0f)}, f.member);
    }
}

} // namespace kamkes
