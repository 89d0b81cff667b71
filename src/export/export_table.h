// A table of a run's results as the spreadsheet files carry it: a header row, then rows of cells
// that are numbers (with the decimals the report shows them with), texts or empty. The CSV files
// and the sheets of the workbook are written from the same tables.
//
// A large run has tens of thousands of reading cells, so a table keeps its cells in one compact
// array (a float or an integer in place, texts aside) and writers read them back as CellText.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kamkes {

struct ExportCell {
    enum class Kind : std::uint8_t { Empty, Number, Integer, Text };
    Kind kind = Kind::Empty;
    int decimals = -1;     // Number, Integer: decimals of its display format (-1 as stored)
    float number = 0.0f;   // Number
    int integer = 0;       // Integer
    std::string text;      // Text: UTF-8

    static ExportCell empty() { return {}; }
    // A value that is not finite is stored by the table as the text the report prints: NaN, Inf,
    // -Inf (see ExportTable::number).
    static ExportCell numberCell(float v, int decimals) { return {Kind::Number, decimals, v, 0, {}}; }
    static ExportCell integerCell(int v) { return {Kind::Integer, 0, 0.0f, v, {}}; }
    static ExportCell textCell(std::string_view t) { return {Kind::Text, -1, 0.0f, 0, std::string(t)}; }
};

// A cell of a table as its writers see it: kind, decimals, and its text (a number's shortest
// decimal that reads back to the same float; empty for an empty cell).
class CellText {
public:
    ExportCell::Kind kind = ExportCell::Kind::Empty;
    int decimals = -1;
    std::string_view text() const { return kind == ExportCell::Kind::Text ? text_ : std::string_view(buf_, len_); }
    bool numeric() const { return kind == ExportCell::Kind::Number || kind == ExportCell::Kind::Integer; }

private:
    friend class ExportTable;
    std::string_view text_;
    char buf_[32];
    unsigned char len_ = 0;
};

struct ExportColumn {
    std::string header; // the name with its unit, e.g. "SS (kPa)"
};

// Characters a spreadsheet shows for a text, and for a cell with its display format.
std::size_t shownWidth(std::string_view text);
std::size_t shownWidth(const CellText& cell);

class ExportTable {
public:
    std::string name; // the sheet's name: at most 31 characters, none of []:*?/\ .
    std::vector<ExportColumn> columns;
    // The leading columns that name a row (the test, the reading): a sheet keeps them in view and
    // prints them on every page.
    int keyColumns = 0;

    ExportTable() = default;
    explicit ExportTable(std::string sheetName) : name(std::move(sheetName)) {}

    ExportTable& header(std::string_view text);
    ExportTable& add(const std::vector<ExportCell>& row);

    // Rows added cell by cell: startRow(), then the cells in order.
    void reserve(std::size_t rows, std::size_t cells);
    ExportTable& startRow();
    ExportTable& number(float v, int decimals);
    ExportTable& integer(int v);
    ExportTable& text(std::string_view t);
    ExportTable& empty();

    std::size_t rowCount() const { return rowStart_.size(); }
    std::size_t rowSize(std::size_t r) const;
    std::size_t cellCount() const { return cells_.size(); }
    // The most decimals any number of the table is shown with (-1 when none is formatted).
    int mostDecimals() const { return mostDecimals_; }
    // Row r's cell c (0-based, c < rowSize(r)), its text in `out`.
    void cell(std::size_t r, std::size_t c, CellText& out) const;
    // The kind of row r's cell c, without its text.
    ExportCell::Kind kind(std::size_t r, std::size_t c) const { return cells_[rowStart_[r] + c].kind; }

private:
    struct Stored {
        ExportCell::Kind kind;
        std::int8_t decimals;
        union {
            float number;
            std::int32_t integer;
            std::uint32_t text; // index into texts_
        };
    };
    // A text cell; `decimals` >= 0 marks the text of a number that is not finite.
    ExportTable& putText(std::string_view t, int decimals);
    void put(const Stored& s) {
        cells_.push_back(s);
        if (s.kind == ExportCell::Kind::Number || s.kind == ExportCell::Kind::Integer) {
            mostDecimals_ = std::max<int>(mostDecimals_, s.decimals);
        }
    }

    std::vector<Stored> cells_;
    std::vector<std::size_t> rowStart_; // index of each row's first cell in cells_
    std::vector<std::string> texts_;
    int mostDecimals_ = -1;
};

} // namespace kamkes
