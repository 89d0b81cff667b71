/*
 * Turns fields and export tables into CSV text. CsvRecord collects fields already finished when
 * added (text quoted by csvField, numbers in shortest form) and line joins them. csvText writes a
 * record of column headers, then one record per table row.
 */
#include "csv/csv.h"

#include "report/field.h"

namespace kamkes {

std::string csvNumber(float v) { return shortestNumber(v); }

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // Each quote is doubled inside the surrounding quotes, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

CsvRecord& CsvRecord::text(std::string_view t) {
    fields_.push_back(csvField(t));
    return *this;
}

CsvRecord& CsvRecord::number(float v) {
    fields_.push_back(csvNumber(v));
    return *this;
}

CsvRecord& CsvRecord::integer(long long v) {
    fields_.push_back(std::to_string(v));
    return *this;
}

CsvRecord& CsvRecord::raw(std::string_view field) {
    fields_.emplace_back(field);
    return *this;
}

CsvRecord& CsvRecord::empty() {
    fields_.emplace_back();
    return *this;
}

// No quoting happens here; every field was finished when it was added. A record with no fields
// gives just the line end.
std::string CsvRecord::line() const {
    std::string out;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        if (k > 0) out += ',';
        out += fields_[k];
    }
    out += "\r\n";
    return out;
}

std::string csvText(const ExportTable& table) {
    CsvRecord header;
    for (const auto& c : table.columns) header.text(c.header);
    std::string out = header.line();
    CellText cell;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        CsvRecord rec;
        // A row's record has as many fields as rowSize gives for that row, which is not compared
        // with the header's column count.
        for (std::size_t c = 0; c < table.rowSize(r); ++c) {
            table.cell(r, c, cell);
            if (cell.kind == ExportCell::Kind::Text) rec.text(cell.text());
            else rec.raw(cell.text()); // a number's text, or empty
        }
        out += rec.line();
    }
    return out;
}

} // namespace kamkes
