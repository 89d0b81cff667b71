// Single-precision arc tangent.
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved. Developed at SunPro, a Sun
// Microsystems, Inc. business. Permission to use, copy, modify, and distribute this software is
// freely granted, provided that this notice is preserved.
// Ported from glibc 2.36's s_atanf.c (fdlibm).
#include <bit>
#include <cmath>
#include <cstdint>

#include "floatmath/float_math.h"

namespace floatmath {
namespace {

constexpr float kAtanHi[] = {
    4.6364760399e-01f,  // atan(0.5)hi 0x3eed6338
    7.8539812565e-01f,  // atan(1.0)hi 0x3f490fda
    9.8279368877e-01f,  // atan(1.5)hi 0x3f7b985e
    1.5707962513e+00f,  // atan(inf)hi 0x3fc90fda
};
constexpr float kAtanLo[] = {
    5.0121582440e-09f,  // atan(0.5)lo 0x31ac3769
    3.7748947079e-08f,  // atan(1.0)lo 0x33222168
    3.4473217170e-08f,  // atan(1.5)lo 0x33140fb4
    7.5497894159e-08f,  // atan(inf)lo 0x33a22168
};
constexpr float kAT[] = {
    3.3333334327e-01f,   // 0x3eaaaaaa
    -2.0000000298e-01f,  // 0xbe4ccccd
    1.4285714924e-01f,   // 0x3e124925
    -1.1111110449e-01f,  // 0xbde38e38
    9.0908870101e-02f,   // 0x3dba2e6e
    -7.6918758452e-02f,  // 0xbd9d8795
    6.6610731184e-02f,   // 0x3d886b35
    -5.8335702866e-02f,  // 0xbd6ef16b
    4.9768779427e-02f,   // 0x3d4bda59
    -3.6531571299e-02f,  // 0xbd15a221
    1.6285819933e-02f,   // 0x3c8569d7
};

}  // namespace

float atan(float x) {
    const std::int32_t hx = std::bit_cast<std::int32_t>(x);
    const std::int32_t ix = hx & 0x7fffffff;
    int id = -1;
    if (ix >= 0x4c000000) {  // |x| >= 2^25
        if (ix > 0x7f800000) return x + x;  // NaN
        return hx > 0 ? kAtanHi[3] + kAtanLo[3] : -kAtanHi[3] - kAtanLo[3];
    }
    if (ix < 0x3ee00000) {                 // |x| < 0.4375
        if (ix < 0x31000000) return x;     // |x| < 2^-29
    } else {
        x = std::fabs(x);
        if (ix < 0x3f980000) {             // |x| < 1.1875
            if (ix < 0x3f300000) {         // 7/16 <= |x| < 11/16
                id = 0;
                x = (2.0f * x - 1.0f) / (2.0f + x);
            } else {                       // 11/16 <= |x| < 19/16
                id = 1;
                x = (x - 1.0f) / (x + 1.0f);
            }
        } else if (ix < 0x401c0000) {      // |x| < 2.4375
            id = 2;
            x = (x - 1.5f) / (1.0f + 1.5f * x);
        } else {                           // 2.4375 <= |x| < 2^25
            id = 3;
            x = -1.0f / x;
        }
    }
    // The sum of aT[i] z^(i+1), i = 0..10, as its odd and even parts.
    const float z = x * x;
    const float w = z * z;
    const float s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
    const float s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
    if (id < 0) return x - x * (s1 + s2);
    const float r = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
    return hx < 0 ? -r : r;
}

}  // namespace floatmath
