#include "report/field.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The whole text of a value with d decimals into buf (160 bytes); its length.
std::size_t decimalText(float value, int d, char* buf) {
    if (std::isnan(value)) return std::strlen(std::strcpy(buf, "NaN"));
    if (std::isinf(value)) return std::strlen(std::strcpy(buf, value < 0.0f ? "-Inf" : "Inf"));
    std::size_t len = 0;
    if (std::signbit(value)) buf[len++] = '-';
    len += fixedDigits(value, d, buf + len);
    if (d == 0) buf[len++] = '.';
    return len;
}

} // namespace

namespace {

// "00" to "99", the two digits of each number below 100.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

template <typename U>
char* twoDigitsBefore(char* p, U n) {
    p -= 2;
    std::memcpy(p, kDigitPairs.data() + 2 * static_cast<std::size_t>(n), 2);
    return p;
}

// The digits of a whole number of hundredths, thousandths... written backwards from p, with the
// decimal point before the last d of them (after all of them when d is 0); returns where they
// begin. Two digits at a time; in 32 bits when the number fits, which is nearly always and cheaper.
template <typename U>
char* scaledDigitsBefore(char* p, U a, int d) {
    if (d == 0) *--p = '.';
    int k = 0;
    for (; k + 2 <= d; k += 2, a /= 100) p = twoDigitsBefore(p, a % 100);
    if (k < d) {
        *--p = static_cast<char>('0' + a % 10);
        a /= 10;
    }
    if (d > 0) *--p = '.';
    for (; a >= 100; a /= 100) p = twoDigitsBefore(p, a % 100);
    if (a >= 10) return twoDigitsBefore(p, a);
    *--p = static_cast<char>('0' + a);
    return p;
}

} // namespace

char* decimalTextBefore(char* end, float value, int d) {
    // A float times 10^d, d up to 6, is exact in a double (24 + 20 bits), so rounding that
    // product to a whole number to nearest, ties to even, is the rounding of the exact binary
    // value that fixedDigits does, at a fraction of its cost. Below 2^52, adding and taking away
    // 2^52 does that rounding (the default mode's); from 2^52 on, a double is a whole number.
    static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (d >= 0 && d <= 6 && std::fabs(value) < 1.0e12f) {
        constexpr double kTwo52 = 4503599627370496.0;
        const double scaled = static_cast<double>(std::fabs(value)) * kScale[d];
        const double whole = scaled < kTwo52 ? (scaled + kTwo52) - kTwo52 : scaled;
        const auto a = static_cast<std::uint64_t>(whole);
        char* p = a <= 0xFFFFFFFFull ? scaledDigitsBefore(end, static_cast<std::uint32_t>(a), d)
                                     : scaledDigitsBefore(end, a, d);
        if (std::signbit(value)) *--p = '-';
        return p;
    }
    char buf[kDecimalTextRoom];
    const std::size_t len = decimalText(value, d, buf);
    return static_cast<char*>(std::memcpy(end - len, buf, len));
}

void appendDecimalText(std::string& out, float value, int d) {
    char buf[kDecimalTextRoom];
    const char* const end = buf + sizeof buf;
    const char* const p = decimalTextBefore(buf + sizeof buf, value, d);
    out.append(p, static_cast<std::size_t>(end - p));
}

void appendDecimalField(std::string& out, float value, int w, int d) {
    char buf[kDecimalTextRoom];
    char* const end = buf + sizeof buf;
    char* p = decimalTextBefore(end, value, d);
    auto len = static_cast<std::size_t>(end - p);
    if (static_cast<int>(len) > w) {
        // A number below 1 may give up its leading 0 to fit: "0.50" -> ".50", "-0.50" -> "-.50".
        const std::size_t zeroAt = p[0] == '-' ? 1 : 0;
        if (len > zeroAt + 1 && p[zeroAt] == '0' && p[zeroAt + 1] == '.') {
            if (zeroAt == 1) p[1] = '-';
            ++p;
            --len;
        }
    }
    const auto width = static_cast<std::size_t>(w < 0 ? 0 : w);
    const auto room = static_cast<std::size_t>(p - buf);
    if (len <= width && width - len <= room) {
        // The blanks before the number go into the buffer, and the field out in one piece.
        p -= width - len;
        std::memset(p, ' ', width - len);
        out.append(p, width);
        return;
    }
    appendFitted(out, p, len, w);
}

bool decimalFieldFits(float value, int w, int d) {
    // Most values are far below the width: with k places for the whole digits (a sign and the
    // point take two), a magnitude below 0.9 * 10^k fits whatever the rounding.
    constexpr float kPower[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f};
    const int k = w - d - 2;
    if (k >= 1 && k <= 9 && std::fabs(value) < 0.9f * kPower[k]) return true;
    char buf[160];
    std::size_t len = decimalText(value, d, buf);
    if (static_cast<int>(len) <= w) return true;
    // A number below 1 may give up its leading 0 (as appendDecimalField does).
    const std::size_t zeroAt = buf[0] == '-' ? 1 : 0;
    return len > zeroAt + 1 && buf[zeroAt] == '0' && buf[zeroAt + 1] == '.' &&
           static_cast<int>(len - 1) <= w;
}

int decimalsShowing(float value, int d, int most) {
    if (value == 0.0f || !std::isfinite(value)) return d;
    for (int k = d; k <= std::max(d, most); ++k) {
        char buf[kDecimalTextRoom];
        const std::size_t len = decimalText(value, k, buf);
        for (std::size_t i = 0; i < len; ++i) {
            if (buf[i] >= '1' && buf[i] <= '9') return k;
        }
    }
    return -1;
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

std::string shortestNumber(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0.0f ? "-Inf" : "Inf";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace kamkes
