// Single-precision tangent.
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved. Developed at SunPro, a Sun
// Microsystems, Inc. business. Permission to use, copy, modify, and distribute this software is
// freely granted, provided that this notice is preserved.
// Ported from glibc 2.36's s_tanf.c and k_tanf.c (the fdlibm kernel; the argument reduction is
// that of sin and cos, sin_cos.h, unfused as glibc builds tanf).
#include <bit>
#include <cmath>
#include <cstdint>

#include "floatmath/float_math.h"
#include "floatmath/sin_cos.h"

namespace floatmath {
namespace {

constexpr float kPio4Hi = 7.8539812565e-01f;  // 0x3f490fda
constexpr float kPio4Lo = 3.7748947079e-08f;  // 0x33222168
constexpr float kT[] = {
    3.3333334327e-01f,   // 0x3eaaaaab
    1.3333334029e-01f,   // 0x3e088889
    5.3968254477e-02f,   // 0x3d5d0dd1
    2.1869488060e-02f,   // 0x3cb327a4
    8.8632395491e-03f,   // 0x3c11371f
    3.5920790397e-03f,   // 0x3b6b6916
    1.4562094584e-03f,   // 0x3abede48
    5.8804126456e-04f,   // 0x3a1a26c8
    2.4646313977e-04f,   // 0x398137b9
    7.8179444245e-05f,   // 0x38a3f445
    7.1407252108e-05f,   // 0x3895c07a
    -1.8558637748e-05f,  // 0xb79bae5f
    2.5907305826e-05f,   // 0x37d95384
};

std::int32_t bitsOf(float x) { return std::bit_cast<std::int32_t>(x); }
float fromBits(std::int32_t i) { return std::bit_cast<float>(i); }

// tan(x + y) for |x + y| <= pi/4, y the tail of x; iy = -1 gives -1/tan(x + y) instead.
float kernelTan(float x, float y, int iy) {
    const std::int32_t hx = bitsOf(x);
    const std::int32_t ix = hx & 0x7fffffff;
    if (ix < 0x39000000) {  // |x| < 2^-13
        if ((ix | (iy + 1)) == 0) return 1.0f / std::fabs(x);
        if (iy == 1) return x;
        return -1.0f / x;
    }
    if (ix >= 0x3f2ca140) {  // |x| >= 0.6744: tan(pi/4 - x) is the better approximation
        if (hx < 0) {
            x = -x;
            y = -y;
        }
        const float z = kPio4Hi - x;
        const float w = kPio4Lo - y;
        x = z + w;
        y = 0.0f;
        if (std::fabs(x) < 0x1p-13f) return static_cast<float>((1 - ((hx >> 30) & 2)) * iy) * (1.0f - static_cast<float>(2 * iy) * x);
    }
    const float z = x * x;
    float w = z * z;
    // x^5 (T1 + x^2 T2 + ...) split into x^5 (T1 + x^4 T3 + ... + x^20 T11) and
    // x^5 (x^2 (T2 + x^4 T4 + ... + x^22 T12)).
    float r = kT[1] + w * (kT[3] + w * (kT[5] + w * (kT[7] + w * (kT[9] + w * kT[11]))));
    float v = z * (kT[2] + w * (kT[4] + w * (kT[6] + w * (kT[8] + w * (kT[10] + w * kT[12])))));
    float s = z * x;
    r = y + z * (s * (r + v) + y);
    r += kT[0] * s;
    w = x + r;
    if (ix >= 0x3f2ca140) {
        v = static_cast<float>(iy);
        return static_cast<float>(1 - ((hx >> 30) & 2)) * (v - 2.0f * (x - (w * w / (w + v) - r)));
    }
    if (iy == 1) return w;
    // -1/(x + r) accurately: z + v = r + x with z the high half of w.
    const float zh = fromBits(bitsOf(w) & static_cast<std::int32_t>(0xfffff000));
    v = r - (zh - x);
    const float a = -1.0f / w;
    const float t = fromBits(bitsOf(a) & static_cast<std::int32_t>(0xfffff000));
    s = 1.0f + t * zh;
    return t + a * (s + t * v);
}

}  // namespace

float tan(float x) {
    const std::int32_t ix = bitsOf(x) & 0x7fffffff;
    if (ix <= 0x3f490fda) return kernelTan(x, 0.0f, 1);  // |x| ~< pi/4
    if (ix >= 0x7f800000) return x - x;                    // tan of an infinity or a NaN
    // The argument less its nearest multiple of pi/2 as a float and its tail.
    double dx = x;
    int n = 0;
    if (detail::abstop12(x) < detail::abstop12(120.0f)) {
        dx = detail::reduceFast(dx, detail::kSinCos[0], n, false);
    } else {
        const std::uint32_t xi = std::bit_cast<std::uint32_t>(x);
        dx = detail::reduceLarge(xi, n);
        if (xi >> 31) dx = -dx;
    }
    const float hi = static_cast<float>(dx);
    const float lo = static_cast<float>(dx - hi);
    return kernelTan(hi, lo, 1 - ((n & 1) << 1));
}

}  // namespace floatmath
