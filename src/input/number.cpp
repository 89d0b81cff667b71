#include "input/number.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kamkes {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Room for a field of the data file on the stack; a longer text (a workbook's cell) on the heap.
class Scratch {
public:
    explicit Scratch(std::size_t size) {
        if (size > sizeof small_) {
            large_.resize(size);
            data_ = large_.data();
        }
    }
    char* data() { return data_; }

private:
    char small_[96];
    std::string large_;
    char* data_ = small_;
};

} // namespace

std::optional<float> parseNumber(std::string_view field) {
    // The field without its blanks.
    Scratch squeezed(field.size());
    char* const s = squeezed.data();
    std::size_t size = 0;
    for (char c : field) {
        if (c != ' ') s[size++] = c;
    }

    // Sign, mantissa and exponent in the form the conversion reads (no '+' before the mantissa),
    // with room for the 'e' an exponent without its letter gets and the final NUL.
    Scratch normalRoom(size + 2);
    char* const normal = normalRoom.data();
    std::size_t n = 0;
    std::size_t i = 0;
    if (i < size && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') normal[n++] = '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < size && isDigit(s[i])) {
        normal[n++] = s[i++];
        ++digits;
    }
    if (i < size && s[i] == '.') {
        normal[n++] = s[i++];
        while (i < size && isDigit(s[i])) {
            normal[n++] = s[i++];
            ++digits;
        }
    }

    bool exponent = false;
    if (i < size) {
        const char c = s[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            exponent = true;
            ++i;
            normal[n++] = 'e';
            if (i < size && (s[i] == '+' || s[i] == '-')) normal[n++] = s[i++];
        } else if (c == '+' || c == '-') {
            exponent = true;
            normal[n++] = 'e';
            normal[n++] = s[i++];
        } else {
            return std::nullopt;
        }
        std::size_t expDigits = 0;
        while (i < size && isDigit(s[i])) {
            normal[n++] = s[i++];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != size) return std::nullopt;

    if (digits == 0) {
        if (exponent) return std::nullopt; // "E5", "+.E5": an exponent of nothing
        return 0.0f;                       // "", ".", "+", "-", "+.", "-."
    }
    // Both conversions round the decimal number to the nearest float; the first is the faster.
    // Beyond the range of a float it leaves the value alone, where strtof gives the infinity or
    // the zero that the number rounds to.
    float value = 0.0f;
    const auto res = std::from_chars(normal, normal + n, value);
    if (res.ec == std::errc{} && res.ptr == normal + n) return value;
    normal[n] = '\0';
    return std::strtof(normal, nullptr);
}

} // namespace kamkes
