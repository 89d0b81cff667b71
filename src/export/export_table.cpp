/*
 * Builds a table of spreadsheet cells row by row and renders single cells as text on demand. Cells
 * sit in one flat vector, and rowStart_ records where each row begins. Texts are kept apart in
 * texts_ and referred to by index, so a row is the run of cells between two starts. shownWidth
 * gives the characters a cell takes once shown.
 */
#include "export/export_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "report/field.h"

namespace kamkes {


ExportTable& ExportTable::header(std::string_view text) {
    columns.push_back({std::string(text)});
    return *this;
}

void ExportTable::reserve(std::size_t rows, std::size_t cells) {
    // Adds to the current sizes, so it can be called again before each further block of rows.
    rowStart_.reserve(rowStart_.size() + rows);
    cells_.reserve(cells_.size() + cells);
}

ExportTable& ExportTable::startRow() {
    rowStart_.push_back(cells_.size());
    return *this;
}

ExportTable& ExportTable::number(float v, int decimals) {
    // A spreadsheet has no number for NaN and infinities: they are the report's text, marked with
    // the decimals of the numbers around them.
    if (!std::isfinite(v)) return putText(shortestNumber(v), decimals);
    Stored s{ExportCell::Kind::Number, static_cast<std::int8_t>(decimals), {}};
    s.number = v;
    put(s);
    return *this;
}

ExportTable& ExportTable::integer(int v) {
    Stored s{ExportCell::Kind::Integer, 0, {}};
    s.integer = v;
    put(s);
    return *this;
}

ExportTable& ExportTable::text(std::string_view t) { return putText(t, -1); }

ExportTable& ExportTable::putText(std::string_view t, int decimals) {
    // A text is found by a 32-bit index, so the count of texts must stay below that type's largest
    // value.
    if (texts_.size() >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many texts in a table");
    Stored s{ExportCell::Kind::Text, static_cast<std::int8_t>(decimals), {}};
    s.text = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(t);
    put(s);
    return *this;
}

ExportTable& ExportTable::empty() {
    put({ExportCell::Kind::Empty, -1, {}});
    return *this;
}

// Each call starts a new row. Text cells keep their decimals, so a non-finite number held as text
// stays marked.
ExportTable& ExportTable::add(const std::vector<ExportCell>& row) {
    startRow();
    for (const ExportCell& c : row) {
        switch (c.kind) {
        case ExportCell::Kind::Empty: empty(); break;
        case ExportCell::Kind::Number: number(c.number, c.decimals); break;
        case ExportCell::Kind::Integer: integer(c.integer); break;
        case ExportCell::Kind::Text: putText(c.text, c.decimals); break;
        }
    }
    return *this;
}

std::size_t ExportTable::rowSize(std::size_t r) const {
    // The last row has no following start, so it ends at the end of the cells.
    const std::size_t end = r + 1 < rowStart_.size() ? rowStart_[r + 1] : cells_.size();
    return end - rowStart_[r];
}

void ExportTable::cell(std::size_t r, std::size_t c, CellText& out) const {
    const Stored& s = cells_[rowStart_[r] + c];
    out.kind = s.kind;
    out.decimals = s.decimals;
    out.len_ = 0;
    switch (s.kind) {
    case ExportCell::Kind::Empty: break;
    case ExportCell::Kind::Number: {
        // Numbers are written in the shortest form that reads back to the same value. Their
        // decimals are passed on in `out` without being applied.
        const auto res = std::to_chars(out.buf_, out.buf_ + sizeof out.buf_, s.number);
        out.len_ = static_cast<unsigned char>(res.ptr - out.buf_);
        break;
    }
    case ExportCell::Kind::Integer: {
        const auto res = std::to_chars(out.buf_, out.buf_ + sizeof out.buf_, s.integer);
        out.len_ = static_cast<unsigned char>(res.ptr - out.buf_);
        break;
    }
    case ExportCell::Kind::Text: out.text_ = texts_[s.text]; break;
    }
}

// Counts code points, not bytes: each byte whose top two bits are not 10 begins a character.
std::size_t shownWidth(std::string_view s) {
    // characters of UTF-8: every byte but the continuation bytes
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

namespace {

// Characters of a number shown with a fixed count of decimals, by rounding its double value.
std::size_t fixedLength(std::string_view text, int decimals) {
    // Used when the text cannot be measured digit by digit. If fixed formatting fails, the text's
    // own length is returned instead.
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return res.ec == std::errc() ? static_cast<std::size_t>(res.ptr - buf) : text.size();
}

} // namespace

std::size_t shownWidth(const CellText& cell) {
    const std::string_view text = cell.text();
    if (!cell.numeric() || cell.decimals < 0) return shownWidth(text);
    // Read off the plain decimal text: sign, integer digits, point, decimals. Only an exponent, or
    // a rounding that may carry into a new leading digit (9.996 shown as 10.00), needs the value.
    const auto decimals = static_cast<std::size_t>(cell.decimals);
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t whole = 0, fraction = 0;
    bool nines = true, point = false;
    for (std::size_t k = sign; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '.') {
            point = true;
        } else if (c < '0' || c > '9') {
            return fixedLength(text, cell.decimals); // an exponent
        } else {
            if (point && fraction++ >= decimals) continue;
            nines = nines && c == '9';
            if (!point) ++whole;
        }
    }
    // Only when every kept digit is 9 and further digits are dropped can rounding add a digit. For
    // example, 9.996 at 2 decimals is measured as 10.00, width 5. By contrast, -12.3456 at 2
    // decimals is counted directly as 1 + 2 + 3 = 6.
    if (fraction > decimals && nines) return fixedLength(text, cell.decimals);
    return sign + std::max<std::size_t>(whole, 1) + (decimals > 0 ? decimals + 1 : 0);
}

} // namespace kamkes
