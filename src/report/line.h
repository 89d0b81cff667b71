// One line of the report or the console, built from literal texts, runs of blanks and fixed-width
// fields, with nothing between adjacent pieces.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/text_encoding.h"

namespace kamkes {

class Line {
public:
    // Room for a line of the widest table at once, so that building it never grows the buffer.
    Line() { buf_.reserve(kRoom); }

    // A literal text of the program (UTF-8 in the source, code page 857 in the line). Its blanks
    // are always written, also at the end of a line.
    Line& text(std::string_view utf8);
    // Text from outside the program (a title line, a file name), already in the output encoding
    // (see text_encoding.h); written as it is and kept whole like a literal.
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
    std::string report(Encoding enc = Encoding::Cp857) const;
    // The same line in code page 857, as a view of the line's own bytes.
    std::string_view reportCp857() const;
    // The line as written to the console: every character as built.
    const std::string& console() const { return buf_; }
    std::string console(Encoding enc) const;

private:
    // The first `end` bytes of the line in the given encoding.
    std::string encoded(std::size_t end, Encoding enc) const;

    static constexpr std::size_t kRoom = 160;

    std::string buf_;      // code page 857, except the outside texts
    std::size_t kept_ = 0; // length up to the end of the last literal or field
    std::vector<std::pair<std::size_t, std::size_t>> outside_; // start and length of bytes() pieces
};

} // namespace kamkes
