/*
 * Builds a line in code page 857, recording where the last literal or field ends and where raw
 * outside bytes sit. report() trims only blank runs after that end. console() keeps every
 * character. Both convert everything except the outside pieces when UTF-8 is asked for.
 */
#include "report/line.h"

#include "report/cp857.h"
#include "report/field.h"

namespace kamkes {

Line& Line::text(std::string_view utf8) {
    buf_ += toCp857(utf8);
    kept_ = buf_.size();
    return *this;
}

Line& Line::bytes(std::string_view raw) {
    outside_.emplace_back(buf_.size(), raw.size());
    buf_ += raw;
    kept_ = buf_.size();
    return *this;
}

Line& Line::blanks(int n) { return repeat(' ', n); }

Line& Line::repeat(char c, int n) {
    if (n > 0) buf_.append(static_cast<std::size_t>(n), c);
    // Only a run of blanks leaves kept_ where it was, so blanks after the last literal or field
    // stay trimmable; a run of any other character counts like a literal.
    if (c != ' ') kept_ = buf_.size();
    return *this;
}

Line& Line::f(float value, int w, int d) {
    appendDecimalField(buf_, value, w, d);
    kept_ = buf_.size();
    return *this;
}

Line& Line::i(long long value, int w) {
    appendIntegerField(buf_, value, w);
    kept_ = buf_.size();
    return *this;
}

std::string_view Line::reportCp857() const {
    std::size_t end = buf_.size();
    while (end > kept_ && buf_[end - 1] == ' ') --end;
    return std::string_view(buf_).substr(0, end);
}

std::string Line::report(Encoding enc) const {
    const std::string_view cp857 = reportCp857();
    if (enc == Encoding::Cp857) return std::string(cp857);
    return encoded(cp857.size(), enc);
}

std::string Line::console(Encoding enc) const { return encoded(buf_.size(), enc); }

// Outside texts end before `end` (they count as literals), so only the rest needs converting.
std::string Line::encoded(std::size_t end, Encoding enc) const {
    // Any encoding other than Cp857 takes the UTF-8 conversion below.
    if (enc == Encoding::Cp857) return buf_.substr(0, end);
    const std::string_view all(buf_);
    std::string out;
    std::size_t pos = 0;
    for (const auto& [start, length] : outside_) {
        // Pieces are listed in the order they were appended, so pos only moves forward. The gaps
        // between them are converted from code page 857 to UTF-8, and the pieces themselves are
        // copied byte for byte.
        out += cp857ToUtf8(all.substr(pos, start - pos));
        out += all.substr(start, length);
        pos = start + length;
    }
    out += cp857ToUtf8(all.substr(pos, end - pos));
    return out;
}

} // namespace kamkes
