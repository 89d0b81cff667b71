#include "input/number.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace kamkes {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<float> parseNumber(std::string_view field) {
    std::string s;
    s.reserve(field.size());
    for (char c : field) {
        if (c != ' ') s += c;
    }

    std::size_t i = 0;
    std::string normal; // sign, mantissa and exponent in the form strtof reads
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal += s[i++];
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        normal += s[i++];
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        normal += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            normal += s[i++];
            ++digits;
        }
    }

    bool exponent = false;
    if (i < s.size()) {
        const char c = s[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            exponent = true;
            ++i;
            normal += 'e';
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal += s[i++];
        } else if (c == '+' || c == '-') {
            exponent = true;
            normal += 'e';
            normal += s[i++];
        } else {
            return std::nullopt;
        }
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            normal += s[i++];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    if (digits == 0) {
        if (exponent) return std::nullopt; // "E5", "+.E5": an exponent of nothing
        return 0.0f;                       // "", ".", "+", "-", "+.", "-."
    }
    return std::strtof(normal.c_str(), nullptr);
}

} // namespace kamkes
