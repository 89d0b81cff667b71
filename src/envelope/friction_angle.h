// The friction angle of a stress pair: the angle whose tangent is the shear stress over the
// normal stress, in degrees.
#pragma once

#include "floatmath/float_math.h"

namespace kamkes {

inline float frictionAngle(float tau, float sigma, float PI) {
    return floatmath::atan(tau / sigma) * 180.0f / PI;
}

} // namespace kamkes
