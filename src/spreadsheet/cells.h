// The cells of a spreadsheet file as stored: each sheet's rows that hold something, each cell with
// the kind of value it holds and the text it is stored as. A number keeps the text of the file
// (read later straight to single precision); nothing is converted here.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kamkes {

struct Cell {
    enum class Kind : std::uint8_t {
        Number,  // text: the number as stored ("12.5", "1E-3")
        Text,    // text: the string (a non-empty one; an empty string is no cell)
        Boolean, // text: "TRUE" or "FALSE"
        Date,    // a number shown as a date or time; text: the date, yyyy-mm-dd
        Error,   // a formula's error value; text: as stored ("#DIV/0!")
        NoValue, // a formula whose result the file does not hold
    };
    int column = 0; // from 1 (A)
    Kind kind = Kind::Number;
    std::string text;
};

struct SheetRow {
    int row = 0;         // from 1
    bool hidden = false; // hidden by the user or a filter
    std::vector<Cell> cells; // by column, ascending
};

struct Sheet {
    std::string name;
    std::vector<SheetRow> rows; // rows with at least one cell, ascending

    const SheetRow* findRow(int row) const;
};

const Cell* findCell(const SheetRow& row, int column);

struct Spreadsheet {
    enum class Format { Xlsx, Ods };
    Format format = Format::Xlsx;
    std::vector<Sheet> sheets; // in the order of the workbook

    const Sheet* findSheet(std::string_view name) const;
};

// A file that is no readable spreadsheet: `what` says why, `part` is the part of the ZIP
// container concerned (empty for the container), `line` the line of that part (0: none).
class SpreadsheetError : public std::runtime_error {
public:
    SpreadsheetError(std::string what, std::string part = {}, long line = 0)
        : std::runtime_error(std::move(what)), part_(std::move(part)), line_(line) {}
    const std::string& part() const { return part_; }
    long line() const { return line_; }

private:
    std::string part_;
    long line_;
};

// A cell's name: column letters and row number ("K4").
std::string cellName(int row, int column);
// The letters of a column from 1 ("A", "Z", "AA").
std::string columnLetters(int column);
// Reads a cell name into row and column; false when it is none (or past the sheet's bounds).
bool parseCellName(std::string_view name, int& row, int& column);

// The largest sheet read: the bounds of the file formats themselves.
inline constexpr int kMostRows = 1048576;
inline constexpr int kMostColumns = 16384;
// The most a file's reading holds at once, in bytes of cells and text (shared strings, cells,
// their texts, the copies a repeat makes): a workbook of the most tests and readings the program
// takes holds about 2 MB. A file past it is too large, however few bytes it has on disk.
inline constexpr std::size_t kMostHeld = 16u << 20;

// The longest text of one cell, in bytes: a spreadsheet program keeps at most 32,767 characters
// in a cell, of at most four bytes each.
inline constexpr std::size_t kMostCellText = 32767 * 4;

// What a file's reading holds so far: every cell and string is counted before it is kept, so that
// a file past kMostHeld ends at once. Throws SpreadsheetError ("too large").
class HeldBytes {
public:
    void take(std::size_t bytes);
    void giveBack(std::size_t bytes) { held_ -= bytes < held_ ? bytes : held_; }
    // Fails when a cell's text of `size` bytes would grow by `more`.
    static void checkText(std::size_t size, std::size_t more);
    // What a cell or a string costs when kept.
    static std::size_t of(const Cell& cell) { return sizeof(Cell) + cell.text.size(); }
    // A string kept in a list: the list's room to grow counted too.
    static std::size_t of(const std::string& s) { return 2 * sizeof(std::string) + s.size(); }

private:
    std::size_t held_ = 0;
};

// The date of a spreadsheet day number (days since 1899-12-30, or since 1904-01-01 in a workbook
// that counts from 1904), as yyyy-mm-dd; the time of day is dropped.
std::string dateFromSerial(double serial, bool from1904);

} // namespace kamkes
