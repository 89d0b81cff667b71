#include "driver/check_run.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "ags/ags_export.h"
#include "convert/reading_walk.h"
#include "driver/input_source.h"
#include "driver/run.h"
#include "input/diagnostics.h"
#include "input/fields.h"
#include "input/readings_checks.h"
#include "input/slips.h"
#include "input/value_checks.h"
#include "report/field.h"
#include "report/messages.h"
#include "spreadsheet/book_source.h"

namespace kamkes {
namespace {

// Counts and flags that decide which lines follow: a wrong one leaves the rest unknown.
bool decidesLayout(const FieldSpec& f) {
    const std::string_view name = f.name;
    return name == "PPRISM" || name == "PFIXDR" || name == "NRDG";
}

// The fields whose absence at the end of a short readings line is a slip: the dial gauges and the
// load ring are read at every reading; the lateral-load columns may be left off.
constexpr std::array<std::string_view, 5> kReadAtEveryReading = {"DXABS", "DY1ABS", "DTMLP2",
                                                                   "DRPB", "PRDG"};

std::string placeOf(const RecordSpec& rec, RecordPlace at) {
    return msg::recordPlace(at.test, rec, at.reading);
}

std::string withField(const std::string& place, const FieldSpec& f) {
    return msg::fieldPlace(place, f.name, f.first, f.last);
}

std::string slipMessage(const std::string& place, const Slip& s) {
    switch (s.kind) {
    case Slip::Kind::RunTogether: {
        const FieldSpec& a = *s.field;
        const FieldSpec& b = *s.next;
        const std::string text = msg::runTogether(place, a.name, a.first, a.last, b.name, b.first,
                                                  b.last, s.text, s.read, s.readNext);
        if (s.split) return text + msg::splitElsewhere(a.name, s.meant, b.name, s.meantNext, s.shift);
        return text + msg::probablyMeant(a.name, s.meant, b.name, s.meantNext, s.shift);
    }
    case Slip::Kind::BlankInside:
        return msg::blankInside(withField(place, *s.field), s.text, s.read);
    case Slip::Kind::Unread:
        return msg::unreadColumns(place, s.firstColumn, s.lastColumn, s.text);
    case Slip::Kind::LineEnded: {
        std::vector<std::string_view> names;
        for (const FieldSpec* f : s.ended) names.emplace_back(f->name);
        return msg::lineEndsBefore(place, s.column - 1, names);
    }
    case Slip::Kind::NotFinite:
        return msg::tooLarge(withField(place, *s.field), s.text, s.read);
    }
    return place;
}

std::string valueSlipMessage(const std::string& fieldPlace, const ValueSlip& s,
                             const RecordCore& r) {
    using K = ValueSlip::Kind;
    switch (s.kind) {
    case K::ZeroWidth: return msg::zeroWidth(fieldPlace);
    case K::ZeroLength: return msg::zeroLength(fieldPlace);
    case K::DriftDivisor: return msg::driftRateDivisorZero(fieldPlace);
    case K::WaterMinusOne: return msg::waterContentMinusOne(fieldPlace);
    case K::WaterZero: return msg::waterContentZero(fieldPlace);
    case K::NoSpecimenMass: return msg::noSpecimenMass(fieldPlace);
    case K::ClockBack: {
        const auto i = static_cast<std::size_t>(s.reading);
        return msg::clockGoesBack(fieldPlace, r.TIMHRS[i], r.TIMMIN[i], s.reading - 1,
                                  r.TIMHRS[i - 1], r.TIMMIN[i - 1]);
    }
    }
    return fieldPlace;
}

// Thrown by the check where a miscount leaves the lines after it unknown: the line to say.
struct CheckStop {
    long line;
};

Diagnostic fromError(const InputError& e) {
    return {e.line(), e.column() > 0 ? e.column() : 1, Severity::Error, e.text(), e.where()};
}

// The walk over the file that both listings share (convert/reading_walk.h), with what the check
// knows better than the reader.
class FileWalk : public TestWalk {
public:
    // An error that ends the reading told by its cause, when the walk knows it better.
    virtual std::optional<Diagnostic> explain(const InputError&) const { return std::nullopt; }
};

class GoOnWatch : public ReadWatch {
public:
    explicit GoOnWatch(Diagnostics& found) : found_(found) {}
    bool goOnAfter(const InputError& error, const FieldSpec& field) override {
        if (decidesLayout(field)) return false;
        found_.add(fromError(error));
        return true;
    }
    bool goOnAfterCell(const InputError& error) override {
        found_.add(fromError(error));
        return true;
    }

protected:
    Diagnostics& found_;
};

// A line that reads as words: three letters in a row are in no number.
bool looksLikeText(std::string_view text) {
    text = text.substr(0, 72); // past the fields anything may stand
    int letters = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        letters = (std::isalpha(u) != 0 || u >= 0x80) ? letters + 1 : 0;
        if (letters >= 3) return true;
    }
    return false;
}

// A line that reads whole as a readings record, with a reading of a dial or the load ring.
bool looksLikeReading(std::string_view text) {
    bool ok = true;
    bool dial = false;
    forEachField(recordSpec(RecordId::Readings), text, [&](const FieldRead& f) {
        ok = ok && f.value.has_value();
        dial = dial || (f.value && *f.value != 0.0f && f.field.width() > 1 &&
                        std::string_view(f.field.name).substr(0, 3) != "TIM");
    });
    return ok && dial && !looksLikeText(text);
}

class Checker : public GoOnWatch, public FileWalk {
public:
    Checker(Diagnostics& found, OutputEncodings enc, const RecordSource& source)
        : GoOnWatch(found), enc_(enc), source_(source) {}

    void recordRead(const RecordSpec& rec, RecordPlace at, const RecordValues& values) override {
        const long line = values.line;
        const std::string place = source_.recordPlace(rec, at);
        const bool readings = rec.id == RecordId::Readings;
        lastLine_ = line;
        if (!values.columns) {
            cellsRead(rec, at, values, place);
            return;
        }
        const std::string_view text = values.text;
        if (!readings) {
            // Only title lines: general records after a test read much like readings too.
            if (afterReadings_ && rec.id == RecordId::Title && looksLikeReading(text)) {
                ++readingsLike_;
                extraEnd_ = line;
            } else {
                afterReadings_ = false;
            }
        }
        if (rec.id == RecordId::Title) {
            titleSlip(place, line, text, enc_.report);
            return;
        }
        if (readings ? readsAsWrongLine(text) : looksLikeText(text)) miscount(rec, at, line);
        std::vector<const FieldSpec*> unread; // fields read as 0 past the line's end
        for (Slip& s : findSlips(text, rec.fields,
                                 readings ? std::span<const std::string_view>(kReadAtEveryReading)
                                          : std::span<const std::string_view>())) {
            if (s.kind == Slip::Kind::LineEnded) unread = s.ended;
            if (s.kind == Slip::Kind::RunTogether) {
                // In the readings the readings around decide; a parameter record's fields that
                // hold just the token read as written.
                if (readings) {
                    candidates_.push_back({at.reading, line, place, std::move(s)});
                    continue;
                }
                if (s.alone) continue;
            }
            found_.warning(line, s.column, slipMessage(place, s));
        }
        if (readings) {
            readingLines_[static_cast<std::size_t>(at.reading)] = line;
            if (at.reading == 1) table_.values.clear();
            std::vector<std::optional<float>>& values = table_.values.emplace_back();
            forEachField(rec, text, [&](const FieldRead& f) { values.push_back(f.value); });
            // Fields already warned of are no readings to judge.
            for (const FieldSpec* f : unread) values[index(*f)] = std::nullopt;
            afterReadings_ = true;
            readingsLike_ = 0;
        } else {
            for (const FieldSpec& f : rec.fields) fields_[f.name] = {line, &f, source_.fieldPlace(rec, at, f)};
        }
    }

    bool goOnAfter(const InputError& error, const FieldSpec& field) override {
        faulty_.insert({error.line(), field.name});
        return GoOnWatch::goOnAfter(error, field);
    }

    void parametersRead(const TestRecord& r) override {
        for (const ValueSlip& s : findParameterSlips(r)) {
            const auto at = fields_.find(s.field);
            if (at == fields_.end()) continue;
            const Where& w = at->second;
            if (faulty_.count({w.line, w.field->name}) != 0) continue; // its error says enough
            found_.warning(w.line, w.field->first, valueSlipMessage(w.place, s, r),
                           source_.where(w.line, w.field));
        }
        nrdg_ = {r.ITEST + 1, r.RNRDG, fields_["NRDG"]}; // counted on by the set-up
    }

    void readingsRead(const TestRecord& r) override {
        for (const Implausible& v : findImplausibleValues(r)) {
            const auto at = fields_.find(v.field);
            if (at == fields_.end()) continue;
            const Where& w = at->second;
            if (faulty_.count({w.line, w.field->name}) != 0) continue;
            found_.warning(w.line, w.field->first, msg::implausibleValue(w.place, v.quantity, v.value),
                           source_.where(w.line, w.field));
        }
        const RecordSpec& rec = recordSpec(RecordId::Readings);
        table_.fields = rec.fields;
        for (const ValueSlip& s : findClockSlips(r)) {
            const long line = readingLines_[static_cast<std::size_t>(s.reading)];
            if (faulty_.count({line, "TIMHRS"}) + faulty_.count({line, "TIMMIN"}) != 0) continue;
            found_.warning(line, 1,
                           valueSlipMessage(source_.recordPlace(rec, {r.ITEST, s.reading}), s, r),
                           source_.where(line, nullptr));
        }
        // A number run into the field after it counts where the readings around it agree; its
        // meaning then stands for the reading in what follows.
        for (const Candidate& c : candidates_) {
            if (!confirmed(c)) continue;
            found_.warning(c.line, c.slip.column, slipMessage(c.place, c.slip));
            auto& values = table_.values[static_cast<std::size_t>(c.reading - 1)];
            values[index(*c.slip.field)] = c.slip.meant;
            values[index(*c.slip.next)] = c.slip.meantNext;
        }
        candidates_.clear();
        for (const ReadingSlip& s : findReadingsSlips(table_)) {
            const long line = readingLines_[static_cast<std::size_t>(s.reading + 1)];
            const std::string place = msg::recordPlace(r.ITEST, rec, s.reading + 1);
            const FieldSpec& f = rec.fields[s.field];
            const FieldSpec& flag = rec.fields[s.flag];
            switch (s.kind) {
            case ReadingSlip::Kind::ResetWithoutJump:
                found_.warning(line, flag.first,
                               msg::resetWithoutJump(withField(place, flag), f.name, s.before,
                                                     s.value));
                break;
            case ReadingSlip::Kind::JumpWithoutReset:
                found_.warning(line, f.first,
                               msg::jumpWithoutReset(withField(place, f), f.name, s.before,
                                                     s.value, flag.name));
                break;
            case ReadingSlip::Kind::OffTrend:
                found_.warning(line, f.first,
                               msg::offTrend(withField(place, f), f.name, s.value, s.suggested));
                break;
            }
        }
    }

    // An error that ends the reading, told by its cause where it fits a miscount: a number out of
    // its limits read from a readings line taken for a record.
    std::optional<Diagnostic> explain(const InputError& e) const override {
        if (!afterReadings_ || readingsLike_ == 0 || e.line() != lastLine_) return std::nullopt;
        return extraReadings();
    }

private:
    struct Where {
        long line = 0;
        const FieldSpec* field = nullptr;
        std::string place;
    };
    struct Candidate {
        int reading;
        long line;
        std::string place;
        Slip slip;
    };
    struct Count {
        int test = 0;
        float nrdg = 0.0f;
        Where field;
    };

    static std::size_t index(const FieldSpec& f) {
        const auto fields = recordSpec(RecordId::Readings).fields;
        return static_cast<std::size_t>(&f - fields.data());
    }

    bool confirmed(const Candidate& c) const {
        bool judged = false;
        for (const auto& [f, read, meant] : {std::tuple{c.slip.field, c.slip.read, c.slip.meant},
                                             std::tuple{c.slip.next, c.slip.readNext,
                                                        c.slip.meantNext}}) {
            // A flag has no trend, and a clock's hour is mostly left blank.
            if (f->width() == 1 || read == meant || std::string_view(f->name).substr(0, 3) == "TIM") {
                continue;
            }
            if (!fitsNeighboursBetter(table_, c.reading - 1, index(*f), read, meant)) return false;
            judged = true;
        }
        return judged;
    }

    // A readings line that is words, or whose fields fail where no number was meant (a '.' in a
    // flag column of a parameter record).
    static bool readsAsWrongLine(std::string_view text) {
        if (looksLikeText(text)) return true;
        int noDigits = 0;
        forEachField(recordSpec(RecordId::Readings), text, [&](const FieldRead& f) {
            if (!f.value && f.text.find_first_of("0123456789") == std::string_view::npos) {
                ++noDigits;
            }
        });
        return noDigits >= 2;
    }

    // The lines after a test's readings that read as readings too.
    Diagnostic extraReadings() const {
        const int counted = static_cast<int>(nrdg_.nrdg) + readingsLike_;
        return {nrdg_.field.line, nrdg_.field.field->first, Severity::Error,
                msg::readingsMiscount(nrdg_.field.place, nrdg_.test, counted, nrdg_.nrdg,
                                      extraEnd_ - readingsLike_ + 1, false)};
    }

    // A record that cannot be the record due: say what was miscounted, and stop.
    [[noreturn]] void miscount(const RecordSpec& rec, RecordPlace at, long line) {
        if (rec.id == RecordId::Readings) {
            found_.add({nrdg_.field.line, nrdg_.field.field->first, Severity::Error,
                        msg::readingsMiscount(nrdg_.field.place, at.test, at.reading - 1,
                                              nrdg_.nrdg, line, true)});
        } else if (readingsLike_ > 0) {
            found_.add(extraReadings());
        } else {
            found_.add({line, 1, Severity::Error, msg::textInRecord(placeOf(rec, at))});
        }
        throw CheckStop{line};
    }

    // A title keeps its first 80 characters; more text on the line is not read. A workbook's
    // title is UTF-8 whatever the report's encoding.
    void titleSlip(const std::string& place, long line, std::string_view text, Encoding enc) {
        const FieldSpec& title = recordSpec(RecordId::Title).fields[0];
        const std::size_t kept = leadingCharsBytes(text, static_cast<std::size_t>(title.width()), enc);
        const std::string_view rest = text.substr(kept);
        const auto first = rest.find_first_not_of(' ');
        if (first == std::string_view::npos) return;
        const std::string_view cut = rest.substr(first, rest.find_last_not_of(' ') - first + 1);
        found_.warning(line, static_cast<int>(kept + first) + 1,
                       msg::titleTooLong(place, title.width(), cut), source_.where(line, &title));
    }

    // A record of a workbook: its cells hold no slips of columns; a number too large for single
    // precision reads as Inf, and the fields are kept for the checks of their values.
    void cellsRead(const RecordSpec& rec, RecordPlace at, const RecordValues& values,
                   const std::string& place) {
        const long line = values.line;
        if (rec.id == RecordId::Title) {
            titleSlip(place, line, values.fields[0].text, Encoding::Utf8);
            return;
        }
        for (std::size_t i = 0; i < rec.fields.size(); ++i) {
            const FieldValue& v = values.fields[i];
            const FieldSpec& f = rec.fields[i];
            if (v.value && !std::isfinite(*v.value)) {
                found_.warning(line, f.first,
                               msg::tooLarge(source_.fieldPlace(rec, at, f), v.text, *v.value),
                               source_.where(line, &f));
            }
        }
        if (rec.id == RecordId::Readings) {
            readingLines_[static_cast<std::size_t>(at.reading)] = line;
        } else {
            for (const FieldSpec& f : rec.fields) fields_[f.name] = {line, &f, source_.fieldPlace(rec, at, f)};
        }
    }

    OutputEncodings enc_;
    const RecordSource& source_;
    std::map<std::string_view, Where> fields_; // the parameter fields as last read
    std::array<long, MAXRDG + 1> readingLines_{};
    std::set<std::pair<long, std::string_view>> faulty_; // fields with an error: line, name
    ReadingsTable table_;                // the readings of the test as read
    std::vector<Candidate> candidates_;  // numbers run together, for the readings to judge
    Count nrdg_;                         // the count of the test being read
    bool afterReadings_ = false;         // no other line since the last readings record
    int readingsLike_ = 0;               // lines since then that read as readings records
    long extraEnd_ = 0;                  // the last of them
    long lastLine_ = 0;                  // the line last read
};

class Lister : public GoOnWatch {
public:
    Lister(std::ostream& out, Diagnostics& found, OutputEncodings enc, const std::string& file,
           const RecordSource& source)
        : GoOnWatch(found), out_(out), enc_(enc), file_(file), source_(source) {}

    void recordRead(const RecordSpec& rec, RecordPlace at, const RecordValues& values) override {
        const std::string where = source_.where(values.line, nullptr);
        std::string listed = file_ + ':' + (where.empty() ? std::to_string(values.line) : where) +
                             ": " + placeOf(rec, at) + ':';
        if (rec.id == RecordId::Title) {
            const FieldSpec& f = rec.fields[0];
            const Encoding enc = values.columns ? enc_.report : Encoding::Utf8;
            std::string title =
                leadingChars(values.fields[0].text, static_cast<std::size_t>(f.width()), enc);
            title = msg::quotedText(title);
            title.erase(title.find_last_not_of(' ') + 1);
            listed += std::string(" ") + f.name + "='" + title + "'";
        } else {
            forEachField(rec, values, [&](const FieldRead& f) {
                listed += std::string(" ") + f.field.name + '=';
                if (f.value) {
                    listed += shortestNumber(*f.value);
                } else {
                    listed += '\'';
                    listed += msg::quotedText(f.text);
                    listed += '\'';
                }
            });
        }
        out_ << programText(listed + '\n', enc_.console);
    }

private:
    std::ostream& out_;
    OutputEncodings enc_;
    const std::string& file_;
    const RecordSource& source_;
};

// Where a check stopped before the end of the file: the line, or a workbook's cell.
struct Stop {
    long line;
    std::string where;
};

std::string stopLine(const std::string& shown, const Stop& stop) {
    return stop.where.empty() ? msg::checkStopped(shown, stop.line)
                              : msg::checkStoppedAtCell(shown, stop.where);
}

// Reads the file under the watch; an error that ends the reading joins the others. Returns where
// reading stopped before the end of the file, if it did.
std::optional<Stop> walkFile(RecordSource& data, ReadWatch& watch, FileWalk& walk,
                             Diagnostics& found, OutputEncodings enc) {
    data.setWatch(&watch);
    auto r = std::make_unique<TestRecord>();
    try {
        walkTests(*r, data, enc.report, walk);
    } catch (const CheckStop& stop) {
        return Stop{stop.line, {}};
    } catch (const InputError& e) {
        if (e.line() == 0) throw; // the file itself could not be read
        const std::optional<Diagnostic> cause = walk.explain(e);
        found.add(cause ? *cause : fromError(e));
        if (e.line() <= data.position()) return Stop{e.line(), e.where()}; // not the end
    }
    return std::nullopt;
}

// A workbook's identity that contradicts itself (a sample id given to two samples, a negative
// depth, two depths the AGS file would make one, ...): an error at its cell, before the records'
// problems. What only an AGS file needs (the project id, the location ids) is no error here.
void identityErrors(const RecordSource& data, Diagnostics& found) {
    const auto* book = dynamic_cast<const WorkbookSource*>(&data);
    if (book == nullptr) return;
    std::vector<TestIdentity> tests;
    for (int k = 1; k <= book->testCount(); ++k) tests.push_back({k, book->sample(k)});
    for (const IdentityProblem& p : agsIdentityProblems(book->project(), tests)) {
        if (p.missing) continue;
        const WorkbookSource::Place cell = book->identityCell(p.test, p.field);
        found.add({0, cell.column, Severity::Error, p.text, cell.where});
    }
}

} // namespace

std::string inputErrorLine(const InputError& e, Encoding enc) {
    if (e.line() == 0) return msg::consoleLine(e.what(), enc);
    return programText(diagnosticLine(msg::quotedText(e.file()), fromError(e)) + '\n', enc);
}

std::string inputErrorNote(const InputError& e) {
    std::string note = inputErrorLine(e, Encoding::Utf8);
    note.pop_back(); // the line end
    return note;
}

int runCheck(const std::string& dataFile, std::ostream& err, OutputEncodings enc) {
    return runCheckOn([&] { return openInput(dataFile); }, dataFile, err, enc);
}

int runCheckOn(const std::function<std::unique_ptr<RecordSource>()>& open, const std::string& dataFile,
               std::ostream& err, OutputEncodings enc) {
    Diagnostics found;
    std::optional<Stop> stopped;
    try {
        const std::unique_ptr<RecordSource> data = open();
        Checker checker(found, enc, *data);
        identityErrors(*data, found);
        stopped = walkFile(*data, checker, checker, found, enc);
    } catch (const InputError& e) {
        err << inputErrorLine(e, enc.console);
        return kExitFailure;
    }
    const std::string shown = msg::quotedText(dataFile);
    std::string said = found.lines(shown);
    if (stopped) said += stopLine(shown, *stopped) + '\n';
    said += msg::checkSummary(found.errors(), found.warnings()) + '\n';
    err << programText(said, enc.console);
    err.flush();
    return found.errors() > 0 ? kExitFailure : kExitOk;
}

int runFields(const std::string& dataFile, std::ostream& out, std::ostream& err,
              OutputEncodings enc) {
    Diagnostics found;
    std::optional<Stop> stopped;
    const std::string shown = msg::quotedText(dataFile);
    try {
        const std::unique_ptr<RecordSource> data = openInput(dataFile);
        Lister lister(out, found, enc, shown, *data);
        FileWalk plain;
        stopped = walkFile(*data, lister, plain, found, enc);
    } catch (const InputError& e) {
        err << inputErrorLine(e, enc.console);
        return kExitFailure;
    }
    out.flush();
    std::string said = found.lines(shown);
    if (stopped) said += stopLine(shown, *stopped) + '\n';
    err << programText(said, enc.console);
    if (!out) {
        err << msg::consoleLine(msg::cannotWriteConsole(), enc.console);
        return kExitFailure;
    }
    return found.errors() > 0 ? kExitFailure : kExitOk;
}

} // namespace kamkes
