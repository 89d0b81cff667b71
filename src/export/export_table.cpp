#include "export/export_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "export/csv.h"

namespace kamkes {

ExportCell ExportCell::number(float v, int decimals) {
    // csvNumber gives the shortest decimal of a finite value and the report's NaN, Inf, -Inf
    // otherwise: a spreadsheet has no number for those, so they are text.
    return {std::isfinite(v) ? Kind::Number : Kind::Text, csvNumber(v), decimals};
}

ExportCell ExportCell::integer(long long v) { return {Kind::Number, std::to_string(v), 0}; }

ExportTable& ExportTable::header(std::string_view text) {
    columns.push_back({std::string(text)});
    return *this;
}

ExportTable& ExportTable::add(std::vector<ExportCell> row) {
    rows.push_back(std::move(row));
    return *this;
}

namespace {

// Characters a spreadsheet shows for a UTF-8 text.
std::size_t shownLength(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::size_t shownLength(const ExportCell& cell) {
    if (cell.kind != ExportCell::Kind::Number || cell.decimals < 0) return shownLength(cell.text);
    double v = 0.0;
    std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), v);
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, cell.decimals);
    return res.ec == std::errc() ? static_cast<std::size_t>(res.ptr - buf) : cell.text.size();
}

} // namespace

void ExportTable::fitWidths() {
    constexpr std::size_t kWidest = 60; // a long title is cut off in view rather than widen more
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::size_t n = shownLength(columns[c].header);
        for (const auto& row : rows) {
            if (c < row.size()) n = std::max(n, shownLength(row[c]));
        }
        columns[c].width = static_cast<double>(std::min(n, kWidest)) + 2.0;
    }
}

} // namespace kamkes
