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
    buf_ += raw;
    kept_ = buf_.size();
    return *this;
}

Line& Line::blanks(int n) { return repeat(' ', n); }

Line& Line::repeat(char c, int n) {
    if (n > 0) buf_.append(static_cast<std::size_t>(n), c);
    if (c != ' ') kept_ = buf_.size();
    return *this;
}

Line& Line::f(float value, int w, int d) {
    buf_ += decimalField(value, w, d);
    kept_ = buf_.size();
    return *this;
}

Line& Line::i(long long value, int w) {
    buf_ += integerField(value, w);
    kept_ = buf_.size();
    return *this;
}

std::string Line::report() const {
    std::size_t end = buf_.size();
    while (end > kept_ && buf_[end - 1] == ' ') --end;
    return buf_.substr(0, end);
}

} // namespace kamkes
