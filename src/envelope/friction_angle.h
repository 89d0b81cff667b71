// The friction angle of a stress pair: the angle whose tangent is the shear stress over the
// normal stress, in degrees.
#pragma once

#include <cmath>

namespace kamkes {

inline float frictionAngle(float tau, float sigma, float PI) {
    return std::atan(tau / sigma) * 180.0f / PI;
}

} // namespace kamkes
