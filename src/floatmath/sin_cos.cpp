// Single-precision sine and cosine.
// Copyright (c) 2018 Arm Ltd. All rights reserved. SPDX-License-Identifier: BSD-3-Clause
// (text in LICENSES); ported from newlib 3.3.0's sinf.c, cosf.c and sincosf.h, with the
// multiply-adds fused where glibc 2.36's x86-64 FMA build fuses them. Worst-case error 0.56 ulp.
#include "floatmath/float_math.h"
#include "floatmath/sin_cos.h"

namespace floatmath {
namespace {

using detail::abstop12;
using detail::SinCosTable;

// The sine of x (x2 = x squared) when the quadrant n is even, its cosine when n is odd.
float poly(double x, double x2, const SinCosTable& p, int n) {
    if ((n & 1) == 0) {
        const double x3 = x * x2;
        const double s1 = std::fma(x2, p.s3, p.s2);
        const double x5 = x3 * x2;
        const double s = std::fma(x3, p.s1, x);
        return static_cast<float>(std::fma(x5, s1, s));
    }
    const double x4 = x2 * x2;
    const double c2 = std::fma(x2, p.c4, p.c3);
    const double c1 = std::fma(x2, p.c1, p.c0);
    const double x6 = x4 * x2;
    const double c = std::fma(x4, p.c2, c1);
    return static_cast<float>(std::fma(x6, c2, c));
}

// The sine (cosine = false) or the cosine of y beyond pi/4 in magnitude: reduced to [-pi/4, pi/4]
// and its quadrant, whose sign and polynomial follow from the table.
float reduced(float y, bool cosine) {
    int n = 0;
    int quadrant = 0;
    double x = y;
    if (abstop12(y) < abstop12(120.0f)) {
        x = detail::reduceFast(x, detail::kSinCos[0], n, true);
        quadrant = n;
    } else {
        const std::uint32_t xi = std::bit_cast<std::uint32_t>(y);
        x = detail::reduceLarge(xi, n);
        quadrant = n + static_cast<int>(xi >> 31);
    }
    const double s = detail::kSinCos[0].sign[quadrant & 3];
    const SinCosTable& p = detail::kSinCos[(quadrant & 2) ? 1 : 0];
    return poly(x * s, x * x, p, cosine ? n ^ 1 : n);
}

}  // namespace

float sin(float y) {
    if (abstop12(y) < abstop12(detail::kPio4)) {
        if (abstop12(y) < abstop12(0x1p-12f)) return y;
        const double x = y;
        return poly(x, x * x, detail::kSinCos[0], 0);
    }
    if (abstop12(y) >= abstop12(INFINITY)) return (y - y) / (y - y);
    return reduced(y, false);
}

float cos(float y) {
    if (abstop12(y) < abstop12(detail::kPio4)) {
        if (abstop12(y) < abstop12(0x1p-12f)) return 1.0f;
        const double x = y;
        return poly(x, x * x, detail::kSinCos[0], 1);
    }
    if (abstop12(y) >= abstop12(INFINITY)) return (y - y) / (y - y);
    return reduced(y, true);
}

}  // namespace floatmath
