// An error in the data file (or in the files of the run) that ends the run with exit status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace kamkes {

class InputError : public std::runtime_error {
public:
    // A file of the run that cannot be opened or read: the message whole.
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
    // A fault in the data file at `line` (from 1) and, for a field, at its first `column` (0 when
    // the fault is not in one field); `text` says what is wrong (report/messages.h).
    InputError(const std::string& file, long line, int column, const std::string& text)
        : std::runtime_error(file + ": line " + std::to_string(line) + ": " + text),
          file_(file), line_(line), column_(column), text_(text) {}
    // A fault in a workbook at a sheet or cell `where` ("tests!K4"); `line` and `column` order it
    // among the others (the record's place in reading order, the cell's column).
    InputError(const std::string& file, long line, int column, const std::string& text,
               const std::string& where)
        : std::runtime_error(file + ':' + where + ": " + text),
          file_(file), line_(line), column_(column), text_(text), where_(where) {}

    const std::string& file() const { return file_; }
    long line() const { return line_; }     // 0 when not a fault in the data
    int column() const { return column_; }  // 0 when not in one field
    const std::string& text() const { return text_; }
    const std::string& where() const { return where_; } // empty in a data file

private:
    std::string file_;
    long line_ = 0;
    int column_ = 0;
    std::string text_;
    std::string where_;
};

} // namespace kamkes
