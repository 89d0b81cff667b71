// Single-precision x^y.
// Copyright (c) 2017 Arm Ltd. All rights reserved. SPDX-License-Identifier: BSD-3-Clause
// (text in LICENSES); ported from newlib 3.3.0's sf_pow.c and sf_pow_log2_data.c, with the
// multiply-adds fused where glibc 2.36's x86-64 FMA build fuses them. Error 0.82 ulp.
#include <bit>
#include <cmath>
#include <cstdint>

#include "floatmath/exp2_table.h"
#include "floatmath/float_math.h"

namespace floatmath {
namespace {

constexpr int kLogTableBits = 4;
constexpr int kLogN = 1 << kLogTableBits;
constexpr std::uint32_t kOff = 0x3f330000;
constexpr std::uint32_t kSignBias = 1 << (detail::kExp2TableBits + 11);

// 1/c and log2(c) for the centre c of each of the N subintervals of [kOff, 2 kOff].
struct InvcLogc {
    double invc, logc;
};
constexpr InvcLogc kTab[kLogN] = {
    {0x1.661ec79f8f3bep+0, -0x1.efec65b963019p-2}, {0x1.571ed4aaf883dp+0, -0x1.b0b6832d4fca4p-2},
    {0x1.49539f0f010bp+0, -0x1.7418b0a1fb77bp-2},  {0x1.3c995b0b80385p+0, -0x1.39de91a6dcf7bp-2},
    {0x1.30d190c8864a5p+0, -0x1.01d9bf3f2b631p-2}, {0x1.25e227b0b8eap+0, -0x1.97c1d1b3b7afp-3},
    {0x1.1bb4a4a1a343fp+0, -0x1.2f9e393af3c9fp-3}, {0x1.12358f08ae5bap+0, -0x1.960cbbf788d5cp-4},
    {0x1.0953f419900a7p+0, -0x1.a6f9db6475fcep-5}, {0x1p+0, 0x0p+0},
    {0x1.e608cfd9a47acp-1, 0x1.338ca9f24f53dp-4},  {0x1.ca4b31f026aap-1, 0x1.476a9543891bap-3},
    {0x1.b2036576afce6p-1, 0x1.e840b4ac4e4d2p-3},  {0x1.9c2d163a1aa2dp-1, 0x1.40645f0c6651cp-2},
    {0x1.886e6037841edp-1, 0x1.88e9c2c1b9ff8p-2},  {0x1.767dcf5534862p-1, 0x1.ce0a44eb17bccp-2},
};
constexpr double kA[5] = {0x1.27616c9496e0bp-2, -0x1.71969a075c67ap-2, 0x1.ec70a6ca7baddp-2,
                          -0x1.7154748bef6c8p-1, 0x1.71547652ab82bp0};

// log2 of the float of bits ix (a subnormal given normalized, its exponent negative).
double log2Inline(std::uint32_t ix) {
    const std::uint32_t tmp = ix - kOff;
    const int i = static_cast<int>((tmp >> (23 - kLogTableBits)) % kLogN);
    const std::uint32_t top = tmp & 0xff800000;
    const std::uint32_t iz = ix - top;
    const int k = static_cast<std::int32_t>(top) >> 23;
    const double invc = kTab[i].invc;
    const double logc = kTab[i].logc;
    const double z = std::bit_cast<float>(iz);
    // log2(x) = log1p(z/c - 1)/ln 2 + log2(c) + k
    const double r = std::fma(z, invc, -1.0);
    const double y0 = logc + static_cast<double>(k);
    const double r2 = r * r;
    double y = std::fma(kA[0], r, kA[1]);
    const double p = std::fma(kA[2], r, kA[3]);
    const double r4 = r2 * r2;
    double q = std::fma(kA[4], r, y0);
    q = std::fma(r2, p, q);
    y = std::fma(y, r4, q);
    return y;
}

// 2^xd for xd in [-1021, 1023], with the sign signBias gives.
double exp2Inline(double xd, std::uint32_t signBias) {
    using namespace detail;
    // xd = k/N + r with r in [-1/(2N), 1/(2N)]
    double kd = xd + kExp2ShiftScaled;
    const std::uint64_t ki = std::bit_cast<std::uint64_t>(kd);
    kd -= kExp2ShiftScaled;
    const double r = xd - kd;
    // 2^xd = 2^(k/N) 2^r
    return exp2Scaled(ki, r, kExp2Poly, signBias);
}

// 0 if the float of bits iy (finite, not zero) is not an integer, 1 if odd, 2 if even.
int checkInt(std::uint32_t iy) {
    const int e = static_cast<int>(iy >> 23 & 0xff);
    if (e < 0x7f) return 0;
    if (e > 0x7f + 23) return 2;
    if (iy & ((1u << (0x7f + 23 - e)) - 1)) return 0;
    if (iy & (1u << (0x7f + 23 - e))) return 1;
    return 2;
}

bool zeroInfNan(std::uint32_t ix) { return 2 * ix - 1 >= 2u * 0x7f800000 - 1; }

bool signaling(float x) {
    const std::uint32_t ix = std::bit_cast<std::uint32_t>(x);
    return 2 * (ix ^ 0x00400000) > 2 * 0x7fc00000u;
}

}  // namespace

float pow(float x, float y) {
    std::uint32_t signBias = 0;
    std::uint32_t ix = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t iy = std::bit_cast<std::uint32_t>(y);
    if (ix - 0x00800000 >= 0x7f800000 - 0x00800000 || zeroInfNan(iy)) {
        // x < 0x1p-126, an infinity or a NaN; or y zero, an infinity or a NaN.
        if (zeroInfNan(iy)) {
            if (2 * iy == 0) return signaling(x) ? x + y : 1.0f;
            if (ix == 0x3f800000) return signaling(y) ? x + y : 1.0f;
            if (2 * ix > 2u * 0x7f800000 || 2 * iy > 2u * 0x7f800000) return x + y;
            if (2 * ix == 2 * 0x3f800000) return 1.0f;
            if ((2 * ix < 2 * 0x3f800000) == !(iy & 0x80000000)) return 0.0f;  // |x|<1, y=inf or |x|>1, y=-inf
            return y * y;
        }
        if (zeroInfNan(ix)) {
            float x2 = x * x;
            if ((ix & 0x80000000) && checkInt(iy) == 1) {
                x2 = -x2;
                signBias = 1;
            }
            if (2 * ix == 0 && (iy & 0x80000000)) return signBias ? -INFINITY : INFINITY;
            return (iy & 0x80000000) ? 1 / x2 : x2;
        }
        // x and y finite and not zero.
        if (ix & 0x80000000) {
            // x < 0
            const int yint = checkInt(iy);
            if (yint == 0) return (x - x) / (x - x);
            if (yint == 1) signBias = kSignBias;
            ix &= 0x7fffffff;
        }
        if (ix < 0x00800000) {
            // A subnormal x, normalized so that its exponent is negative.
            ix = std::bit_cast<std::uint32_t>(x * 0x1p23f);
            ix &= 0x7fffffff;
            ix -= 23 << 23;
        }
    }
    const double logx = log2Inline(ix);
    const double ylogx = y * logx;  // cannot overflow: y is a float
    if ((std::bit_cast<std::uint64_t>(ylogx) >> 47 & 0xffff) >= std::bit_cast<std::uint64_t>(126.0) >> 47) {
        // |y log2(x)| >= 126
        if (ylogx > 0x1.fffffffd1d571p+6) return detail::overflow(signBias);  // |x^y| > 0x1.ffffffp127
        // (Between 0x1.fffffep127 and that, only rounding away from zero would overflow.)
        if (ylogx <= -150.0) return detail::underflow(signBias);
        if (ylogx < -149.0) return detail::mayUnderflow(signBias);
    }
    return static_cast<float>(exp2Inline(ylogx, signBias));
}

}  // namespace floatmath
