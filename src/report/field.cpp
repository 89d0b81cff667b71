#include "report/field.h"

#include <charconv>
#include <cmath>

namespace kamkes {
namespace {

std::string fit(const std::string& text, int w) {
    if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

} // namespace

std::string decimalField(float value, int w, int d) {
    if (std::isnan(value)) return fit("NaN", w);
    if (std::isinf(value)) return fit(value < 0.0f ? "-Inf" : "Inf", w);

    // to_chars rounds the exact binary value to d decimals, ties to even (as printf does).
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, d);
    std::string text(buf, res.ptr);
    if (d == 0) text += '.';
    if (static_cast<int>(text.size()) > w) {
        // A number below 1 may give up its leading 0 to fit: "0.50" -> ".50", "-0.50" -> "-.50".
        const bool negative = text[0] == '-';
        const std::size_t zeroAt = negative ? 1 : 0;
        if (text.size() > zeroAt + 1 && text[zeroAt] == '0' && text[zeroAt + 1] == '.') {
            text.erase(zeroAt, 1);
        }
    }
    return fit(text, w);
}

std::string integerField(long long value, int w) {
    return fit(std::to_string(value), w);
}

} // namespace kamkes
