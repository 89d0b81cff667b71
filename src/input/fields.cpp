#include "input/fields.h"

#include "input/input_error.h"
#include "input/slips.h"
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

void fieldError(const DataFile& file, RecordId id, std::string_view name, int test,
                const std::function<std::string(const std::string&)>& what) {
    const RecordSpec& rec = recordSpec(id);
    for (const FieldSpec& f : rec.fields) {
        if (name == f.name) {
            throw InputError(file.name(), file.recordLine(id), f.first,
                             what(msg::fieldPlace(test, rec, 0, f.name, f.first, f.last)));
        }
    }
    throw InputError(file.name(), file.recordLine(id), 0, what(msg::recordPlace(test, rec)));
}

void readRecord(DataFile& file, const RecordSpec& rec, RecordCore& r, RecordPlace at) {
    std::string line;
    if (!file.next(line)) {
        throw InputError(file.name(), file.line() + 1, 0,
                         rec.id == RecordId::Readings
                             ? msg::endOfFileInReadings(at.test, at.reading, r.RNRDG)
                             : msg::endOfFileAt(at.test, rec, at.reading));
    }
    file.noteRecord(rec.id);
    ReadWatch* watch = file.watch();
    if (watch != nullptr) watch->recordRead(rec, at, file.line(), line);
    forEachField(rec, line, [&](const FieldRead& f) {
        if (!f.value) {
            const std::string place = msg::fieldPlace(at.test, rec, at.reading, f.field.name,
                                                      f.field.first, f.field.last);
            const auto slip = numberSlip(f.text);
            const InputError error(file.name(), file.line(), f.field.first,
                                   slip ? msg::notANumber(place, f.text, slip->hint, slip->meant)
                                        : msg::notANumber(place, f.text));
            if (watch == nullptr || !watch->goOnAfter(error, f.field)) throw error;
        }
        std::visit(Store{r, at.reading, f.value.value_or(0.0f)}, f.field.member);
    });
}

} // namespace kamkes
