// Single-precision e^x.
// Copyright (c) 2017 Arm Ltd. All rights reserved. SPDX-License-Identifier: BSD-3-Clause
// (text in LICENSES); ported from newlib 3.3.0's sf_exp.c, with the multiply-adds fused where
// glibc 2.36's x86-64 FMA build fuses them. Error 0.502 ulp.
#include <bit>
#include <cmath>
#include <cstdint>

#include "floatmath/exp2_table.h"
#include "floatmath/float_math.h"

namespace floatmath {

float exp(float x) {
    using namespace detail;
    const std::uint32_t top = std::bit_cast<std::uint32_t>(x) >> 20;
    const std::uint32_t abstop = top & 0x7ff;
    if (abstop >= (std::bit_cast<std::uint32_t>(88.0f) >> 20)) {
        // |x| >= 88 or x is a NaN.
        if (std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(-INFINITY)) return 0.0f;
        if (abstop >= (std::bit_cast<std::uint32_t>(INFINITY) >> 20)) return x + x;
        if (x > 0x1.62e42ep6f) return overflow(0);      // x > log(0x1p128)
        if (x < -0x1.9fe368p6f) return underflow(0);    // x < log(0x1p-150)
        if (x < -0x1.9d1d9ep6f) return mayUnderflow(0); // x < log(0x1p-149)
    }
    // x N / ln 2 = k + r with r in [-1/2, 1/2] and an integer k, rounded to even by the shift.
    const double xd = x;
    double kd = std::fma(kInvLn2Scaled, xd, kExp2Shift);
    const std::uint64_t ki = std::bit_cast<std::uint64_t>(kd);
    kd -= kExp2Shift;
    const double r = std::fma(kInvLn2Scaled, xd, -kd);
    // exp(x) = 2^(k/N) 2^(r/N)
    return static_cast<float>(exp2Scaled(ki, r, kExp2PolyScaled, 0));
}

}  // namespace floatmath
