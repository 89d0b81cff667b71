// A table of a run's results as the spreadsheet files carry it: a header row, then rows of cells
// that are numbers (with the decimals the report shows them with), texts or empty. The CSV files
// and the sheets of the workbook are written from the same tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kamkes {

struct ExportCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    std::string text; // Number: the shortest decimal that reads back to the float; Text: UTF-8
    int decimals = -1; // Number: decimals of its display format; -1 as stored

    static ExportCell empty() { return {}; }
    // A value that is not finite becomes the text the report prints: NaN, Inf, -Inf.
    static ExportCell number(float v, int decimals);
    static ExportCell integer(long long v);
    static ExportCell textCell(std::string_view t) { return {Kind::Text, std::string(t), -1}; }
};

struct ExportColumn {
    std::string header;  // the name with its unit, e.g. "SS (kPa)"
    double width = 8.0;  // in characters of the default font (workbook only)
};

struct ExportTable {
    std::string name; // the sheet's name: at most 31 characters, none of []:*?/\ .
    std::vector<ExportColumn> columns;
    std::vector<std::vector<ExportCell>> rows; // below the header row

    ExportTable& header(std::string_view text);
    ExportTable& add(std::vector<ExportCell> row);
    // Widths that fit the header and every cell as its display format shows it.
    void fitWidths();
};

} // namespace kamkes
