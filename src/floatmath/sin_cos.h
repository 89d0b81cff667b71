#pragma once
// The argument reduction and tables shared by sin, cos and tan.
// Copyright (c) 2018 Arm Ltd. All rights reserved. SPDX-License-Identifier: BSD-3-Clause
// (text in LICENSES); ported from newlib 3.3.0's sincosf.h and sincosf_data.c.
#include <bit>
#include <cmath>
#include <cstdint>

namespace floatmath::detail {

// The constants and polynomials for sine and cosine; the second entry computes -cos(x), which
// gives the negation of quadrants 2 and 3 for free.
struct SinCosTable {
    double sign[4];  // sign of the sine in quadrants 0..3
    double hpi_inv;  // 2/pi * 2^24
    double hpi;      // pi/2
    double c0, c1, c2, c3, c4;  // cosine polynomial
    double s1, s2, s3;          // sine polynomial
};

inline constexpr SinCosTable kSinCos[2] = {
    {{1.0, -1.0, -1.0, 1.0}, 0x1.45F306DC9C883p+23, 0x1.921FB54442D18p0, 0x1p0,
     -0x1.ffffffd0c621cp-2, 0x1.55553e1068f19p-5, -0x1.6c087e89a359dp-10, 0x1.99343027bf8c3p-16,
     -0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13},
    {{1.0, -1.0, -1.0, 1.0}, 0x1.45F306DC9C883p+23, 0x1.921FB54442D18p0, -0x1p0,
     0x1.ffffffd0c621cp-2, -0x1.55553e1068f19p-5, 0x1.6c087e89a359dp-10, -0x1.99343027bf8c3p-16,
     -0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13},
};

// 4/pi to 192 bits; each entry adds 8 bits, so that every read is aligned.
inline constexpr std::uint32_t kInvPio4[24] = {
    0xa2,       0xa2f9,     0xa2f983,   0xa2f9836e, 0xf9836e4e, 0x836e4e44,
    0x6e4e4415, 0x4e441529, 0x441529fc, 0x1529fc27, 0x29fc2757, 0xfc2757d1,
    0x2757d1f5, 0x57d1f534, 0xd1f534dd, 0xf534ddc0, 0x34ddc0db, 0xddc0db62,
    0xc0db6295, 0xdb629599, 0x6295993c, 0x95993c43, 0x993c4390, 0x3c439041,
};

inline constexpr double kPi63 = 0x1.921FB54442D18p-62;  // 2 pi * 2^-64
inline constexpr float kPio4 = 0x1.921FB6p-1f;

// The top 12 bits of a float without its sign.
inline std::uint32_t abstop12(float x) { return (std::bit_cast<std::uint32_t>(x) >> 20) & 0x7ff; }

// The argument minus its nearest multiple of pi/2 (between -pi/4 and pi/4), and the quadrant in
// n, for |x| <= 120: one multiply-subtract, with pi/2 as a double (55 bits). The float to int
// conversion of the argument scaled by 2^24 rounds to the nearest quadrant for either sign.
// sin and cos subtract n pi/2 with one rounding (fused), tan with two.
inline double reduceFast(double x, const SinCosTable& p, int& n, bool fused) {
    const double r = x * p.hpi_inv;
    n = (static_cast<std::int32_t>(r) + 0x800000) >> 24;
    return fused ? std::fma(-static_cast<double>(n), p.hpi, x) : x - n * p.hpi;
}

// The same for any finite |x| >= 2, from the bits xi of the float (its sign ignored): a 32 x 96
// bit product with 4/pi gives the exact fixed-point remainder, accurate to 33 bits as a double.
inline double reduceLarge(std::uint32_t xi, int& n) {
    const std::uint32_t* arr = &kInvPio4[(xi >> 26) & 15];
    const int shift = (xi >> 23) & 7;
    xi = (xi & 0xffffff) | 0x800000;
    xi <<= shift;
    std::uint64_t res0 = static_cast<std::uint32_t>(xi * arr[0]);
    const std::uint64_t res1 = static_cast<std::uint64_t>(xi) * arr[4];
    const std::uint64_t res2 = static_cast<std::uint64_t>(xi) * arr[8];
    res0 = (res2 >> 32) | (res0 << 32);
    res0 += res1;
    const std::uint64_t q = (res0 + (1ULL << 61)) >> 62;
    res0 -= q << 62;
    n = static_cast<int>(q);
    return static_cast<double>(static_cast<std::int64_t>(res0)) * kPi63;
}

}  // namespace floatmath::detail
