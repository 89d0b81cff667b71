/*
 * Converts between a fixed-column data file and the cells of an input workbook by hooking a
 * recorder into the run's own reader. A recorder is set as the source's watch, and walkTests then
 * reads every test, calling recordRead once per record in reading order. BookRecorder writes those
 * records into InputBook rows, and DataRecorder writes them as lines of a data file. Both
 * recorders return false from goOnAfter. Each number written to a data file comes from
 * fieldTextOf, which tries many printings and keeps the plainest one that fits and reads back to
 * the same bits.
 */
#include "convert/converters.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "convert/reading_walk.h"
#include "input/fields.h"
#include "input/number.h"
#include "report/cp857.h"
#include "report/messages.h"
#include "report/text_encoding.h"
#include "spreadsheet/book_layout.h"

namespace kamkes {
namespace {

// Also true for an empty view, because find_first_not_of then returns npos: both "" and "   "
// count as blank.
bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Compares representations rather than values, so 0.0f and -0.0f differ, and a NaN matches only a
// NaN with identical bits.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Writes down the records as the reader goes through a data file, in the workbook's cells.
class BookRecorder : public ReadWatch {
public:
    explicit BookRecorder(InputBook& book) : book_(book) {}

    // Each reading gets a new row whose first cell is its test's number. Tests are numbered from
    // 1, and the tests vector is grown until row at.test-1 exists, so title and test records of
    // one test fill one row. For example, at.test 3 with one row present adds two empty rows and
    // writes to index 2.
    void recordRead(const RecordSpec& rec, RecordPlace at, const RecordValues& values) override {
        const auto& columns = rec.id == RecordId::Readings ? bookReadingColumns() : bookTestColumns();
        std::vector<BookCell>* row = nullptr;
        if (rec.id == RecordId::Readings) {
            book_.readings.emplace_back(columns.size());
            row = &book_.readings.back();
            (*row)[0] = {BookCell::Kind::Number, std::to_string(at.test)};
        } else {
            while (book_.tests.size() < static_cast<std::size_t>(at.test)) book_.tests.emplace_back(columns.size());
            row = &book_.tests[static_cast<std::size_t>(at.test - 1)];
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const BookColumn& c = columns[i];
            if (rec.id == RecordId::Title) {
                // For a title record, at.reading is the number of the title line, and only the
                // column for that line takes it.
                if (c.kind != BookColumn::Kind::Title || c.title != at.reading) continue;
                titlesOfLast_ = at.reading;
                std::string text = outsideText(values.fields[0].text, Encoding::Utf8);
                // For an all-space title, npos+1 wraps to 0, so the text empties and the cell
                // stays None.
                text.erase(text.find_last_not_of(' ') + 1);
                (*row)[i] = {text.empty() ? BookCell::Kind::None : BookCell::Kind::Text, text};
                continue;
            }
            if (c.kind != BookColumn::Kind::Field || c.record != rec.id) continue;
            // The field's index within the record, taken from the column's pointer into
            // rec.fields; c.record == rec.id makes this the same field list.
            const auto f = static_cast<std::size_t>(c.field - rec.fields.data());
            const FieldValue& v = values.fields[f];
            if (blank(v.text) || !v.value) continue; // a blank field is an empty cell
            (*row)[i] = {BookCell::Kind::Number, cellNumberText(*v.value)};
        }
    }
    bool goOnAfter(const InputError&, const FieldSpec&) override { return false; }

    // The title lines read of the last test begun.
    int titlesOfLast() const { return titlesOfLast_; }

private:
    InputBook& book_;
    int titlesOfLast_ = 0;
};

// Writes down the records as the reader goes through a workbook, as lines of a data file.
class DataRecorder : public ReadWatch {
public:
    DataRecorder(std::string& out, const RecordSource& source) : out_(out), source_(source) {}

    // A title line goes out unchanged in code page 857. Each other field is padded with spaces to
    // its first column (1-based) and right-aligned within its width: for example, "1.5" in a field
    // of width 8 gets five leading spaces.
    void recordRead(const RecordSpec& rec, RecordPlace at, const RecordValues& values) override {
        std::string line;
        if (rec.id == RecordId::Title) {
            const std::string_view title = values.fields[0].text;
            // A line break would split the title across two data-file lines, so it is refused as
            // an InputError.
            if (title.find('\n') != std::string_view::npos) {
                const FieldSpec& f = rec.fields[0];
                throw InputError(source_.name(), values.line, 0, msg::titleLineBreak(source_.fieldPlace(rec, at, f)),
                                 source_.where(values.line, &f));
            }
            line = toCp857(title);
        } else {
            for (std::size_t i = 0; i < rec.fields.size(); ++i) {
                const FieldSpec& f = rec.fields[i];
                const FieldValue& v = values.fields[i];
                line.resize(static_cast<std::size_t>(f.first - 1), ' ');
                // A field with no value, or with empty text and a value of 0, is left as spaces.
                if (!v.value || (v.text.empty() && *v.value == 0.0f)) continue;
                const std::string text = fieldTextOf(*v.value, f.width());
                if (text.empty()) {
                    throw InputError(source_.name(), values.line, f.first,
                                     msg::doesNotFit(source_.fieldPlace(rec, at, f), v.text, f.width()),
                                     source_.where(values.line, &f));
                }
                line.append(static_cast<std::size_t>(f.width()) - text.size(), ' ');
                line += text;
            }
        }
        // Trailing blank fields leave nothing behind, and an all-blank line becomes an empty line
        // (npos+1 wraps to 0).
        line.erase(line.find_last_not_of(' ') + 1);
        out_ += line;
        out_ += '\n';
    }
    bool goOnAfter(const InputError&, const FieldSpec&) override { return false; }

private:
    std::string& out_;
    const RecordSource& source_;
};

// Exponent as the data file writes it shortest: "E6", "E-5", or after a mantissa "-5" alone.
void addCandidates(std::vector<std::string>& out, const char* printed) {
    // For example, "1.500000e-07" gives the mantissa "1.5" and the digits "7", which yields both
    // "1.5E-7" and "1.5-7". Likewise "0.25" becomes ".25", and "-0.25" becomes "-.25".
    std::string s = printed;
    std::string exponent;
    const auto e = s.find('e');
    if (e != std::string::npos) {
        exponent = s.substr(e + 1);
        s.erase(e);
    }
    // The mantissa without trailing zeros after a point, and without a leading zero.
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    if (exponent.empty()) {
        out.push_back(s);
        return;
    }
    const bool negative = exponent[0] == '-';
    std::string digits = exponent.substr(exponent[0] == '-' || exponent[0] == '+' ? 1 : 0);
    // Strips leading zeros but keeps at least one digit, so "+00" gives "E0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    out.push_back(s + "E" + (negative ? "-" : "") + digits);
    if (negative) out.push_back(s + "-" + digits);
}

} // namespace

std::string cellNumberText(float value) {
    // 1E39 is beyond the single-precision maximum, so the cell still reads as out of range.
    if (std::isinf(value)) return value < 0.0f ? "-1E39" : "1E39";
    // A negative zero with a decimal point: spreadsheet libraries read "-0" as the whole number 0.
    if (value == 0.0f && std::signbit(value)) return "-0.0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// Candidates are exponent forms with 1 to 9 significant digits and fixed forms with 0 to 12
// decimals, each shortened by addCandidates.
std::string fieldTextOf(float value, int width) {
    if (std::isnan(value)) return {};
    if (std::isinf(value)) {
        const std::string t = value < 0.0f ? "-1E39" : "1E39";
        return static_cast<int>(t.size()) <= width ? t : std::string();
    }
    std::vector<std::string> candidates;
    char buf[64];
    for (int p = 1; p <= 9; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(value));
        addCandidates(candidates, buf);
        std::snprintf(buf, sizeof buf, "%.*g", p, static_cast<double>(value));
        addCandidates(candidates, buf);
    }
    for (int d = 0; d <= 12; ++d) {
        std::snprintf(buf, sizeof buf, "%.*f", d, static_cast<double>(value));
        if (std::strlen(buf) <= 40) addCandidates(candidates, buf);
    }
    // The plainest text that fits: a decimal number, else one with an exponent letter, else the
    // data file's short form without the letter ("1.5-7"); the shortest of its kind.
    std::string best;
    // Kinds: 0 is plain decimal, 1 has an E, and 2 has a sign after the first character. The
    // starting value 3 lets any first fitting candidate through.
    int bestKind = 3;
    for (const std::string& c : candidates) {
        if (c.empty() || static_cast<int>(c.size()) > width) continue;
        const int kind = c.find('E') != std::string::npos                    ? 1
                         : c.find_first_of("+-", 1) != std::string::npos ? 2
                                                                          : 0;
        // Skips a worse kind, and a same-kind candidate that is not shorter, so among equals the
        // first found stays. For example, at width 5, 1.5e-7 rejects "1.5E-7" (6 characters) and
        // keeps "1.5-7" if it reads back to the same bits.
        if (kind > bestKind || (kind == bestKind && c.size() >= best.size())) continue;
        const std::optional<float> back = parseNumber(c);
        if (back && sameBits(*back, value)) {
            best = c;
            bestKind = kind;
        }
    }
    return best;
}

InputBook bookOfSource(RecordSource& data) {
    InputBook book;
    BookRecorder recorder(book);
    data.setWatch(&recorder);
    auto r = std::make_unique<TestRecord>();
    TestWalk plain;
    walkTests(*r, data, Encoding::Cp857, plain);
    // A last row of title lines only, where the data end: a blank title is kept as one blank, so
    // that the row still says how many title lines there were.
    if (book.tests.size() > static_cast<std::size_t>(r->ITEST)) {
        const auto& columns = bookTestColumns();
        std::vector<BookCell>& row = book.tests.back();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const BookColumn& c = columns[i];
            if (c.kind == BookColumn::Kind::Title && c.title <= recorder.titlesOfLast() &&
                row[i].kind == BookCell::Kind::None) {
                row[i] = {BookCell::Kind::Text, " "};
            }
        }
    }
    return book;
}

// An InputError thrown by the recorder leaves the walk, and the text gathered so far is discarded
// with the local string.
std::string dataFileOfSource(RecordSource& book) {
    std::string out;
    DataRecorder recorder(out, book);
    book.setWatch(&recorder);
    auto r = std::make_unique<TestRecord>();
    TestWalk plain;
    walkTests(*r, book, Encoding::Cp857, plain);
    return out;
}

} // namespace kamkes
