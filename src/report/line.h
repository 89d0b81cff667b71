// One line of the report or the console, built from literal texts, runs of blanks and fixed-width
// fields, with nothing between adjacent pieces.
#pragma once

#include <string>
#include <string_view>

namespace kamkes {

class Line {
public:
    // A literal text of the program (UTF-8 in the source, code page 857 in the line). Its blanks
    // are always written, also at the end of a line.
    Line& text(std::string_view utf8);
    // Bytes taken from the data file, written as they were read; kept whole like a literal.
    Line& bytes(std::string_view raw);
    // A run of n blanks; a run at the very end of a report line is not written.
    Line& blanks(int n);
    // A run of n copies of one character.
    Line& repeat(char c, int n);
    // A decimal field of width w with d decimals.
    Line& f(float value, int w, int d);
    // An integer field of width w.
    Line& i(long long value, int w);

    // The line as written to the report: trailing blank runs dropped, blanks of literals kept.
    std::string report() const;
    // The line as written to the console: every character as built.
    const std::string& console() const { return buf_; }

private:
    std::string buf_;
    std::size_t kept_ = 0; // length up to the end of the last literal or field
};

} // namespace kamkes
