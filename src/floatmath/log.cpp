// Single-precision natural logarithm.
// Copyright (c) 2017 Arm Ltd. All rights reserved. SPDX-License-Identifier: BSD-3-Clause
// (text in LICENSES); ported from newlib 3.3.0's sf_log.c and sf_log_data.c, with the
// multiply-adds fused where glibc 2.36's x86-64 FMA build fuses them. Error 0.818 ulp.
#include <bit>
#include <cmath>
#include <cstdint>

#include "floatmath/float_math.h"

namespace floatmath {
namespace {

constexpr int kTableBits = 4;
constexpr int kN = 1 << kTableBits;
constexpr std::uint32_t kOff = 0x3f330000;

// 1/c and log(c) for the centre c of each of the N subintervals of [kOff, 2 kOff].
struct InvcLogc {
    double invc, logc;
};
constexpr InvcLogc kTab[kN] = {
    {0x1.661ec79f8f3bep+0, -0x1.57bf7808caadep-2}, {0x1.571ed4aaf883dp+0, -0x1.2bef0a7c06ddbp-2},
    {0x1.49539f0f010bp+0, -0x1.01eae7f513a67p-2},  {0x1.3c995b0b80385p+0, -0x1.b31d8a68224e9p-3},
    {0x1.30d190c8864a5p+0, -0x1.6574f0ac07758p-3}, {0x1.25e227b0b8eap+0, -0x1.1aa2bc79c81p-3},
    {0x1.1bb4a4a1a343fp+0, -0x1.a4e76ce8c0e5ep-4}, {0x1.12358f08ae5bap+0, -0x1.1973c5a611cccp-4},
    {0x1.0953f419900a7p+0, -0x1.252f438e10c1ep-5}, {0x1p+0, 0x0p+0},
    {0x1.e608cfd9a47acp-1, 0x1.aa5aa5df25984p-5},  {0x1.ca4b31f026aap-1, 0x1.c5e53aa362eb4p-4},
    {0x1.b2036576afce6p-1, 0x1.526e57720db08p-3},  {0x1.9c2d163a1aa2dp-1, 0x1.bc2860d22477p-3},
    {0x1.886e6037841edp-1, 0x1.1058bc8a07ee1p-2},  {0x1.767dcf5534862p-1, 0x1.4043057b6ee09p-2},
};
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kA[3] = {-0x1.00ea348b88334p-2, 0x1.5575b0be00b6ap-2, -0x1.ffffef20a4123p-2};

}  // namespace

float log(float x) {
    std::uint32_t ix = std::bit_cast<std::uint32_t>(x);
    if (ix == 0x3f800000) return 0.0f;  // log(1) = +0 in every rounding mode
    if (ix - 0x00800000 >= 0x7f800000 - 0x00800000) {
        // x < 0x1p-126, an infinity or a NaN.
        if (ix * 2 == 0) return -INFINITY;
        if (ix == 0x7f800000) return x;
        if ((ix & 0x80000000) || ix * 2 >= 0xff000000) return (x - x) / (x - x);
        // A subnormal x, normalized.
        ix = std::bit_cast<std::uint32_t>(x * 0x1p23f);
        ix -= 23 << 23;
    }
    // x = 2^k z with z in [kOff, 2 kOff] and exact; log(x) = log1p(z/c - 1) + log(c) + k ln 2.
    const std::uint32_t tmp = ix - kOff;
    const int i = static_cast<int>((tmp >> (23 - kTableBits)) % kN);
    const int k = static_cast<std::int32_t>(tmp) >> 23;
    const std::uint32_t iz = ix - (tmp & 0x1ffu << 23);
    const double invc = kTab[i].invc;
    const double logc = kTab[i].logc;
    const double z = std::bit_cast<float>(iz);
    const double r = std::fma(z, invc, -1.0);
    const double y0 = std::fma(static_cast<double>(k), kLn2, logc);
    const double r2 = r * r;
    double y = std::fma(kA[1], r, kA[2]);
    y = std::fma(kA[0], r2, y);
    y = std::fma(y, r2, y0 + r);
    return static_cast<float>(y);
}

}  // namespace floatmath
