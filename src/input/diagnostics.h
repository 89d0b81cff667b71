// Problems found in a data file, each at its line and column, written in the form editors and CI
// tools read: FILE:LINE:COLUMN: error: TEXT (or warning; "hata" and "uyarı" in Turkish, as the
// Turkish GCC writes them).
#pragma once

#include <string>
#include <vector>

namespace kamkes {

enum class Severity { Error, Warning };

struct Diagnostic {
    long line = 0;  // 1-based line of the data file
    int column = 1; // 1-based column (byte) of that line
    Severity severity = Severity::Error;
    std::string text;
    std::string where = {}; // a workbook's sheet and cell ("tests!K4"), shown instead of LINE:COLUMN
};

// "FILE:LINE:COLUMN: error: TEXT" ("FILE:SHEET!CELL: error: TEXT" in a workbook), without a line
// end, in UTF-8.
std::string diagnosticLine(const std::string& file, const Diagnostic& d);

// Everything a check found, kept until it is written in file order.
class Diagnostics {
public:
    void add(Diagnostic d);
    void error(long line, int column, std::string text);
    void warning(long line, int column, std::string text, std::string where = {});

    int errors() const { return errors_; }
    int warnings() const { return warnings_; }

    // The problems in file order (line, then column, then the order they were found).
    std::vector<Diagnostic> inFileOrder() const;

    // One line each, in file order, in UTF-8.
    std::string lines(const std::string& file) const;

private:
    std::vector<Diagnostic> found_;
    int errors_ = 0;
    int warnings_ = 0;
};

} // namespace kamkes
