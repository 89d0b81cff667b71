#include "input/fields.h"

#include "input/input_error.h"
#include "record/trunc.h"
#include "report/messages.h"

namespace kamkes {
namespace {

// Stores a field's number in the member it fills.
struct Store {
    RecordCore& r;
    int reading;
    float value;
    void operator()(float RecordCore::*m) const { r.*m = value; }
    void operator()(RArr RecordCore::*m) const { (r.*m)[reading] = value; }
    void operator()(IArr RecordCore::*m) const { (r.*m)[reading] = truncToInt(value); }
    void operator()(TitleLines RecordCore::*) const {}
};

} // namespace

void dataError(const DataFile& file, const std::string& text, int column) {
    throw InputError(file.name(), file.line(), column, text);
}

void readRecord(DataFile& file, const RecordSpec& rec, RecordCore& r, RecordPlace at) {
    std::string line;
    if (!file.next(line)) {
        throw InputError(file.name(), file.line() + 1, 0,
                         msg::endOfFileAt(at.test, recordLabel(rec, at.reading)));
    }
    forEachField(rec, line, [&](const FieldRead& f) {
        if (!f.value) {
            dataError(file,
                      msg::notANumber(at.test, recordLabel(rec, at.reading), f.field.name, f.field.first, f.field.last,
                                      f.text),
                      f.field.first);
        }
        std::visit(Store{r, at.reading, *f.value}, f.field.member);
    });
}

} // namespace kamkes
