#include "report/field.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "report/fixed_digits.h"

namespace kamkes {
namespace {

void appendFitted(std::string& out, const char* text, std::size_t len, int w) {
    const auto width = static_cast<std::size_t>(w < 0 ? 0 : w);
    if (len > width) {
        out.append(width, '*');
        return;
    }
    out.append(width - len, ' ');
    out.append(text, len);
}

} // namespace

void appendDecimalField(std::string& out, float value, int w, int d) {
    if (std::isnan(value)) return appendFitted(out, "NaN", 3, w);
    if (std::isinf(value)) {
        return value < 0.0f ? appendFitted(out, "-Inf", 4, w) : appendFitted(out, "Inf", 3, w);
    }
    char buf[160];
    std::size_t len = 0;
    if (std::signbit(value)) buf[len++] = '-';
    len += fixedDigits(value, d, buf + len);
    if (d == 0) buf[len++] = '.';
    if (static_cast<int>(len) > w) {
        // A number below 1 may give up its leading 0 to fit: "0.50" -> ".50", "-0.50" -> "-.50".
        const std::size_t zeroAt = buf[0] == '-' ? 1 : 0;
        if (len > zeroAt + 1 && buf[zeroAt] == '0' && buf[zeroAt + 1] == '.') {
            std::memmove(buf + zeroAt, buf + zeroAt + 1, len - zeroAt - 1);
            --len;
        }
    }
    appendFitted(out, buf, len, w);
}

std::string decimalField(float value, int w, int d) {
    std::string out;
    appendDecimalField(out, value, w, d);
    return out;
}

void appendIntegerField(std::string& out, long long value, int w) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    appendFitted(out, buf, static_cast<std::size_t>(res.ptr - buf), w);
}

std::string integerField(long long value, int w) {
    std::string out;
    appendIntegerField(out, value, w);
    return out;
}

} // namespace kamkes
