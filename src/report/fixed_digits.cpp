#include "report/fixed_digits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace kamkes {
namespace {

constexpr std::uint64_t kPow10[] = {1u,         10u,         100u,         1000u,
                                    10000u,     100000u,     1000000u,     10000000u,
                                    100000000u, 1000000000u};

// Decimal digits of n, most significant first; returns the count.
std::size_t toDigits(unsigned __int128 n, char* out) {
    char tmp[48];
    std::size_t k = 0;
    while (n > UINT64_MAX) {
        tmp[k++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    }
    std::uint64_t m = static_cast<std::uint64_t>(n);
    do {
        tmp[k++] = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    for (std::size_t i = 0; i < k; ++i) out[i] = tmp[k - 1 - i];
    return k;
}

// The general path: the standard library's exact conversion, without the sign.
std::size_t viaToChars(float value, int d, char* out) {
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, value < 0.0f ? -value : value,
                                   std::chars_format::fixed, d);
    const std::size_t n = static_cast<std::size_t>(res.ptr - buf);
    std::memcpy(out, buf, n);
    return n;
}

} // namespace

std::size_t fixedDigits(float value, int d, char* out) {
    // value = m * 2^e exactly, with m below 2^24.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFFu);
    std::uint64_t m = bits & 0x7FFFFFu;
    int e = -149;
    if (biased != 0) {
        m |= 0x800000u;
        e = biased - 150;
    }
    // m * 10^d stays below 2^54; shifted left it must stay below 2^128.
    if (d < 0 || d > 9 || e > 73) return viaToChars(value, d, out);

    const std::uint64_t scaled = m * kPow10[d];
    unsigned __int128 n;
    if (e >= 0) {
        n = static_cast<unsigned __int128>(scaled) << e;
    } else {
        const int s = -e;
        if (s >= 64) {
            n = 0; // scaled < 2^54 lies below half of 2^s: rounds to 0
        } else {
            std::uint64_t q = scaled >> s;
            const std::uint64_t rem = scaled & ((std::uint64_t{1} << s) - 1);
            const std::uint64_t half = std::uint64_t{1} << (s - 1);
            if (rem > half || (rem == half && (q & 1u) != 0)) ++q;
            n = q;
        }
    }

    // All digits, with zeros in front so that there is one before the point.
    char digits[64];
    std::size_t k = 0;
    char raw[48];
    const std::size_t count = toDigits(n, raw);
    for (std::size_t pad = count; pad < static_cast<std::size_t>(d) + 1; ++pad) digits[k++] = '0';
    std::memcpy(digits + k, raw, count);
    k += count;

    const std::size_t intDigits = k - static_cast<std::size_t>(d);
    std::memcpy(out, digits, intDigits);
    std::size_t len = intDigits;
    if (d > 0) {
        out[len++] = '.';
        std::memcpy(out + len, digits + intDigits, static_cast<std::size_t>(d));
        len += static_cast<std::size_t>(d);
    }
    return len;
}

} // namespace kamkes
