// What emscripten 3.1.6's C++ library (libc++ 14) lacks of C++20 and the program uses, included
// before every source of the page's build (web/CMakeLists.txt): std::to_chars and std::from_chars
// for float and double, std::bit_cast, std::make_unique_for_overwrite, and renameat2 for the
// output files (compiled, never called in the page). The numbers are musl's printf and strtod,
// which round exactly: the same texts as the native build's library.
#pragma once

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <system_error>
#include <type_traits>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace kamkes::compat {

template <class T> T parse(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

template <class T> constexpr int kMostDigits = std::is_same_v<T, float> ? 9 : 17;

inline std::to_chars_result put(char* first, char* last, const char* text, int n) {
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(n));
    return {first + n, std::errc{}};
}

// printf's conversion of the value, as to_chars with a format and a precision is defined.
inline std::to_chars_result printed(char* first, char* last, double v, char conversion, int precision) {
    char buf[1100];
    const char format[] = {'%', '.', '*', conversion, '\0'};
    return put(first, last, buf, std::snprintf(buf, sizeof buf, format, precision, v));
}

// The shortest text that reads back to the value: fixed or scientific, whichever is shorter
// (fixed on a tie), or only the one of `only` when given.
template <class T>
std::to_chars_result shortest(char* first, char* last, T v, std::chars_format only = std::chars_format{}) {
    char sci[64];
    int n = 0;
    if (v != v || v - v != v - v || v == 0) return printed(first, last, static_cast<double>(v), 'g', 1);
    // The fewest significant digits that read back to the value: printf rounds exactly, so a
    // count that reads back stays one with every digit more, and a halving search finds it.
    int low = 1;
    int high = kMostDigits<T>;
    while (low < high) {
        const int p = (low + high) / 2;
        std::snprintf(sci, sizeof sci, "%.*e", p - 1, static_cast<double>(v));
        if (parse<T>(sci, nullptr) == v) {
            high = p;
        } else {
            low = p + 1;
        }
    }
    n = std::snprintf(sci, sizeof sci, "%.*e", low - 1, static_cast<double>(v));
    // sci: [-]d[.ddd]e±XX
    const bool negative = sci[0] == '-';
    const char* s = sci + (negative ? 1 : 0);
    const char* e = std::strchr(s, 'e');
    char digits[32];
    int count = 0;
    for (const char* c = s; c < e; ++c) {
        if (*c != '.') digits[count++] = *c;
    }
    const int exponent = std::atoi(e + 1);
    char fixed[400];
    int f = 0;
    if (negative) fixed[f++] = '-';
    if (exponent >= 0) {
        for (int k = 0; k < count || k <= exponent; ++k) {
            if (k == exponent + 1) fixed[f++] = '.';
            fixed[f++] = k < count ? digits[k] : '0';
        }
    } else {
        fixed[f++] = '0';
        fixed[f++] = '.';
        for (int k = 0; k < -exponent - 1; ++k) fixed[f++] = '0';
        for (int k = 0; k < count; ++k) fixed[f++] = digits[k];
    }
    // Scientific as to_chars writes it: at least two exponent digits, as printf does.
    if (only == std::chars_format::fixed || (only != std::chars_format::scientific && f <= n)) {
        return put(first, last, fixed, f);
    }
    return put(first, last, sci, n);
}

template <class T> std::from_chars_result read(const char* first, const char* last, T& value) {
    // No blank, plus sign or hexadecimal prefix, which strtod would take and from_chars does not.
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r')) {
        return {first, std::errc::invalid_argument};
    }
    char buf[512];
    std::size_t n = static_cast<std::size_t>(last - first);
    if (n >= sizeof buf) n = sizeof buf - 1;
    std::memcpy(buf, first, n);
    buf[n] = '\0';
    const char* zero = buf[0] == '-' ? buf + 1 : buf;
    if (zero[0] == '0' && (zero[1] == 'x' || zero[1] == 'X')) buf[zero - buf + 1] = '\0';
    char* end = nullptr;
    errno = 0;
    const T v = parse<T>(buf, &end);
    if (end == buf) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - buf), std::errc::result_out_of_range};
    value = v;
    return {first + (end - buf), std::errc{}};
}

} // namespace kamkes::compat

namespace std {

inline to_chars_result to_chars(char* first, char* last, float v) { return kamkes::compat::shortest(first, last, v); }
inline to_chars_result to_chars(char* first, char* last, double v) { return kamkes::compat::shortest(first, last, v); }
inline to_chars_result to_chars(char* first, char* last, float v, chars_format fmt) {
    return kamkes::compat::shortest(first, last, v, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double v, chars_format fmt) {
    return kamkes::compat::shortest(first, last, v, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double v, chars_format fmt, int precision) {
    const char conversion = fmt == chars_format::fixed ? 'f' : fmt == chars_format::scientific ? 'e' : 'g';
    return kamkes::compat::printed(first, last, v, conversion, precision);
}
inline to_chars_result to_chars(char* first, char* last, float v, chars_format fmt, int precision) {
    return to_chars(first, last, static_cast<double>(v), fmt, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& v) {
    return kamkes::compat::read(first, last, v);
}
inline from_chars_result from_chars(const char* first, const char* last, double& v) {
    return kamkes::compat::read(first, last, v);
}

template <class To, class From> constexpr To bit_cast(const From& from) noexcept { return __builtin_bit_cast(To, from); }

template <class T> unique_ptr<T> make_unique_for_overwrite(size_t n) requires is_unbounded_array_v<T> {
    return unique_ptr<T>(new remove_extent_t<T>[n]);
}

} // namespace std

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
#endif
// Only the flag the program passes: the target must not exist.
inline int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned) {
    struct ::stat st;
    if (::fstatat(toDir, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromDir, from, toDir, to);
}

#endif
