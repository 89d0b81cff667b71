#pragma once
// The table of 2^(i/32) shared by exp and pow.
// Copyright (c) 2017 Arm Ltd. All rights reserved. SPDX-License-Identifier: BSD-3-Clause
// (text in LICENSES); ported from newlib 3.3.0's sf_exp2_data.c and math_config.h.
#include <bit>
#include <cmath>
#include <cstdint>

namespace floatmath::detail {

inline constexpr int kExp2TableBits = 5;
inline constexpr int kExp2N = 1 << kExp2TableBits;

// tab[i] = bits(2^(i/N)) - (i << 52 - BITS), so that 2^(k/N) for an integer |k| < 150 N is the
// double of bits tab[k % N] + (k << 52 - BITS).
inline constexpr std::uint64_t kExp2Tab[kExp2N] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51,
    0x3fef72b83c7d517b, 0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1,
    0x3fef06fe0a31b715, 0x3feef1a7373aa9cb, 0x3feedea64c123422, 0x3feece086061892d,
    0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429, 0x3feea47eb03a5585,
    0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d,
    0x3feee89f995ad3ad, 0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069,
    0x3fef5818dcfba487, 0x3fef7c97337b9b5f, 0x3fefa4afa2a490da, 0x3fefd0765b6e4540,
};
inline constexpr double kExp2Shift = 0x1.8p+52;
inline constexpr double kExp2ShiftScaled = 0x1.8p+52 / kExp2N;
inline constexpr double kExp2Poly[3] = {0x1.c6af84b912394p-5, 0x1.ebfce50fac4f3p-3, 0x1.62e42ff0c52d6p-1};
inline constexpr double kExp2PolyScaled[3] = {0x1.c6af84b912394p-5 / kExp2N / kExp2N / kExp2N,
                                              0x1.ebfce50fac4f3p-3 / kExp2N / kExp2N,
                                              0x1.62e42ff0c52d6p-1 / kExp2N};
inline constexpr double kInvLn2Scaled = 0x1.71547652b82fep+0 * kExp2N;

// 2^(k/N) 2^(r/N) for the bits ki of k shifted into a double, as s (C0 r^3 + C1 r^2 + C2 r + 1)
// with the polynomial c; signBias (the bit above the exponent, shifted as k) makes it negative.
inline double exp2Scaled(std::uint64_t ki, double r, const double (&c)[3], std::uint64_t signBias) {
    std::uint64_t t = kExp2Tab[ki % kExp2N];
    t += (ki + signBias) << (52 - kExp2TableBits);
    const double s = std::bit_cast<double>(t);
    const double z = std::fma(c[0], r, c[1]);
    const double r2 = r * r;
    double y = std::fma(c[2], r, 1.0);
    y = std::fma(z, r2, y);
    return y * s;
}

// The float overflow and underflow results of exp and pow, by their sign.
inline float overflow(std::uint32_t sign) { return (sign ? -0x1p97f : 0x1p97f) * 0x1p97f; }
inline float underflow(std::uint32_t sign) { return (sign ? -0x1p-95f : 0x1p-95f) * 0x1p-95f; }
inline float mayUnderflow(std::uint32_t sign) { return (sign ? -0x1.4p-75f : 0x1.4p-75f) * 0x1p-75f; }

}  // namespace floatmath::detail
