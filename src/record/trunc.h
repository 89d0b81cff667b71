// Truncation of a real toward zero into a whole number, as the program does for counts and codes.
#pragma once

#include <cmath>
#include <limits>

namespace kamkes {

// Truncates toward zero; values beyond the range of int saturate and NaN gives 0, so a wild
// number in the data file cannot make the conversion undefined.
inline int truncToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483904.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Truncates toward zero as the processor's conversion does: a value outside the range of int, or
// not a number, gives the most negative int. The strength line's scale takes its top this way.
inline long long truncOrIntMin(float v) {
    if (!(v > -2147483649.0f && v < 2147483648.0f)) return std::numeric_limits<int>::min();
    return static_cast<long long>(v);
}

} // namespace kamkes
